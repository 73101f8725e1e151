/*
 * Builds a tab whose fields start from the engine's settings and write nothing back until `take`
 * is called. `refusal` judges the same trimmed URL that `take` stores, so it belongs before
 * `take`. A password typed in the dialog waits in `entered_` and reaches the password store only
 * in `take`, under the URL and user taken over in that same call.
 */
#include "gui/shell/calendar_options_page.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ics/publish_plan.hpp"
#include "platform/caldav_publisher.hpp"

namespace dv {

CalendarOptionsPage::CalendarOptionsPage(Engine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {
  const Settings& s = engine.settings;
  // Numbered after the other pages of the tab strip.
  setObjectName("Frame1");
  setProperty("Index", 6);

  url_ = new QLineEdit(QString::fromStdString(s.CalendarUrl));
  url_->setObjectName("CalendarUrl");
  url_->setPlaceholderText("https://");
  user_ = new QLineEdit(QString::fromStdString(s.CalendarUser));
  user_->setObjectName("CalendarUser");
  auto* password = new QPushButton(tr("Passwort…"));
  password->setObjectName("CalendarPassword");
  // Push buttons inside a dialog are auto-default, so without this Enter in one of the line edits
  // could press the button and open the password prompt.
  password->setAutoDefault(false);
  connect(password, &QPushButton::clicked, this, &CalendarOptionsPage::ask_password);
  place_ = new QLabel;
  place_->setTextFormat(Qt::PlainText); // it names files
  place_->setObjectName("CalendarPasswordPlace");
  place_->setWordWrap(true);
  publish_ = new QCheckBox(tr("nach jeder Änderung und täglich veröffentlichen"));
  publish_->setObjectName("CalendarPublish");
  publish_->setChecked(s.CalendarPublish);

  auto* grid = new QGridLayout(this);
  grid->setColumnMinimumWidth(1, 320);
  grid->addWidget(new QLabel(tr("Kalender-URL:")), 0, 0);
  grid->addWidget(url_, 0, 1);
  grid->addWidget(new QLabel(tr("Benutzername:")), 1, 0);
  grid->addWidget(user_, 1, 1);
  grid->addWidget(password, 2, 0);
  grid->addWidget(place_, 2, 1);
  grid->addWidget(publish_, 3, 0, 1, 2);
  grid->setRowStretch(4, 1);
  show_place();
}

QString CalendarOptionsPage::title() { return tr("Kalender"); }

std::optional<std::string> CalendarOptionsPage::refusal() const {
  const std::string url = url_->text().trimmed().toStdString();
  // An empty URL passes while the box is off; any other text has to be accepted by
  // `publish_url_accepted` even when publishing is switched off.
  if ((url.empty() && !publish_->isChecked()) || publish_url_accepted(url)) return std::nullopt;
  return tr("Kalender-URL: ").toStdString() + publish_url_refusal(engine_.language);
}

void CalendarOptionsPage::take(Settings& settings) {
  settings.CalendarUrl = url_->text().trimmed().toStdString();
  settings.CalendarUser = user_->text().toStdString();
  settings.CalendarPublish = publish_->isChecked();
  if (!entered_) return;
  // `settings` already holds the new URL and user here, so the password is filed under the values
  // just taken over, not under those the page opened with.
  if (!passwords_.save(*entered_, settings.CalendarUrl, settings.CalendarUser)) {
    engine_.prompts.message(tr("Das Passwort konnte nicht gespeichert werden.").toStdString(),
                            Icon::Critical);
  }
  // Cleared after a failed save as well, so a second `take` does not try this password again.
  entered_.reset();
}

void CalendarOptionsPage::ask_password() {
  QInputDialog dialog(this);
  dialog.setObjectName("PasswordDialog");
  dialog.setWindowTitle(tr("Passwort"));
  dialog.setLabelText(tr("Passwort des Kalenders:"));
  dialog.setTextEchoMode(QLineEdit::Password);
  if (dialog.exec() != QDialog::Accepted) return;
  // Confirming an empty text also counts as a password entered, since the later checks ask whether
  // the optional is set, not whether it has content.
  entered_ = dialog.textValue().toStdString();
  show_place();
}

QString CalendarOptionsPage::password_place_text(const PasswordStore& passwords, const std::string& url,
                                                 const std::string& user, bool entered) {
  if (entered) return tr("Das Passwort wird mit OK gespeichert.");
  const auto place = passwords.stored_place(url, user);
  if (!place) return tr("Kein Passwort gespeichert.");
  if (*place == PasswordPlace::SecretService) return tr("Das Passwort liegt im Schlüsselbund des Desktops.");
  return tr("Das Passwort liegt in einer nur für Sie lesbaren Datei: %1").arg(passwords.file_path());
}

void CalendarOptionsPage::show_place() {
  const Settings& s = engine_.settings;
  // Looks up the engine's settings rather than the fields, so the label speaks of the stored
  // account even while another URL is being typed.
  place_->setText(password_place_text(passwords_, s.CalendarUrl, s.CalendarUser, entered_.has_value()));
}

} // namespace dv
