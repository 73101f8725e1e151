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
#include "platform/caldav_publisher.hpp"

namespace dv {

namespace {

QString in_language(int language_offset, const char* german, const char* english) {
  return QString::fromUtf8(language_offset == kEnglishOffset ? english : german);
}

QPushButton* button(const QString& caption, const char* name) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

} // namespace

ContactsOptionsPage::ContactsOptionsPage(Engine& engine, SyncNow sync_now, QWidget* parent)
    : QWidget(parent), engine_(engine), sync_now_(std::move(sync_now)),
      color_(engine.settings.ContactsColor) {
  const int offset = engine.language_offset;
  const Settings& s = engine.settings;
  setObjectName("Frame1");
  setProperty("Index", 7);

  source_ = new QLineEdit(QString::fromStdString(s.ContactsSource));
  source_->setObjectName("ContactsSource");
  source_->setPlaceholderText(in_language(offset, "https://… oder ein Ordner mit .vcf-Dateien",
                                          "https://… or a folder of .vcf files"));
  user_ = new QLineEdit(QString::fromStdString(s.ContactsUser));
  user_->setObjectName("ContactsUser");
  auto* password = button(in_language(offset, "Passwort…", "Password…"), "ContactsPassword");
  connect(password, &QPushButton::clicked, this, &ContactsOptionsPage::ask_password);
  place_ = new QLabel;
  place_->setObjectName("ContactsPasswordPlace");
  place_->setWordWrap(true);
  sync_ = new QCheckBox(in_language(offset, "Geburtstage aus dem Adressbuch übernehmen",
                                    "Take the birthdays from the address book"));
  sync_->setObjectName("ContactsSync");
  sync_->setChecked(s.ContactsSync);
  file_ = new QLineEdit(QString::fromStdString(s.ContactsFile));
  file_->setObjectName("ContactsFile");
  lead_ = new QComboBox;
  lead_->setObjectName("ContactsLead");
  fill_lead_list(lead_, {"0", "1", "3", "7", "14", "21", "28"}, s.ContactsLead);
  auto* color = button(in_language(offset, "Farbe", "Colour"), "ContactsColor");
  connect(color, &QPushButton::clicked, this, &ContactsOptionsPage::choose_color);
  swatch_ = new QLabel;
  swatch_->setObjectName("ContactsColorSwatch");
  swatch_->setFixedSize(40, 22);
  show_color(swatch_, color_);
  auto* now = button(in_language(offset, "Jetzt abgleichen", "Sync now"), "ContactsSyncNow");
  connect(now, &QPushButton::clicked, this, [this] {
    Settings settings = engine_.settings;
    fields_into(settings);
    sync_now_(settings, entered_);
  });
  auto* note =
      new QLabel(in_language(offset,
                             "Der Abgleich schreibt diese Datei jedes Mal neu: Änderungen darin "
                             "gelten bis zum nächsten Abgleich. Geburtstage, die Ihre eigenen Dateien "
                             "schon haben, bleiben draußen.",
                             "Each sync writes this file anew: edits in it last until the next sync. "
                             "Birthdays your own files already have stay out."));
  note->setObjectName("ContactsNote");
  note->setWordWrap(true);

  auto* grid = new QGridLayout(this);
  grid->setColumnMinimumWidth(1, 320);
  grid->addWidget(new QLabel(in_language(offset, "Adressbuch:", "Address book:")), 0, 0);
  grid->addWidget(source_, 0, 1, 1, 2);
  grid->addWidget(new QLabel(in_language(offset, "Benutzername:", "User name:")), 1, 0);
  grid->addWidget(user_, 1, 1, 1, 2);
  grid->addWidget(password, 2, 0);
  grid->addWidget(place_, 2, 1, 1, 2);
  grid->addWidget(sync_, 3, 0, 1, 3);
  grid->addWidget(new QLabel(in_language(offset, "Datei:", "File:")), 4, 0);
  grid->addWidget(file_, 4, 1, 1, 2);
  grid->addWidget(new QLabel(in_language(offset, "Vorlauf:", "Lead:")), 5, 0);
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

QString ContactsOptionsPage::title(int language_offset) {
  return in_language(language_offset, "Adressbuch", "Address book");
}

std::optional<std::string> ContactsOptionsPage::refusal() const {
  const int offset = engine_.language_offset;
  const std::string source = source_->text().trimmed().toStdString();
  const std::string head = in_language(offset, "Adressbuch: ", "Address book: ").toStdString();
  if (is_contacts_url(source))
    return publish_url_accepted(source) ? std::nullopt : std::optional(head + publish_url_refusal(offset));
  if (!sync_->isChecked() || QFileInfo(QString::fromStdString(source)).isDir()) return std::nullopt;
  return head + in_language(offset, "Ordner nicht gefunden: ", "Folder not found: ").toStdString() + source;
}

void ContactsOptionsPage::fields_into(Settings& settings) const {
  settings.ContactsSource = source_->text().trimmed().toStdString();
  settings.ContactsUser = user_->text().toStdString();
  settings.ContactsSync = sync_->isChecked();
  const std::string file = file_->text().trimmed().toStdString();
  settings.ContactsFile = file.empty() ? kContactFileName : file;
  settings.ContactsLead = lead_->currentText().trimmed().toStdString();
  settings.ContactsColor = color_;
}

void ContactsOptionsPage::take(Settings& settings) {
  fields_into(settings);
  if (!entered_) return;
  if (!passwords_.save(*entered_, settings.ContactsSource, settings.ContactsUser)) {
    const int offset = engine_.language_offset;
    engine_.prompts.message(in_language(offset, "Das Passwort konnte nicht gespeichert werden.",
                                        "The password could not be stored.")
                                .toStdString(),
                            Icon::Critical);
  }
  entered_.reset();
}

void ContactsOptionsPage::ask_password() {
  const int offset = engine_.language_offset;
  QInputDialog dialog(this);
  dialog.setObjectName("PasswordDialog");
  dialog.setWindowTitle(in_language(offset, "Passwort", "Password"));
  dialog.setLabelText(in_language(offset, "Passwort des Adressbuchs:", "Password of the address book:"));
  dialog.setTextEchoMode(QLineEdit::Password);
  if (dialog.exec() != QDialog::Accepted) return;
  entered_ = dialog.textValue().toStdString();
  show_place();
}

void ContactsOptionsPage::choose_color() {
  if (const auto chosen = engine_.prompts.choose_color(color_)) {
    color_ = *chosen;
    show_color(swatch_, color_);
  }
}

void ContactsOptionsPage::show_place() {
  const int offset = engine_.language_offset;
  if (entered_) {
    place_->setText(in_language(offset, "Das Passwort wird mit OK gespeichert.",
                                "The password is stored when you press OK."));
    return;
  }
  const Settings& s = engine_.settings;
  const auto place = passwords_.stored_place(s.ContactsSource, s.ContactsUser);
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
