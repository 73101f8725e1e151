/*
 * Collects the choices for a birthday import and hands them to the core. The constructor fills the
 * widgets from the remembered settings; import() packs their present state into a request, runs it
 * and shows the outcome in the status line, leaving the window open for another run. The chosen
 * colour is held in color_ while the window is open, the other choices in their widgets. back()
 * copies the lead time, colour and format into the settings, writes them to the registry and
 * closes.
 */
#include "gui/records/birthday_import_window.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/records/birthday_import.hpp"
#include "core/settings/window_values.hpp"
#include "core/strings/catalogue.hpp"
#include "gui/records/entry_controls.hpp"

namespace dv {

namespace {

// Pairs of a description and its pattern, separated by bars. A translation must keep the bars and
// the patterns. The text is marked here and translated by tr() when the file dialog opens.
const char* const kSourceFilter = QT_TRANSLATE_NOOP(
    "dv::BirthdayImportWindow",
    "Alle Dateien (*.*)|*.*|Kommabegrenzte Text Datei (*.csv)|*.csv|Text Dateien (*.txt)|*.txt");
const char* const kTargetFilter =
    QT_TRANSLATE_NOOP("dv::BirthdayImportWindow",
                      "Alle Dateien (*.*)|*.*|Dorvalen Dateien (*.dvx)|*.dvx|Text Dateien (*.txt)|*.txt");

// Names a widget and returns it with its own type, so it can be created, named and put into a
// layout in one expression.
template <typename T> T* named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QPushButton* browse_button(const char* name, QWidget* parent) {
  auto* b = named(new QPushButton("...", parent), name);
  b->setToolTip(QCoreApplication::translate("dv::BirthdayImportWindow", "Datei suchen..."));
  b->setFixedWidth(32);
  return b;
}

} // namespace

BirthdayImportWindow::BirthdayImportWindow(Engine& engine, Registry& registry, QWidget* parent)
    : QDialog(parent), engine_(engine), registry_(registry) {
  setObjectName("Importform");
  setWindowTitle(tr("Geburtstage Importieren"));
  if (parent) setWindowIcon(parent->windowIcon());

  Settings& s = engine.settings;
  // Must run before the colour, the format and the lead time are taken from the settings below.
  read_entry_memory(registry, s);
  // A working copy: choose_color() changes this one, and the settings get it in back().
  color_ = s.BirthdayColor;

  source_ = named(new QLineEdit(this), "Text1");
  source_->setMinimumWidth(320);
  auto* source_browse = browse_button("Command2", this);
  // The second data file is just the suggestion. Another path typed or chosen here changes the box
  // and goes into the request, but is not written back to data_files.
  target_ = named(new QLineEdit(QString::fromStdString(engine.data_files[1]), this), "DorvalenDatei");
  auto* target_browse = browse_button("Command3", this);

  auto* format_label = named(new QLabel(tr("Datensatz Format"), this), "Label3");
  format_label->setToolTip(tr("Gibt das Format an in dem die Geburtstage später erscheinen"));
  formats_ = named(new QComboBox(this), "FormatCombo");
  formats_->setToolTip(format_label->toolTip());
  // Without loaded birthday formats the list is filled from an empty vector.
  fill_format_list(formats_, engine.birthday_formats.value_or(std::vector<EntryFormat>{}), s.SelectedText);

  // Radio buttons with the same parent exclude each other, so the group box as their parent makes
  // them a pair, and import() needs to ask just one of them.
  auto* layout_box = named(new QGroupBox(tr("Import Dateiformat"), this), "Frame1");
  auto* one_name = named(new QRadioButton(tr("Name, Datum"), layout_box), "NamDat");
  two_names_ = named(new QRadioButton(tr("Name1, Name2, Datum"), layout_box), "NamNamDat");
  one_name->setChecked(true);
  auto* box_layout = new QHBoxLayout(layout_box);
  box_layout->addWidget(one_name);
  box_layout->addWidget(two_names_);
  box_layout->addStretch();

  lead_ = named(new QComboBox(this), "VorlaufCombo");
  fill_lead_list(lead_, {"0", "1", "7", "14", "21", "28"}, s.DaysBefore);
  auto* color = named(new QPushButton(tr("Farbe"), this), "FarbeButton");
  swatch_ = named(new QLabel(this), "FarbeLabel");
  swatch_->setFixedSize(40, 22);
  show_color(swatch_, color_);

  status_ = named(new QLabel(this), "Statuslabel");
  status_->setTextFormat(Qt::PlainText); // it names files
  status_->setAlignment(Qt::AlignCenter);
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  status_->setMinimumHeight(24);

  auto* import = named(new QPushButton(tr("Import"), this), "Import");
  auto* back = named(new QPushButton(tr("Zurück"), this), "Zurück");
  // Keeps Enter in a text box from pressing a button, which could open a file dialog or start the
  // import. It reaches the buttons that exist by now as children of the window; one created
  // further down would have to be set by itself.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

  auto* grid = new QGridLayout;
  grid->addWidget(named(new QLabel(tr("Import - Datei"), this), "Label1"), 0, 0);
  grid->addWidget(source_, 0, 1, 1, 2);
  grid->addWidget(source_browse, 0, 3);
  grid->addWidget(named(new QLabel(tr("Dorvalen - Datei"), this), "Label2"), 1, 0);
  grid->addWidget(target_, 1, 1, 1, 2);
  grid->addWidget(target_browse, 1, 3);
  grid->addWidget(format_label, 2, 0);
  grid->addWidget(formats_, 2, 1, 1, 2);
  grid->addWidget(layout_box, 3, 0, 1, 4);
  grid->addWidget(named(new QLabel(tr("Vorlauf:"), this), "GebVorlauf"), 4, 0);
  grid->addWidget(lead_, 4, 1);
  auto* color_row = new QHBoxLayout;
  color_row->addWidget(color);
  color_row->addWidget(swatch_);
  color_row->addStretch();
  grid->addLayout(color_row, 4, 2, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(import);
  buttons->addWidget(back);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addWidget(status_);
  outer->addLayout(buttons);
  // The window follows the size its layout needs and cannot be resized by hand.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  connect(source_browse, &QPushButton::clicked, this, &BirthdayImportWindow::choose_source);
  connect(target_browse, &QPushButton::clicked, this, &BirthdayImportWindow::choose_target);
  connect(color, &QPushButton::clicked, this, &BirthdayImportWindow::choose_color);
  connect(import, &QPushButton::clicked, this, &BirthdayImportWindow::import);
  connect(back, &QPushButton::clicked, this, &BirthdayImportWindow::back);
}

// Reads the widgets anew at each run, so a corrected path or format counts at once. The lead time
// is passed on as text, just as the box shows it.
void BirthdayImportWindow::import() {
  ImportRequest request;
  request.source = source_->text().toStdString();
  request.target = target_->text().toStdString();
  request.two_names = two_names_->isChecked();
  request.selected_format = selected_position(formats_);
  request.lead_text = lead_->currentText().toStdString();
  request.color = color_;
  // The callback puts progress into the status line while the import runs; it captures the window,
  // which has to stay alive until the call returns.
  const ImportResult result = import_birthdays(engine_, request, [this](const std::string& status) {
    status_->setText(QString::fromStdString(status));
  });
  // Replaces the last progress text with the final status, in the program's language.
  status_->setText(QString::fromStdString(translated_message(engine_.language, result.status)));
}

// The one place in this window where the choices are remembered. Closing it by Escape or the title
// bar does not come through here, so the lead time, colour and format chosen are then dropped.
void BirthdayImportWindow::back() {
  Settings& s = engine_.settings;
  s.DaysBefore = lead_->currentText().toStdString();
  s.BirthdayColor = color_;
  // The format is remembered as a text made from its position in the list; the constructor hands
  // that text to fill_format_list() to select it again.
  s.SelectedText = selection_text(selected_position(formats_));
  write_birthday_memory(registry_, s);
  accept();
}

void BirthdayImportWindow::choose_source() {
  const auto choice =
      engine_.prompts.open_file(tr("Import - Datei").toStdString(), tr(kSourceFilter).toStdString(), 2);
  // Cancelling, or a choice without a path, leaves the box as it was.
  if (choice && !choice->path.empty()) source_->setText(QString::fromStdString(choice->path));
}

void BirthdayImportWindow::choose_target() {
  const auto choice =
      engine_.prompts.open_file(tr("Dorvalen - Datei").toStdString(), tr(kTargetFilter).toStdString(), 2);
  // As with the source, a path typed earlier survives a cancelled dialog.
  if (choice && !choice->path.empty()) target_->setText(QString::fromStdString(choice->path));
}

void BirthdayImportWindow::choose_color() {
  // The dialog opens on the present colour. The swatch is repainted together with color_, so it
  // shows the colour the next import will use; cancelling changes neither.
  if (const auto chosen = engine_.prompts.choose_color(color_)) {
    color_ = *chosen;
    show_color(swatch_, color_);
  }
}

} // namespace dv
