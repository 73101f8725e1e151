#include "gui/shell/calendar_options_page.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ics/publish_plan.hpp"
#include "core/strings/string_table.hpp"
#include "platform/caldav_publisher.hpp"

namespace dv {

namespace {

QString in_language(int language_offset, const char* german, const char* english) {
  return QString::fromUtf8(language_offset == kEnglishOffset ? english : german);
}

} // namespace

CalendarOptionsPage::CalendarOptionsPage(Engine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {
  const int offset = engine.language_offset;
  const Settings& s = engine.settings;
  // Numbered after the other pages of the tab strip.
  setObjectName("Frame1");
  setProperty("Index", 6);

  url_ = new QLineEdit(QString::fromStdString(s.CalendarUrl));
  url_->setObjectName("CalendarUrl");
  url_->setPlaceholderText("https://");
  user_ = new QLineEdit(QString::fromStdString(s.CalendarUser));
  user_->setObjectName("CalendarUser");
  auto* password = new QPushButton(in_language(offset, "Passwort…", "Password…"));
  password->setObjectName("CalendarPassword");
  password->setAutoDefault(false);
  connect(password, &QPushButton::clicked, this, &CalendarOptionsPage::ask_password);
  place_ = new QLabel;
  place_->setTextFormat(Qt::PlainText); // it names files
  place_->setObjectName("CalendarPasswordPlace");
  place_->setWordWrap(true);
  publish_ = new QCheckBox(in_language(offset, "nach jeder Änderung und täglich veröffentlichen",
                                       "publish after each change and daily"));
  publish_->setObjectName("CalendarPublish");
  publish_->setChecked(s.CalendarPublish);

  auto* grid = new QGridLayout(this);
  grid->setColumnMinimumWidth(1, 320);
  grid->addWidget(new QLabel(in_language(offset, "Kalender-URL:", "Calendar URL:")), 0, 0);
  grid->addWidget(url_, 0, 1);
  grid->addWidget(new QLabel(in_language(offset, "Benutzername:", "User name:")), 1, 0);
  grid->addWidget(user_, 1, 1);
  grid->addWidget(password, 2, 0);
  grid->addWidget(place_, 2, 1);
  grid->addWidget(publish_, 3, 0, 1, 2);
  grid->setRowStretch(4, 1);
  show_place();
}

QString CalendarOptionsPage::title(int language_offset) {
  return in_language(language_offset, "Kalender", "Calendar");
}

std::optional<std::string> CalendarOptionsPage::refusal() const {
  const std::string url = url_->text().trimmed().toStdString();
  if ((url.empty() && !publish_->isChecked()) || publish_url_accepted(url)) return std::nullopt;
  const int offset = engine_.language_offset;
  return in_language(offset, "Kalender-URL: ", "Calendar URL: ").toStdString() + publish_url_refusal(offset);
}

void CalendarOptionsPage::take(Settings& settings) {
  settings.CalendarUrl = url_->text().trimmed().toStdString();
  settings.CalendarUser = user_->text().toStdString();
  settings.CalendarPublish = publish_->isChecked();
  if (!entered_) return;
  if (!passwords_.save(*entered_, settings.CalendarUrl, settings.CalendarUser)) {
    const int offset = engine_.language_offset;
    engine_.prompts.message(in_language(offset, "Das Passwort konnte nicht gespeichert werden.",
                                        "The password could not be stored.")
                                .toStdString(),
                            Icon::Critical);
  }
  entered_.reset();
}

void CalendarOptionsPage::ask_password() {
  const int offset = engine_.language_offset;
  QInputDialog dialog(this);
  dialog.setObjectName("PasswordDialog");
  dialog.setWindowTitle(in_language(offset, "Passwort", "Password"));
  dialog.setLabelText(in_language(offset, "Passwort des Kalenders:", "Password of the calendar:"));
  dialog.setTextEchoMode(QLineEdit::Password);
  if (dialog.exec() != QDialog::Accepted) return;
  entered_ = dialog.textValue().toStdString();
  show_place();
}

void CalendarOptionsPage::show_place() {
  const int offset = engine_.language_offset;
  if (entered_) {
    place_->setText(in_language(offset, "Das Passwort wird mit OK gespeichert.",
                                "The password is stored when you press OK."));
    return;
  }
  const Settings& s = engine_.settings;
  const auto place = passwords_.stored_place(s.CalendarUrl, s.CalendarUser);
  if (!place)
    place_->setText(in_language(offset, "Kein Passwort gespeichert.", "No password stored."));
  else if (*place == PasswordPlace::SecretService)
    place_->setText(in_language(offset, "Das Passwort liegt im Schlüsselbund des Desktops.",
                                "The password is kept in the desktop's keyring."));
  else
    place_->setText(in_language(offset, "Das Passwort liegt in einer nur für Sie lesbaren Datei: %1",
                                "The password is kept in a file only you can read: %1")
                        .arg(passwords_.file_path()));
}

} // namespace dv
