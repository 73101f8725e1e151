/*
 * Edits the address book settings in fields that reach the engine's settings only through `take`.
 * `fields_into` is the one place that reads the fields; `take` uses it for OK, and the sync button
 * uses it on a copy to try the values first. `refusal` checks the source and belongs before
 * `take`. A typed password waits in `entered_`, and the chosen colour waits in `color_`, because
 * the swatch only displays it.
 */
#include "gui/shell/contacts_options_page.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ics/publish_plan.hpp"
#include "core/records/contact_sync.hpp"
#include "core/strings/string_table.hpp"
#include "gui/records/entry_controls.hpp"
#include "gui/shell/calendar_options_page.hpp"
#include "platform/caldav_publisher.hpp"

namespace dv {

namespace {

QPushButton* button(const QString& caption, const char* name) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  // Keeps Enter in a line edit from pressing one of these buttons, which a dialog would otherwise
  // treat as auto-default.
  b->setAutoDefault(false);
  return b;
}

} // namespace

ContactsOptionsPage::ContactsOptionsPage(Engine& engine, SyncNow sync_now, QWidget* parent)
    : QWidget(parent), engine_(engine), sync_now_(std::move(sync_now)),
      color_(engine.settings.ContactsColor) {
  const Settings& s = engine.settings;
  setObjectName("Frame1");
  setProperty("Index", 7);

  source_ = new QLineEdit(QString::fromStdString(s.ContactsSource));
  source_->setObjectName("ContactsSource");
  source_->setPlaceholderText(tr("https://… oder ein Ordner mit .vcf-Dateien"));
  user_ = new QLineEdit(QString::fromStdString(s.ContactsUser));
  user_->setObjectName("ContactsUser");
  auto* password = button(tr("Passwort…"), "ContactsPassword");
  connect(password, &QPushButton::clicked, this, &ContactsOptionsPage::ask_password);
  place_ = new QLabel;
  place_->setObjectName("ContactsPasswordPlace");
  place_->setWordWrap(true);
  sync_ = new QCheckBox(tr("Geburtstage aus dem Adressbuch übernehmen"));
  sync_->setObjectName("ContactsSync");
  sync_->setChecked(s.ContactsSync);
  file_ = new QLineEdit(QString::fromStdString(s.ContactsFile));
  file_->setObjectName("ContactsFile");
  lead_ = new QComboBox;
  lead_->setObjectName("ContactsLead");
  fill_lead_list(lead_, {"0", "1", "3", "7", "14", "21", "28"}, s.ContactsLead);
  auto* color = button(tr("Farbe"), "ContactsColor");
  connect(color, &QPushButton::clicked, this, &ContactsOptionsPage::choose_color);
  swatch_ = new QLabel;
  swatch_->setObjectName("ContactsColorSwatch");
  swatch_->setFixedSize(40, 22);
  show_color(swatch_, color_);
  auto* now = button(tr("Jetzt abgleichen"), "ContactsSyncNow");
  // The values go into a copy, so a sync started here leaves the engine's settings as they were.
  // `entered_` is passed on but not cleared, so OK still stores the password afterwards.
  connect(now, &QPushButton::clicked, this, [this] {
    Settings settings = engine_.settings;
    fields_into(settings);
    sync_now_(settings, entered_);
  });
  auto* note = new QLabel(
      tr("Der Abgleich schreibt diese Datei jedes Mal neu: Änderungen darin gelten bis zum nächsten "
         "Abgleich. Geburtstage, die Ihre eigenen Dateien schon haben, bleiben draußen."));
  note->setObjectName("ContactsNote");
  note->setWordWrap(true);

  auto* grid = new QGridLayout(this);
  grid->setColumnMinimumWidth(1, 320);
  grid->addWidget(new QLabel(tr("Adressbuch:")), 0, 0);
  grid->addWidget(source_, 0, 1, 1, 2);
  grid->addWidget(new QLabel(tr("Benutzername:")), 1, 0);
  grid->addWidget(user_, 1, 1, 1, 2);
  grid->addWidget(password, 2, 0);
  grid->addWidget(place_, 2, 1, 1, 2);
  grid->addWidget(sync_, 3, 0, 1, 3);
  grid->addWidget(new QLabel(tr("Datei:")), 4, 0);
  grid->addWidget(file_, 4, 1, 1, 2);
  grid->addWidget(new QLabel(tr("Vorlauf:")), 5, 0);
  auto* row = new QHBoxLayout;
  row->addWidget(lead_);
  row->addWidget(color);
  row->addWidget(swatch_);
  row->addStretch();
  grid->addLayout(row, 5, 1, 1, 2);
  grid->addWidget(note, 6, 0, 1, 3);
  grid->addWidget(now, 7, 0);
  grid->setRowStretch(8, 1);
  show_place();
}

QString ContactsOptionsPage::title() { return tr("Adressbuch"); }

std::optional<std::string> ContactsOptionsPage::refusal() const {
  const std::string source = source_->text().trimmed().toStdString();
  const std::string head = tr("Adressbuch: ").toStdString();
  // An address is judged even with the sync off, whereas a missing folder matters only while it is
  // on.
  if (is_contacts_url(source))
    return publish_url_accepted(source) ? std::nullopt
                                        : std::optional(head + publish_url_refusal(engine_.language));
  // A folder that has been removed passes with the box off and is named in the message with it on.
  // An empty field with the box on is refused too, since it is no directory.
  if (!sync_->isChecked() || QFileInfo(QString::fromStdString(source)).isDir()) return std::nullopt;
  return head + tr("Ordner nicht gefunden: ").toStdString() + source;
}

// Source, file and lead time are trimmed, while the user name is taken exactly as typed. Fields of
// `settings` that the page does not show keep their values, so the caller has to pass in filled
// settings.
void ContactsOptionsPage::fields_into(Settings& settings) const {
  settings.ContactsSource = source_->text().trimmed().toStdString();
  settings.ContactsUser = user_->text().toStdString();
  settings.ContactsSync = sync_->isChecked();
  const std::string file = file_->text().trimmed().toStdString();
  // Clearing the field brings back the default file name instead of storing an empty one.
  settings.ContactsFile = file.empty() ? kContactFileName : file;
  settings.ContactsLead = lead_->currentText().trimmed().toStdString();
  settings.ContactsColor = color_;
}

void ContactsOptionsPage::take(Settings& settings) {
  fields_into(settings);
  if (!entered_) return;
  // Runs after `fields_into`, so the password is filed under the new source and user; in the other
  // order it would be stored for the previous account.
  if (!passwords_.save(*entered_, settings.ContactsSource, settings.ContactsUser)) {
    engine_.prompts.message(tr("Das Passwort konnte nicht gespeichert werden.").toStdString(),
                            Icon::Critical);
  }
  // The password is dropped whether or not saving worked; after a failure it has to be entered
  // again.
  entered_.reset();
}

void ContactsOptionsPage::ask_password() {
  QInputDialog dialog(this);
  dialog.setObjectName("PasswordDialog");
  dialog.setWindowTitle(tr("Passwort"));
  dialog.setLabelText(tr("Passwort des Adressbuchs:"));
  dialog.setTextEchoMode(QLineEdit::Password);
  if (dialog.exec() != QDialog::Accepted) return;
  // Only kept in memory here. An empty text confirmed with OK counts as entered too, because the
  // optional is then set.
  entered_ = dialog.textValue().toStdString();
  show_place();
}

void ContactsOptionsPage::choose_color() {
  // A cancelled choice returns nothing and leaves both `color_` and the swatch unchanged.
  if (const auto chosen = engine_.prompts.choose_color(color_)) {
    color_ = *chosen;
    show_color(swatch_, color_);
  }
}

void ContactsOptionsPage::show_place() {
  const Settings& s = engine_.settings;
  // The wording is shared with the calendar page, but the lookup uses this page's own store and
  // the settings in force, not the text now in the fields.
  place_->setText(CalendarOptionsPage::password_place_text(passwords_, s.ContactsSource, s.ContactsUser,
                                                           entered_.has_value()));
}

} // namespace dv
