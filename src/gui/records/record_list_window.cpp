/*
 * Builds the record list dialog and keeps its grid in step with the file on display. load reads
 * current_file_ into list_ and resets order_, the sequence in which the rows appear; show_rows
 * then hands both to the model and sizes the rows. Sorting changes order_ and filtering narrows
 * what the model shows, and both go through show_rows again. Opening a row runs the record editor,
 * after which the file is loaded afresh. The grid's current row ties the parts together, since
 * deleting and the colour field act on it.
 */
#include "gui/records/record_list_window.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <cmath>
#include <numeric>

#include "core/base/text.hpp"
#include "core/records/links.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/settings/window_values.hpp"
#include "gui/records/date_sort_dialog.hpp"
#include "gui/records/record_table_model.hpp"
#include "gui/ui/frozen_column_table.hpp"
#include "gui/ui/screen_centre.hpp"
#include "gui/ui/wait_cursor.hpp"

namespace dv {

namespace {

// Sizes of the window design, in twips.
constexpr int kWindowWidth = 15000;
constexpr int kWindowHeight = 8700;
// Width of column 7, for which the constructor takes no stored width.
constexpr int kEmptyColumnWidth = 5000;

// A label that names `buddy` for screen readers.
QLabel* caption(const char* text, QWidget* parent, QWidget* buddy = nullptr) {
  // The texts are marked with QT_TR_NOOP where build passes them, so they are looked up here under
  // the class's own context.
  auto* label = new QLabel(QCoreApplication::translate("dv::RecordListWindow", text), parent);
  label->setBuddy(buddy);
  return label;
}

} // namespace

// build must come first, as the later steps use its widgets. The stored widths are applied before
// fit_columns, which can only widen them, and the file comes last because load fills the finished
// grid.
RecordListWindow::RecordListWindow(const RecordListParts& parts, QWidget* parent)
    : QDialog(parent), parts_(parts) {
  setObjectName("RecordList");
  setWindowTitle(tr("Datensatz Liste"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  if (parent) setWindowIcon(parent->windowIcon());
  build();
  // The design's size where the screen has room; a small screen gets a smaller window.
  resize_within_screen(this, QSize(px(kWindowWidth), px(kWindowHeight)));
  move_to_screen_centre(this);

  read_column_widths(parts_.registry, parts_.engine.settings);
  for (int c = 0; c < 7; ++c)
    table_->setColumnWidth(c, px(parts_.engine.settings.column[static_cast<size_t>(c)]));
  table_->setColumnWidth(7, px(kEmptyColumnWidth));
  fit_columns();

  current_file_ = main_file();
  // Two copies: links_ is edited by the user, while links_read_ keeps the list as it was read, so
  // that reject can tell whether something changed.
  links_ = links_read_ = read_link_list(current_file_);
  for (const std::string& name : links_) linked_->addItem(QString::fromStdString(name));
  linked_->setCurrentIndex(links_.empty() ? -1 : 0);
  file_name_->setText(QString::fromStdString(current_file_));
  undo_->setEnabled(false);
  // Affects later reloads after a delete or undo; the first load just below still shows the file's
  // own order.
  resort_ = true;
  {
    WaitCursor wait;
    load(false);
  }
  shown_->setText(QString::fromStdString(current_file_));
}

RecordListWindow::~RecordListWindow() = default;

// A twip is 1/1440 inch, so at 96 dpi the design width of 15000 twips becomes 1000 pixels. ok
// converts the other way when it stores changed column widths.
int RecordListWindow::px(double twips) const {
  return static_cast<int>(std::lround(twips * logicalDpiX() / 1440.0));
}

std::string RecordListWindow::main_file() const { return parts_.engine.data_files[1]; }

// Makes a button of this window and ties its click to a method. The object name matters beyond
// styling: build finds the buttons by it when it sets the tab order. Auto-default is off so that
// Enter in the name or filter box does not press a button.
QPushButton* RecordListWindow::button(const char* name, const char* text, const char* tooltip,
                                      void (RecordListWindow::*slot)()) {
  auto* b = new QPushButton(tr(text), this);
  b->setObjectName(QString::fromUtf8(name));
  if (tooltip) b->setToolTip(tr(tooltip));
  b->setAutoDefault(false);
  connect(b, &QPushButton::clicked, this, slot);
  return b;
}

// Creates the widgets, their connections and the layout, but loads nothing. Widgets are found
// again by object name at the end, so a name changed here must be changed there too.
void RecordListWindow::build() {
  file_name_ = new QLineEdit(this);
  file_name_->setObjectName("Text1");
  file_name_->setToolTip(tr("aktuelle Datei"));
  shown_ = new QLineEdit(this);
  shown_->setObjectName("Anzeige");
  shown_->setReadOnly(true);
  linked_ = new QComboBox(this);
  linked_->setObjectName("DateiCombo");
  linked_->setPlaceholderText(tr("keine"));
  filter_ = new QLineEdit(this);
  filter_->setObjectName("Filter");
  filter_->setPlaceholderText(tr("Text, Datum oder Gruppe (Strg+F)"));
  filter_->setClearButtonEnabled(true);
  connect(filter_, &QLineEdit::textChanged, this, &RecordListWindow::apply_filter);
  // Lets eventFilter catch Esc before the dialog does.
  filter_->installEventFilter(this);
  auto* find = new QShortcut(QKeySequence::Find, this);
  connect(find, &QShortcut::activated, this, [this] {
    filter_->setFocus();
    filter_->selectAll();
  });

  auto* files = new QGridLayout;
  files->addWidget(caption(QT_TR_NOOP("Dateiname:"), this, file_name_), 0, 0);
  files->addWidget(file_name_, 0, 1);
  files->addWidget(button("Datei_wählen_Button", QT_TR_NOOP("Öffnen"), QT_TR_NOOP("Öffnet eine neue Datei"),
                          &RecordListWindow::open_file),
                   0, 2);
  files->addWidget(button("Speichern_Button", QT_TR_NOOP("Speichern unter"),
                          QT_TR_NOOP("Speichert die Datei unter neuem Namen"), &RecordListWindow::save_as),
                   0, 3);
  files->addWidget(caption(QT_TR_NOOP("Angezeigt wird:"), this, shown_), 1, 0);
  files->addWidget(shown_, 1, 1);
  files->addWidget(button("HauptDatAnzeigen", QT_TR_NOOP("Anzeigen"), QT_TR_NOOP("Zeigt Hauptdatei an"),
                          &RecordListWindow::show_main_file),
                   1, 2);
  files->addWidget(caption(QT_TR_NOOP("Verbundene Dateien:"), this, linked_), 2, 0);
  files->addWidget(linked_, 2, 1);
  files->addWidget(button("VerbDatAnzeigen", QT_TR_NOOP("Anzeigen"), QT_TR_NOOP("Zeigt verbundene Datei an"),
                          &RecordListWindow::show_linked_file),
                   2, 2);
  auto* link_buttons = new QHBoxLayout;
  link_buttons->addWidget(button("VerDatAdd", QT_TR_NOOP("Hinzufügen"),
                                 QT_TR_NOOP("Verbindet neue Datei mit Hauptdatei"),
                                 &RecordListWindow::add_link));
  link_buttons->addWidget(button("VerDatDelete", QT_TR_NOOP("Trennen"),
                                 QT_TR_NOOP("Trennt verbunden Datei von Hauptdatei"),
                                 &RecordListWindow::remove_link));
  files->addLayout(link_buttons, 2, 3);
  files->addWidget(caption(QT_TR_NOOP("Filter:"), this, filter_), 3, 0);
  files->addWidget(filter_, 3, 1);
  files->setColumnStretch(1, 1);

  model_ = new RecordTableModel(*parts_.engine.locale, this);
  // "Nr." is the grid's fixed column: it stays in sight when the grid scrolls sideways.
  table_ = new FrozenColumnTable(this);
  table_->setObjectName("Tabelle");
  table_->setAccessibleName(tr("Datensätze"));
  // Tab leaves the grid for the buttons; the arrow keys move within it.
  table_->setTabKeyNavigation(false);
  table_->setToolTip(tr("Zum Bearbeiten auf die 1. Spalte, zum Sortieren auf die Kopfzeile klicken"));
  // The default minimum of a header section could otherwise hold rows taller than the heights
  // computed from twips.
  table_->verticalHeader()->setMinimumSectionSize(1);
  table_->verticalHeader()->setDefaultSectionSize(px(kTwipsPerLine));
  table_->setModel(model_);
  table_->setItemDelegate(new RecordCellDelegate(table_));
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table_->horizontalHeader()->setSectionsClickable(true);
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, &RecordListWindow::sort_by_column);
  // A click opens the record in column 1 only; elsewhere it merely selects, and a double click
  // opens. Both set resort_, so that the reload after a delete or undo sorts by the last key
  // again.
  connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    resort_ = true;
    if (index.column() == 1) open_row(index.row());
  });
  connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    resort_ = true;
    open_row(index.row());
  });
  // Must follow setModel, which gives the table a new selection model; a connection made earlier
  // would watch the old one.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &RecordListWindow::update_color_label);

  undo_ = button("Undo_Button", QT_TR_NOOP("Rückgängig"), QT_TR_NOOP("macht letzte Aktion rückgängig"),
                 &RecordListWindow::undo);
  color_label_ = new QLabel(this);
  color_label_->setObjectName("ColorLabel");
  color_label_->setFrameShape(QFrame::Box);
  color_label_->setAutoFillBackground(true);
  color_label_->setFixedSize(px(700), px(300));
  auto* ok_button = button("OK_Button", "OK", QT_TR_NOOP("Schliesst das Fenster"), &RecordListWindow::ok);

  auto* actions = new QHBoxLayout;
  actions->addWidget(button("Neu_Button", QT_TR_NOOP("Neu"), QT_TR_NOOP("erstellt einen neuen Datensatz"),
                            &RecordListWindow::new_record));
  actions->addWidget(
      button("Löschen_Button", QT_TR_NOOP("Löschen"),
             QT_TR_NOOP("Löscht markierten Datensatz, bzw. letzten Datensatz falls keiner markiert"),
             &RecordListWindow::delete_record));
  actions->addWidget(undo_);
  actions->addWidget(button("AutoDelete", QT_TR_NOOP("Auto Löschen"),
                            QT_TR_NOOP("Löscht automatisch abgelaufen Datensätze "),
                            &RecordListWindow::auto_delete));
  actions->addStretch();
  actions->addWidget(caption(QT_TR_NOOP("Farbe:"), this, color_label_));
  actions->addWidget(color_label_);
  actions->addStretch();
  actions->addWidget(ok_button);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(files);
  layout->addWidget(table_, 1);
  layout->addLayout(actions);

  // Delete in the grid removes the current record, as the button does.
  auto* remove =
      new QShortcut(QKeySequence::Delete, table_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
  // The shortcut is limited to the grid and its children, so Delete in the filter or the name box
  // still removes characters there.
  connect(remove, &QShortcut::activated, this, &RecordListWindow::delete_record);
  // Tab follows the layout: the file rows, the filter, the grid, then the buttons below it.
  QWidget* previous = nullptr;
  // Each name must match an object name given above, since findChild returns null for an unknown
  // one and the chain would break there.
  for (const char* name : {"Text1", "Datei_wählen_Button", "Speichern_Button", "Anzeige", "HauptDatAnzeigen",
                           "DateiCombo", "VerbDatAnzeigen", "VerDatAdd", "VerDatDelete", "Filter", "Tabelle",
                           "Neu_Button", "Löschen_Button", "Undo_Button", "AutoDelete", "OK_Button"}) {
    QWidget* next = findChild<QWidget*>(QString::fromUtf8(name));
    if (previous) setTabOrder(previous, next);
    previous = next;
  }
}

// The grid

void RecordListWindow::fit_columns() {
  // The stored widths suit a smaller font than today's desktops have: no column starts narrower
  // than its header and its usual content.
  const QFontMetrics header(table_->horizontalHeader()->font());
  // Header and cells are measured with their own fonts, which may differ.
  const QFontMetrics cells(table_->font());
  QString longest_group;
  for (const std::string& group : parts_.engine.group_list)
    if (group.size() > longest_group.toStdString().size()) longest_group = QString::fromStdString(group);
  // The colour column needs room for a small icon's width beside the number; 16777215 is the
  // largest 24-bit colour.
  const int swatch = table_->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
  // Pixel widths of typical content for columns 0 to 6. The text column has 0, as its content has
  // no usual length, so its stored width and its header decide.
  const int content[7] = {cells.horizontalAdvance("9999"),       0,
                          cells.horizontalAdvance("00.00.0000"), swatch + cells.horizontalAdvance("16777215"),
                          cells.horizontalAdvance("999"),        cells.horizontalAdvance("monatlich"),
                          cells.horizontalAdvance(longest_group)};
  const int padding = 2 * table_->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
  for (int c = 0; c < 7; ++c) {
    const QString title = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    // The largest of three widths wins, so a stored width is not reduced. With a padding of 16, a
    // stored 40, a header of 52 and content of 30 give 68.
    table_->setColumnWidth(c, std::max({table_->columnWidth(c), header.horizontalAdvance(title) + padding,
                                        content[c] + padding}));
  }
}

// Reads the current file anew and shows it, in file order or, with resort, by the last sort key.
// Row pointers obtained before this call are no longer valid after it.
void RecordListWindow::load(bool resort) {
  // Taken first: a change after it makes the next delete refuse rather than miss the change.
  seen_ = fingerprint_file(current_file_);
  list_ = load_record_list(parts_.engine, current_file_);
  order_.resize(list_.rows.size());
  // order_ holds indices into list_.rows and starts as 0, 1, 2 and so on, which is the file's
  // order. An earlier sequence is dropped, as it need not fit the new rows.
  std::iota(order_.begin(), order_.end(), 0);
  if (resort) sort_record_list(list_.rows, order_, sort_key_);
  show_rows();
}

// Passes the rows and their order to the model by address, so both must stay members of this
// window. It has to run after each change to either, and it moves the current row to the last one;
// callers that want another row set it afterwards.
void RecordListWindow::show_rows() {
  // Holds back painting while the rows are resized one by one.
  table_->setUpdatesEnabled(false);
  model_->set_rows(&list_.rows, &order_);
  QHeaderView* rows = table_->verticalHeader();
  // A line of the twips rule, or of the font when that is taller: previews are never cut.
  const int line = std::max(px(kTwipsPerLine), table_->fontMetrics().lineSpacing() + 2);
  rows->setDefaultSectionSize(line);
  for (int r = 0; r < model_->rowCount(); ++r) {
    const int lines = model_->row_at(r)->height / kTwipsPerLine;
    // One-line rows keep the default height. With a line of 17 pixels, a three-line row gets at
    // least 51, or more if its height in twips asks for it.
    if (lines != 1) rows->resizeSection(r, std::max(px(model_->row_at(r)->height), lines * line));
  }
  table_->setUpdatesEnabled(true);
  // The last row is the current one, as after a load.
  set_current_grid_row(model_->rowCount() - 1);
}

void RecordListWindow::set_current_grid_row(int grid_row) {
  // The current row is always in sight: QT_TR_NOOP("Löschen") and "Farbe" act on it. The grid keeps its
  // sideways position.
  table_->setAutoScroll(false);
  if (grid_row >= 0) {
    // Automatic scrolling is off here because making column 1 current would also scroll the grid
    // sideways to it. The scrollTo below aims at column 0, the fixed one, and so moves the grid up
    // or down.
    table_->selectionModel()->setCurrentIndex(
        model_->index(grid_row, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(model_->index(grid_row, 0));
  }
  table_->setAutoScroll(true);
  // Called directly because currentRowChanged is not emitted when the grid is empty or the row
  // number stays the same, although the record behind it may be another.
  update_color_label();
}

// The result is null when no record is current, which callers must check, and it is valid until
// the next load.
const RecordRow* RecordListWindow::current_row() const {
  return model_->row_at(table_->selectionModel()->currentIndex().row());
}

void RecordListWindow::update_color_label() {
  QPalette palette = color_label_->palette();
  const RecordRow* row = current_row();
  // Without a current record the field takes the ordinary button colour.
  palette.setColor(QPalette::Window, row ? record_color(row->color) : palette.color(QPalette::Button));
  color_label_->setPalette(palette);
}

bool RecordListWindow::eventFilter(QObject* watched, QEvent* event) {
  // Esc in a filled filter empties it rather than closing the window.
  if (watched == filter_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !filter_->text().isEmpty()) {
    filter_->clear();
    // Consumes the key press. With an empty filter Esc passes on to the dialog and closes it
    // through reject.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void RecordListWindow::apply_filter() {
  const RecordRow* row = current_row();
  // The record number is remembered rather than the grid row, because filtering shifts the rows.
  // If the record is filtered out, the last row that show_rows chose stays current.
  const int record = row ? row->record : 0;
  model_->set_filter(to_lower(filter_->text().toStdString()));
  show_rows();
  const int grid_row = model_->grid_row_of(record);
  if (grid_row >= 0) set_current_grid_row(grid_row);
}

// Maps the clicked column to a sort key, sorts order_ and shows the rows. Column 0 and other
// columns not listed give SortKey::None, and columns 6 and 7 both sort by group.
void RecordListWindow::sort_by_column(int column) {
  SortKey key = SortKey::None;
  switch (column) {
  case 1:
    key = SortKey::Text;
    break;
  case 2:
    // Made at the first use and then kept, so later clicks reuse the same dialog; ok deletes it.
    if (!date_sort_) date_sort_ = new DateSortDialog(this);
    date_sort_->exec();
    key = date_sort_->choice();
    break;
  case 3:
    key = SortKey::Color;
    break;
  case 4:
    key = SortKey::Lead;
    break;
  case 5:
    key = SortKey::Freq;
    break;
  case 6:
  case 7:
    key = SortKey::Group;
    break;
  default:
    break;
  }
  WaitCursor wait;
  // Kept so that load can apply the same sorting after the file was read again.
  sort_key_ = key;
  sort_record_list(list_.rows, order_, key);
  show_rows();
}

// Translates the grid row into a record through the model, since sorting and filtering make grid
// rows differ from record numbers. The list is reloaded and sorted even when the editor wrote
// nothing.
void RecordListWindow::open_row(int grid_row) {
  const RecordRow* row = model_->row_at(grid_row);
  if (!row) return;
  offer_undo(parts_.edit_record(this, current_file_, row->record));
  WaitCursor wait;
  load(true);
}

} // namespace dv
