/*
 * Collects one birthday or appointment from the fields and has save_quick_entry store it, as often
 * as the user likes. The kind given to the constructor decides which formats, colour and
 * remembered selection are used, and back writes to the same settings again. The colour is held in
 * color_, because the swatch only displays it; everything else is read from the controls when
 * needed. Saving a record and remembering the choices are separate: save leaves the settings
 * fields alone, and only back updates them and calls the functions that write the memory.
 */
#include "gui/records/quick_entry_window.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/base/date_box.hpp"
#include "core/settings/window_values.hpp"
#include "gui/records/entry_controls.hpp"
#include "gui/shell/date_picker.hpp"

namespace dv {

namespace {

// The macro only marks the text for translation; choose_file translates it with tr, which looks it
// up under this same class context.
const char* const kFileFilter =
    QT_TRANSLATE_NOOP("dv::QuickEntryWindow",
                      "Alle Datein (*.*)|*.*|Dorvalen Dateien (*.dvx)|*.dvx|Text Dateien (*.txt)|*.txt");

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  // Enter belongs to the name and date fields, which save.
  b->setAutoDefault(false);
  return b;
}

QLabel* label(const QString& caption, QWidget* parent) { return new QLabel(caption, parent); }

} // namespace

QuickEntryWindow::QuickEntryWindow(EntryKind kind, Engine& engine, Registry& registry, const Clock& clock,
                                   QWidget* parent)
    : QDialog(parent), kind_(kind), engine_(engine), registry_(registry), clock_(clock) {
  const bool birthday = kind == EntryKind::Birthday;
  setObjectName(birthday ? "GebForm" : "TerminForm");
  setWindowTitle(birthday ? tr("Geburtstag eingeben") : tr("Termin eingeben"));
  if (parent) setWindowIcon(parent->windowIcon());

  Settings& s = engine.settings;
  // This must come before colour, format and lead time are taken from the settings below, or the
  // controls would start with values from before the read.
  read_entry_memory(registry, s);
  // A working copy: a newly chosen colour reaches the settings only through back.
  color_ = birthday ? s.BirthdayColor : s.TermColor;

  // The field gets its own copy of the path, so choosing or typing another file here does not
  // change the engine's list.
  file_ = new QLineEdit(QString::fromStdString(engine.data_files[1]), this);
  file_->setObjectName("DateiText");
  file_->setMinimumWidth(320);
  auto* browse = button("...", "GebBrowse", this);

  formats_ = new QComboBox(this);
  formats_->setObjectName("FormatCombo");
  formats_->setEditable(true);
  // Typed text must not become a list entry: the format is identified by its position, and an
  // added entry would also change the count used below.
  formats_->setInsertPolicy(QComboBox::NoInsert);
  const auto& formats = birthday ? engine.birthday_formats : engine.appointment_formats;
  const std::string& stored = birthday ? s.SelectedText : s.SelectedTermText;
  // Without a loaded format list the box is simply filled from an empty one.
  fill_format_list(formats_, formats.value_or(std::vector<EntryFormat>{}), stored);
  // This replaces the selection made by fill_format_list. It has to follow the filling, because
  // count() would otherwise be 0.
  formats_->setCurrentIndex(quick_entry_selection(stored, formats_->count()));

  name_ = new QLineEdit(this);
  name_->setObjectName("NameText");
  date_ = new QLineEdit(this);
  date_->setObjectName("DatumText");
  auto* pick = button("...", "Command1", this);
  pick->setToolTip(tr("Datum per Kalender eingeben"));

  lead_ = new QComboBox(this);
  lead_->setObjectName("VorlaufCombo");
  fill_lead_list(lead_, {"0", "1", "3", "7", "14", "21", "28"}, s.DaysBefore);
  auto* color = button(tr("Farbe"), "FarbeButton", this);
  swatch_ = new QLabel(this);
  swatch_->setObjectName("FarbeLabel");
  swatch_->setFixedSize(40, 22);
  show_color(swatch_, color_);

  auto* save = button(tr("Speichern"), "GebOK", this);
  auto* save_back = button(tr("Speichern + Zurück"), "Command2", this);
  auto* back = button(tr("Zurück"), "GebAbbruch", this);

  auto* grid = new QGridLayout;
  grid->addWidget(label(tr("Dorvalen - Datei:"), this), 0, 0);
  grid->addWidget(file_, 0, 1, 1, 3);
  grid->addWidget(browse, 0, 4);
  grid->addWidget(label(tr("Format:"), this), 1, 0);
  grid->addWidget(formats_, 1, 1, 1, 3);
  grid->addWidget(label(birthday ? tr("Name:") : tr("Text:"), this), 2, 0);
  grid->addWidget(name_, 2, 1, 1, 3);
  grid->addWidget(label(tr("Datum:"), this), 3, 0);
  grid->addWidget(date_, 3, 1);
  grid->addWidget(pick, 3, 2);
  grid->addWidget(label(tr("Vorlauf:"), this), 4, 0);
  grid->addWidget(lead_, 4, 1);
  auto* color_row = new QHBoxLayout;
  color_row->addWidget(color);
  color_row->addWidget(swatch_);
  color_row->addStretch();
  grid->addLayout(color_row, 4, 2, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  for (QPushButton* small : {browse, pick}) small->setFixedWidth(32);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(save_back);
  buttons->addWidget(back);
  status_ = new QLabel(this);
  status_->setObjectName("Statuslabel");
  status_->setTextFormat(Qt::PlainText); // it names files
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  status_->setMinimumHeight(24);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addSpacing(6);
  outer->addLayout(buttons);
  outer->addWidget(status_);
  outer->setSizeConstraint(QLayout::SetFixedSize);

  connect(browse, &QPushButton::clicked, this, &QuickEntryWindow::choose_file);
  connect(pick, &QPushButton::clicked, this, &QuickEntryWindow::choose_date);
  connect(color, &QPushButton::clicked, this, &QuickEntryWindow::choose_color);
  connect(save, &QPushButton::clicked, this, &QuickEntryWindow::save);
  connect(name_, &QLineEdit::returnPressed, this, &QuickEntryWindow::save);
  connect(date_, &QLineEdit::returnPressed, this, &QuickEntryWindow::save);
  connect(save_back, &QPushButton::clicked, this, &QuickEntryWindow::save_and_back);
  // Only this button and a successful "Speichern + Zurück" reach back. Escape or the title bar
  // closes the dialog without it, and lead time, colour and format are then not remembered.
  connect(back, &QPushButton::clicked, this, &QuickEntryWindow::back);
  name_->setFocus();
}

// The entry is a snapshot of the fields, so the status text can still be made from it whatever
// happens to the controls. The return value lets save_and_back decide whether to close.
EntryOutcome QuickEntryWindow::save() {
  QuickEntry entry;
  entry.file = file_->text().toStdString();
  entry.name = name_->text().toStdString();
  entry.date_text = date_->text().toStdString();
  entry.lead_text = lead_->currentText().toStdString();
  entry.color = color_;
  entry.selected_format = selected_position(formats_);
  const EntryOutcome outcome = save_quick_entry(engine_, kind_, entry, year_of(clock_.today()));
  // Any other outcome empties the line, so that the message of an earlier success does not stand
  // next to a failed attempt.
  status_->setText(outcome == EntryOutcome::Saved
                       ? QString::fromStdString(entry_written_text(engine_, kind_, entry))
                       : QString());
  switch (outcome) {
  // File, format, lead time and colour stay, so a series of similar records needs only a new name
  // and date each time.
  case EntryOutcome::Saved:
    date_->clear();
    name_->clear();
    name_->setFocus();
    break;
  // The refused text is left in place for correction, and the focus moves to the field concerned.
  case EntryOutcome::BadDate:
    date_->setFocus();
    break;
  case EntryOutcome::NoName:
  case EntryOutcome::Refused:
    name_->setFocus();
    break;
  // The focus stays where it was, and all fields keep their content for another attempt.
  case EntryOutcome::Failed:
    break;
  }
  return outcome;
}

// After any other outcome the window stays open, with the focus where save put it.
void QuickEntryWindow::save_and_back() {
  if (save() == EntryOutcome::Saved) back();
}

// The settings are updated first, because the write functions take their values from them. Lead
// time is shared by both kinds, while colour and format are kept separately: leaving the
// appointment window changes TermColor and not BirthdayColor. The dialog ends as accepted even
// when no record was saved.
void QuickEntryWindow::back() {
  Settings& s = engine_.settings;
  s.DaysBefore = lead_->currentText().toStdString();
  // The position is -1 when nothing is selected or other text was typed, so selection_text has to
  // cope with that value too.
  const std::string selection = selection_text(selected_position(formats_));
  if (kind_ == EntryKind::Birthday) {
    s.BirthdayColor = color_;
    s.SelectedText = selection;
    write_birthday_memory(registry_, s);
  } else {
    s.TermColor = color_;
    s.SelectedTermText = selection;
    write_appointment_memory(registry_, s);
  }
  accept();
}

void QuickEntryWindow::choose_file() {
  const auto choice =
      engine_.prompts.open_file(tr("Dorvalen - Datei").toStdString(), tr(kFileFilter).toStdString(), 2);
  if (choice && !choice->path.empty()) file_->setText(QString::fromStdString(choice->path));
}

// The calendar opens on the date already typed, or on today when the text cannot be read as a
// date. Cancelling leaves the typed text untouched; a choice replaces it, written in the form of
// the engine's locale.
void QuickEntryWindow::choose_date() {
  const Date start = parse_typed_date(date_->text().toStdString(), *engine_.locale, year_of(clock_.today()))
                         .value_or(clock_.today());
  const auto chosen = pick_date(this, start, clock_, engine_.language);
  if (!chosen) return;
  date_->setText(QString::fromStdString(date_box_text(*chosen, *engine_.locale)));
}

void QuickEntryWindow::choose_color() {
  // The test asks whether a colour was chosen, not whether its value is nonzero: black is 0 and a
  // valid choice, just as 255 is pure red. On cancel both color_ and the swatch stay unchanged.
  if (const auto chosen = engine_.prompts.choose_color(color_)) {
    color_ = *chosen;
    show_color(swatch_, color_);
  }
}

} // namespace dv
