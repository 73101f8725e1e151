/*
 * Turns the dates of a vCard file into records of a data file. Preview and import each build a
 * fresh plan from request(), the snapshot of the controls, and the check boxes are matched to the
 * plan's records by position. The import marks the chosen records and passes the plan on to be
 * written. Lead time, colour and format live in the window until back() puts them into the
 * settings and the registry.
 */
#include "gui/records/vcard_import_window.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/base/path.hpp"
#include "core/records/yearless_date.hpp"
#include "core/settings/window_values.hpp"
#include "core/strings/catalogue.hpp"
#include "gui/records/entry_controls.hpp"
#include "gui/records/insertion_menu.hpp"

namespace dv {

namespace {

const char* const kSourceFilter =
    QT_TRANSLATE_NOOP("dv::VcardImportWindow", "vCard Dateien (*.vcf)|*.vcf|Alle Dateien (*.*)|*.*");
const char* const kTargetFilter =
    QT_TRANSLATE_NOOP("dv::VcardImportWindow", "Dorvalen Dateien (*.dvx)|*.dvx|Alle Dateien (*.*)|*.*");

// Hands back the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename T> T* named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QPushButton* browse_button(const char* name, QWidget* parent) {
  auto* b = named(new QPushButton("...", parent), name);
  b->setToolTip(VcardImportWindow::tr("Datei suchen..."));
  b->setFixedWidth(32);
  return b;
}

QString qt(const std::string& s) { return QString::fromStdString(s); }

// "24.12.1970  Anna Berg", "24.12.  Otto (Jahrestag)".
QString preview_text(const VcardRecord& r) {
  // Year 0 means the card gives none. The date still needs a year, and 2000 is a leap year: 29.2.
  // without a year becomes 29.2.2000, a day that 2001 would not have. The year is left out of the
  // text in that case.
  const CardDate& d = r.date;
  const Date date = make_date(d.year ? d.year : 2000, d.month, d.day);
  const std::string day = d.year ? format_ddmmyyyy(date) : yearless_date_text(date);
  return qt(day + "  " + r.name + (d.label.empty() ? "" : " (" + d.label + ")"));
}

} // namespace

// Builds the controls and fills them from the engine and its settings. No plan is made here: the
// list stays empty until a file is chosen, editing of a path finishes, or an import finds dates
// that are not shown yet.
VcardImportWindow::VcardImportWindow(Engine& engine, Registry& registry, QWidget* parent)
    : QDialog(parent), engine_(engine), registry_(registry),
      insertion_texts_(load_insertion_texts(
          resolve_in_folder(engine.program_folder, engine.settings.TextFilename), engine.prompts)) {
  setObjectName("VcardImport");
  setWindowTitle(tr("Geburtstage aus Adressbuch importieren"));
  if (parent) setWindowIcon(parent->windowIcon());

  Settings& s = engine.settings;
  // Has to run before the colour, format and lead controls take their starting values from s, so
  // that what it reads into s reaches them.
  read_entry_memory(registry, s);
  color_ = s.BirthdayColor;

  source_ = named(new QLineEdit(this), "VcardDatei");
  source_->setMinimumWidth(360);
  auto* source_browse = browse_button("VcardSuchen", this);
  target_ = named(new QLineEdit(qt(engine.data_files[1]), this), "DorvalenDatei");
  auto* target_browse = browse_button("ZielSuchen", this);

  formats_ = named(new QComboBox(this), "FormatCombo");
  formats_->setToolTip(tr("Gibt das Format an in dem die Geburtstage später erscheinen"));
  // Without loaded formats the list is filled from an empty vector.
  fill_format_list(formats_, engine.birthday_formats.value_or(std::vector<EntryFormat>{}), s.SelectedText);

  yearless_ = named(new QLineEdit(qt(text_in(engine.language, kDefaultYearlessText)), this), "TextOhneJahr");
  yearless_->setToolTip(tr("Steht hinter dem Namen; Rechtsklick für Einfügemenü"));
  // With this policy the field emits customContextMenuRequested instead of opening Qt's own edit
  // menu; the handler connected below opens the insertion menu.
  yearless_->setContextMenuPolicy(Qt::CustomContextMenu);
  anniversary_ =
      named(new QLineEdit(qt(text_in(engine.language, kDefaultAnniversaryText)), this), "TextJahrestag");
  anniversary_->setToolTip(tr("Steht hinter „Name: “; Rechtsklick für Einfügemenü"));
  anniversary_->setContextMenuPolicy(Qt::CustomContextMenu);
  // One menu serves both text fields. Its callback reads menu_target_ only when an entry is
  // picked, so the member needs a valid field from the start and is switched before each popup.
  // The text goes in at the cursor and replaces a selection.
  menu_target_ = yearless_;
  menu_ = new InsertionMenu(
      insertion_texts_, engine_.language, [this](const QString& text) { menu_target_->insert(text); }, this);

  lead_ = named(new QComboBox(this), "VorlaufCombo");
  fill_lead_list(lead_, {"0", "1", "7", "14", "21", "28"}, s.DaysBefore);
  auto* color = named(new QPushButton(tr("Farbe"), this), "FarbeButton");
  swatch_ = named(new QLabel(this), "FarbeLabel");
  swatch_->setFixedSize(40, 22);
  show_color(swatch_, color_);

  preview_ = named(new QListWidget(this), "Vorschau");
  preview_->setMinimumHeight(180);
  problems_ = named(new QPlainTextEdit(this), "Unlesbar");
  problems_->setReadOnly(true);
  problems_->setMaximumHeight(70);
  problems_->setPlaceholderText(tr("Unlesbare Karten"));

  status_ = named(new QLabel(this), "Statuslabel");
  status_->setTextFormat(Qt::PlainText); // it names files
  status_->setAlignment(Qt::AlignCenter);
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  status_->setMinimumHeight(24);

  auto* import = named(new QPushButton(tr("Importieren"), this), "Importieren");
  auto* back = named(new QPushButton(tr("Zurück"), this), "Zurück");
  // Buttons in a dialog are auto-default, so Return in a path field would also press one of them.
  // The loop finds only buttons that already exist as children of the window, so it must stay
  // after the last one is created.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(tr("vCard - Datei"), this), 0, 0);
  grid->addWidget(source_, 0, 1, 1, 2);
  grid->addWidget(source_browse, 0, 3);
  grid->addWidget(new QLabel(tr("Dorvalen - Datei"), this), 1, 0);
  grid->addWidget(target_, 1, 1, 1, 2);
  grid->addWidget(target_browse, 1, 3);
  grid->addWidget(new QLabel(tr("Datensatz Format"), this), 2, 0);
  grid->addWidget(formats_, 2, 1, 1, 2);
  grid->addWidget(new QLabel(tr("Text ohne Geburtsjahr"), this), 3, 0);
  grid->addWidget(yearless_, 3, 1, 1, 3);
  grid->addWidget(new QLabel(tr("Text für Hochzeitstage"), this), 4, 0);
  grid->addWidget(anniversary_, 4, 1, 1, 3);
  grid->addWidget(new QLabel(tr("Vorlauf:"), this), 5, 0);
  grid->addWidget(lead_, 5, 1);
  auto* color_row = new QHBoxLayout;
  color_row->addWidget(color);
  color_row->addWidget(swatch_);
  color_row->addStretch();
  grid->addLayout(color_row, 5, 2, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(import);
  buttons->addWidget(back);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addWidget(new QLabel(tr("Gefundene Daten (abgehakte werden importiert):"), this));
  outer->addWidget(preview_);
  outer->addWidget(problems_);
  outer->addWidget(status_);
  outer->addLayout(buttons);

  connect(source_browse, &QPushButton::clicked, this, &VcardImportWindow::choose_source);
  connect(target_browse, &QPushButton::clicked, this, &VcardImportWindow::choose_target);
  // Fires on Return or when the field loses focus, not at each keystroke, so the file is not read
  // again for every letter. The target is connected too, because the plan depends on both paths.
  connect(source_, &QLineEdit::editingFinished, this, &VcardImportWindow::show_preview);
  connect(target_, &QLineEdit::editingFinished, this, &VcardImportWindow::show_preview);
  for (QLineEdit* text : {yearless_, anniversary_})
    connect(text, &QLineEdit::customContextMenuRequested, this, [this, text](const QPoint& at) {
      // Set before the popup, so that the picked text lands in the field that was clicked. The
      // lambda holds its own copy of the loop's pointer.
      menu_target_ = text;
      menu_->popup(text->mapToGlobal(at));
    });
  connect(color, &QPushButton::clicked, this, &VcardImportWindow::choose_color);
  connect(import, &QPushButton::clicked, this, &VcardImportWindow::import);
  connect(back, &QPushButton::clicked, this, &VcardImportWindow::back);
}

// Preview and import both take their input from here, so equal controls give equal requests. A new
// control that affects the import belongs in this function.
VcardImportRequest VcardImportWindow::request() const {
  VcardImportRequest r;
  r.source = source_->text().toStdString();
  r.target = target_->text().toStdString();
  r.selected_format = selected_position(formats_);
  r.yearless_text = yearless_->text().toStdString();
  r.anniversary_text = anniversary_->text().toStdString();
  r.lead_text = lead_->currentText().toStdString();
  r.color = color_;
  return r;
}

void VcardImportWindow::show_preview() {
  const VcardPlan plan = plan_vcard_import(engine_, request());
  preview_->clear();
  for (const VcardRecord& r : plan.records) {
    // Passing the list as parent appends the item and gives the list ownership. Items therefore
    // stand in the order of plan.records, which import() needs to match the check boxes. Every
    // item starts checked, so a new preview drops earlier choices.
    auto* item = new QListWidgetItem(preview_text(r), preview_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  QStringList problems;
  for (const UnreadableCard& card : plan.unreadable) problems << qt(unreadable_card_text(card));
  problems_->setPlainText(problems.join("\n"));
  // The status stays empty if the source could not be read, rather than reporting zero dates. With
  // 5 records in the plan and 2 present it reads "5 neue Daten gefunden, 2 schon vorhanden".
  status_->setText(
      plan.source_read
          ? tr("%1 neue Daten gefunden, %2 schon vorhanden").arg(plan.records.size()).arg(plan.present)
          : QString());
}

void VcardImportWindow::import() {
  const VcardImportRequest r = request();
  VcardPlan plan = plan_vcard_import(engine_, r);
  // The check boxes belong to the dates shown; a file changed since shows its dates first.
  if (plan.records.size() != static_cast<size_t>(preview_->count())) {
    // With 5 dates listed and 6 in the new plan, nothing is written; the 6 are shown and the user
    // has to press the button again. The same happens if no preview was made yet.
    show_preview();
    return;
  }
  // Item i belongs to record i, since the list is never sorted or rearranged.
  for (int i = 0; i < preview_->count(); ++i)
    plan.records[static_cast<size_t>(i)].chosen = preview_->item(i)->checkState() == Qt::Checked;
  const VcardImportResult result = import_vcard(engine_, r, plan);
  status_->setText(qt(translated_message(engine_.language, result.status)));
  // Clearing keeps the result message, which show_preview() would overwrite. After a failure the
  // list and its check marks stay for another try.
  if (result.ok) preview_->clear();
}

void VcardImportWindow::back() {
  Settings& s = engine_.settings;
  // The settings are filled first because the registry is written from them. Esc and the title
  // bar's close go through reject() instead and store none of these choices.
  s.DaysBefore = lead_->currentText().toStdString();
  s.BirthdayColor = color_;
  s.SelectedText = selection_text(selected_position(formats_));
  write_birthday_memory(registry_, s);
  accept();
}

void VcardImportWindow::choose_source() {
  const auto choice =
      engine_.prompts.open_file(tr("vCard - Datei").toStdString(), tr(kSourceFilter).toStdString(), 1);
  // A cancelled dialog leaves the field and the preview as they were.
  if (!choice || choice->path.empty()) return;
  source_->setText(qt(choice->path));
  // Setting the text from code does not emit editingFinished, so the preview is refreshed by hand.
  show_preview();
}

void VcardImportWindow::choose_target() {
  const auto choice =
      engine_.prompts.open_file(tr("Dorvalen - Datei").toStdString(), tr(kTargetFilter).toStdString(), 1);
  if (!choice || choice->path.empty()) return;
  target_->setText(qt(choice->path));
  show_preview();
}

void VcardImportWindow::choose_color() {
  // Without a choice, colour and swatch stay. The preview does not show the colour, so it needs no
  // refresh; request() picks up the new value.
  if (const auto chosen = engine_.prompts.choose_color(color_)) {
    color_ = *chosen;
    show_color(swatch_, color_);
  }
}

} // namespace dv
