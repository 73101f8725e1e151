#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "cli_run.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/settings/window_values.hpp"
#include "gui/records/record_list_window.hpp"
#include "gui/records/record_table_model.hpp"
#include "gui/ui/message_prompts.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

namespace {

// Ends each line with CRLF, the last one included, so results can be joined end to end to build
// longer files.
std::string crlf(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// Four records that differ in what they leave out. Dates come as a serial (25700 is 12.05.1970)
// and as day.month.year; the third has no date and two lines of text; the last has no lead time
// and no kind. Only "Termin A" is a one-time record, and its date lies before the fixture's 10
// March 2001, so it is the one that auto-delete finds.
const std::string kMain = crlf({"<record>",
                                "<date=25700>",
                                "<active_before=14>",
                                "<group=geburtstage>",
                                "<color=255>",
                                "Anna <years_after_date>",
                                "</record>",
                                "<record>",
                                "<date=01.03.2001>",
                                "<active=once>",
                                "<active_before=3>",
                                "<color=65280>",
                                "Termin A",
                                "</record>",
                                "<record>",
                                "<active=always>",
                                "Immer",
                                "zweite Zeile",
                                "</record>",
                                "<record>",
                                "<date=24.12.1990>",
                                "<color=16711680>",
                                "Weihnachten",
                                "</record>"});

// Records "Eintrag 1" to "Eintrag n", every third of two lines: more than the grid shows at once.
std::string long_file(int n) {
  std::string out;
  for (int i = 1; i <= n; ++i) {
    out += crlf({"<record>", "<active=always>", "Eintrag " + std::to_string(i)});
    if (i % 3 == 0) out += crlf({"zweite Zeile"});
    out += crlf({"</record>"});
  }
  return out;
}

// One request to open the editor: the file and the record's number in it, from 1, or 0 for a new
// record.
struct EditCall {
  std::string file;
  int record;
};

// Appends as the record editor's "Anfügen" does; the guard of that write.
std::optional<std::string> append_as_editor(const std::string& file, const std::vector<std::string>& lines) {
  LockedRecordFile locked;
  if (!locked.lock(file) || !locked.append(lines, Backup::Make, 0666)) return std::nullopt;
  return locked.rewrite_guard();
}

struct ListFixture {
  ListFixture() {
    registry.registry_create_key(kProgramKey, kProgramKeyClass);
    engine.reference_date = make_date(2001, 3, 10);
    engine.group_list = {"", "Geburtstage", "Termine"};
    // Entry 1 is the main file, which the window shows first.
    engine.data_files[1] = path("main.dvx");
    write("main.dvx", kMain);
  }
  std::string path(const std::string& name) const {
    return dir.filePath(QString::fromStdString(name)).toStdString();
  }
  // Binary, so the CRLF pairs are written unchanged on every platform. An existing file is
  // replaced, and the stream closes at the end of the statement, which makes the bytes visible to
  // the next read.
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  // A missing file reads as an empty string, so a test that needs the file to be absent has to ask
  // for that separately.
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  RecordListWindow& open() {
    const EditRecord edit = [this](QWidget*, const std::string& file, int record) {
      calls.push_back({file, record});
      return on_edit ? on_edit(file, record) : std::nullopt;
    };
    window = std::make_unique<RecordListWindow>(
        RecordListParts{engine, registry, clock, dir.path().toStdString(), edit});
    window->show();
    return *window;
  }
  QTableView* table() const { return window->findChild<QTableView*>("Tabelle"); }
  QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(name); }
  int rows() const { return table()->model()->rowCount(); }
  QString cell(int row, int column) const { return table()->model()->index(row, column).data().toString(); }
  QStringList column(int c) const {
    QStringList out;
    for (int r = 0; r < rows(); ++r) out << cell(r, c);
    return out;
  }
  int current_row() const { return table()->currentIndex().row(); }
  QTableView* frozen() const { return table()->findChild<QTableView*>("FrozenColumn"); }
  // Whether the row is within the grid's viewport from top to bottom.
  bool row_in_sight(int row) const {
    const QRect cell = table()->visualRect(table()->model()->index(row, 1));
    return cell.isValid() && cell.top() >= 0 && cell.bottom() < table()->viewport()->height();
  }
  void select(int row) const { table()->setCurrentIndex(table()->model()->index(row, 2)); }
  QPoint cell_centre(int row, int column) const {
    return table()->visualRect(table()->model()->index(row, column)).center();
  }
  void click_header(int column) const {
    QHeaderView* header = table()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  }

  QTemporaryDir dir;
  Settings settings;
  test::RecordingPrompts prompts;
  Engine engine{settings, prompts};
  MemoryRegistry registry;
  FixedClock clock{make_datetime(make_date(2001, 3, 10), 12, 0)};
  test::ModalCloser closer;
  std::vector<EditCall> calls;
  // The editor's part: the guard of its write, nothing when it wrote nothing.
  std::function<std::optional<std::string>(const std::string&, int)> on_edit;
  std::unique_ptr<RecordListWindow> window;
};

} // namespace

class RecordListTest : public QObject {
  Q_OBJECT

public:
  // Called before the application object exists, so dates and headers use the test locale from the
  // start.
  static void initMain() { test::use_test_locale(); }

private slots:
  // Checks the first display column by column. Placeholders are filled in for the reference date
  // (12.05.1970 gives 31 years in 2001), both ways of writing a date come out alike, and missing
  // fields show as empty, except colour as 0 and kind as "jährlich".
  void opens_with_every_record_of_the_main_file() {
    ListFixture f;
    RecordListWindow& w = f.open();
    QCOMPARE(w.objectName(), QString("RecordList"));
    QCOMPARE(w.windowTitle(), QString("Datensatz Liste"));
    QCOMPARE(f.rows(), 4);
    QCOMPARE(f.column(0), QStringList({"1", "2", "3", "4"}));
    QCOMPARE(f.column(1), QStringList({"Anna 31", "Termin A", "Immer\nzweite Zeile", "Weihnachten"}));
    QCOMPARE(f.column(2), QStringList({"12.05.1970", "01.03.2001", "", "24.12.1990"}));
    QCOMPARE(f.column(3), QStringList({"255", "65280", "0", "16711680"}));
    QCOMPARE(f.column(4), QStringList({"14", "3", "", ""}));
    QCOMPARE(f.column(5), QStringList({"jährlich", "einmal", "immer", "jährlich"}));
    // The first and last records have no <active> line and count as yearly.
    QCOMPARE(f.column(6), QStringList({"Geburtstage", "", "", ""}));
    // A preview of two lines needs at least twice the height of a row with one.
    QVERIFY(f.table()->rowHeight(2) >= 2 * f.table()->rowHeight(1));
    QCOMPARE(f.table()->model()->headerData(5, Qt::Horizontal).toString(), QString("wie oft"));
    // Stored widths, widened where a header would not fit.
    QVERIFY(f.table()->columnWidth(1) >= static_cast<int>(std::lround(5680 * w.logicalDpiX() / 1440.0)));
    for (int c = 0; c < 7; ++c) {
      const QString title = f.table()->model()->headerData(c, Qt::Horizontal).toString();
      QVERIFY(f.table()->columnWidth(c) >
              f.table()->horizontalHeader()->fontMetrics().horizontalAdvance(title));
    }

    // Text1 holds the main file and Anzeige the file whose records are listed. They agree at the
    // start and part once another file is shown.
    QCOMPARE(w.findChild<QLineEdit*>("Text1")->text().toStdString(), f.path("main.dvx"));
    QCOMPARE(w.findChild<QLineEdit*>("Anzeige")->text().toStdString(), f.path("main.dvx"));
    QCOMPARE(w.findChild<QComboBox*>("DateiCombo")->currentText(), QString());
    QCOMPARE(w.findChild<QComboBox*>("DateiCombo")->placeholderText(), QString("keine"));
    QVERIFY(!f.button("Undo_Button")->isEnabled());
    // The last row is current, and the colour label shows its colour.
    QCOMPARE(f.current_row(), 3);
    // 16711680 is 255 * 65536, and blue is the high byte.
    QCOMPARE(w.findChild<QLabel*>("ColorLabel")->palette().color(QPalette::Window), QColor(0, 0, 255));
    f.select(1);
    QCOMPARE(w.findChild<QLabel*>("ColorLabel")->palette().color(QPalette::Window), QColor(0, 255, 0));
    QVERIFY(f.prompts.messages.empty());
  }

  void nr_column_stays_in_sight_when_the_grid_scrolls_data() {
    QTest::addColumn<int>("sideways_percent");
    QTest::addColumn<int>("down_percent");
    QTest::addColumn<bool>("refiltered"); // in a large font, rows left out by a filter and shown again
    QTest::newRow("at the start") << 0 << 0 << false;
    QTest::newRow("right") << 100 << 0 << false;
    QTest::newRow("halfway right and down") << 50 << 50 << false;
    QTest::newRow("right and down") << 100 << 100 << false;
    QTest::newRow("down") << 0 << 100 << false;
    QTest::newRow("right and down, rows shown again") << 100 << 100 << true;
  }
  void nr_column_stays_in_sight_when_the_grid_scrolls() {
    QFETCH(int, sideways_percent);
    QFETCH(int, down_percent);
    QFETCH(bool, refiltered);
    ListFixture f;
    f.write("main.dvx", long_file(60));
    RecordListWindow& w = f.open();
    QTableView* grid = f.table();
    if (refiltered) {
      QFont large = grid->font();
      large.setPointSizeF(large.pointSizeF() * 2);
      grid->setFont(large);
      w.findChild<QLineEdit*>("Filter")->setText("Eintrag 1");
      w.findChild<QLineEdit*>("Filter")->clear();
      QCOMPARE(f.rows(), 60);
    }
    QTableView* frozen = f.frozen();
    QVERIFY(frozen);
    QScrollBar* sideways = grid->horizontalScrollBar();
    QScrollBar* down = grid->verticalScrollBar();
    QVERIFY2(sideways->maximum() > 0 && down->maximum() > 0, "the grid scrolls both ways");
    sideways->setValue(sideways->maximum() * sideways_percent / 100);
    down->setValue(down->maximum() * down_percent / 100);
    QApplication::processEvents();

    const QRect area = grid->viewport()->geometry();
    const QRect header = grid->horizontalHeader()->geometry();
    QVERIFY(frozen->isVisible());
    QCOMPARE(frozen->geometry(),
             QRect(area.left(), header.top(), grid->columnWidth(0), area.bottom() - header.top() + 1));
    QCOMPARE(frozen->horizontalHeader()->height(), header.height());
    QCOMPARE(frozen->model()->headerData(0, Qt::Horizontal).toString(), QString("Nr."));
    for (int column = 1; column < RecordTableModel::kColumns; ++column)
      QVERIFY(frozen->isColumnHidden(column));
    if (sideways_percent > 0)
      QVERIFY2(grid->columnViewportPosition(0) < 0, "the grid's own first column went out of sight");

    // The frozen view is what the user sees at the left edge, row for row beside the grid.
    for (const int y : {2, area.height() / 2, area.height() - 3}) {
      const int row = grid->rowAt(y);
      QVERIFY(row >= 0);
      QCOMPARE(grid->childAt(area.left() + 2, area.top() + y), frozen->viewport());
      QCOMPARE(frozen->rowAt(y), row);
      const QRect beside = frozen->visualRect(frozen->model()->index(row, 0));
      const QRect cell = grid->visualRect(grid->model()->index(row, 1));
      QCOMPARE(beside.top(), cell.top());
      QCOMPARE(beside.height(), cell.height());
    }
  }

  void the_frozen_column_acts_as_the_grid_does() {
    ListFixture f;
    f.write("main.dvx", long_file(60));
    f.open();
    QTableView* frozen = f.frozen();
    f.table()->horizontalScrollBar()->setValue(f.table()->horizontalScrollBar()->maximum());
    f.table()->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    const QPoint third = frozen->visualRect(frozen->model()->index(2, 0)).center();
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, third);
    QCOMPARE(f.current_row(), 2);
    QVERIFY(f.table()->selectionModel()->isRowSelected(2, {}));
    QVERIFY2(f.calls.empty(), "a click on \"Nr.\" only selects");
    QTest::mouseDClick(frozen->viewport(), Qt::LeftButton, {}, third);
    QCOMPARE(f.calls.size(), size_t(1));
    QCOMPARE(f.calls[0].record, 3);

    // The wheel over "Nr." scrolls the grid with it.
    QWheelEvent wheel(third, frozen->viewport()->mapToGlobal(third), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(frozen->viewport(), &wheel);
    QVERIFY(f.table()->verticalScrollBar()->value() > 0);
    QCOMPARE(frozen->verticalScrollBar()->value(), f.table()->verticalScrollBar()->value());

    // A cell reached by the keyboard is not left under "Nr.".
    QTableView* grid = f.table();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(2, 2));
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    QVERIFY(grid->columnViewportPosition(1) < grid->columnWidth(0));
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(grid->currentIndex().column(), 1);
    QCOMPARE(grid->columnViewportPosition(1), grid->columnWidth(0));

    // A width set on either side is the width of "Nr." on both, and OK stores it.
    for (QTableView* resized : {static_cast<QTableView*>(f.table()), frozen}) {
      const int width = f.table()->columnWidth(0) + 20;
      resized->setColumnWidth(0, width);
      QCOMPARE(f.table()->columnWidth(0), width);
      QCOMPARE(frozen->columnWidth(0), width);
      QCOMPARE(frozen->width(), width);
    }
    const int width = f.table()->columnWidth(0);
    f.button("OK_Button")->click();
    Settings stored;
    read_column_widths(f.registry, stored);
    QCOMPARE(stored.column[0], static_cast<int32_t>(std::lround(width * 1440.0 / f.window->logicalDpiX())));
  }

  void new_record_is_current_and_in_sight_data() {
    QTest::addColumn<QString>("filter");
    QTest::newRow("all rows") << "";
    QTest::newRow("rows that match a filter") << "eintrag";
  }
  void new_record_is_current_and_in_sight() {
    QFETCH(QString, filter);
    ListFixture f;
    f.write("main.dvx", long_file(60));
    RecordListWindow& w = f.open();
    w.findChild<QLineEdit*>("Filter")->setText(filter);
    f.table()->verticalScrollBar()->setValue(0);
    f.on_edit = [](const std::string& file, int) {
      return append_as_editor(file, {"", "<record>", "Neuer Eintrag", "</record>"});
    };
    f.button("Neu_Button")->click();
    QApplication::processEvents();
    QCOMPARE(f.cell(f.current_row(), 1), QString("Neuer Eintrag"));
    QCOMPARE(f.cell(f.current_row(), 0), QString("61"));
    QVERIFY(f.row_in_sight(f.current_row()));
  }

  void nr_shows_the_record_number_under_a_filter_data() {
    QTest::addColumn<int>("sort_column"); // 0: file order
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("previews");
    QTest::newRow("no filter") << 0 << "" << QStringList{"1", "2", "3", "4"}
                               << QStringList{"Anna 31", "Termin A", "Immer\nzweite Zeile", "Weihnachten"};
    QTest::newRow("one row") << 0 << "termin" << QStringList{"2"} << QStringList{"Termin A"};
    QTest::newRow("by date") << 0 << "1990" << QStringList{"4"} << QStringList{"Weihnachten"};
    QTest::newRow("rows left out between")
        << 0 << "a" << QStringList{"1", "2", "4"} << QStringList{"Anna 31", "Termin A", "Weihnachten"};
    QTest::newRow("sorted, no filter: places from the top")
        << 4 << "" << QStringList{"1", "2", "3", "4"}
        << QStringList{"Immer\nzweite Zeile", "Weihnachten", "Anna 31", "Termin A"};
    QTest::newRow("sorted under a filter")
        << 4 << "a" << QStringList{"4", "1", "2"} << QStringList{"Weihnachten", "Anna 31", "Termin A"};
  }
  void nr_shows_the_record_number_under_a_filter() {
    QFETCH(int, sort_column);
    QFETCH(QString, filter);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, previews);
    ListFixture f;
    RecordListWindow& w = f.open();
    if (sort_column > 0) f.click_header(sort_column);
    w.findChild<QLineEdit*>("Filter")->setText(filter);
    QCOMPARE(f.column(1), previews);
    QCOMPARE(f.column(0), numbers);
  }

  void farbe_shows_the_current_row_from_the_start_data() {
    QTest::addColumn<QString>("color_line"); // of the last record
    QTest::addColumn<QColor>("shown");
    QTest::newRow("grey") << "<color=8421504>" << QColor(128, 128, 128);
    QTest::newRow("red") << "<color=255>" << QColor(255, 0, 0);
    QTest::newRow("none: the default colour") << "" << QColor(0, 0, 255);
  }
  void farbe_shows_the_current_row_from_the_start() {
    QFETCH(QString, color_line);
    QFETCH(QColor, shown);
    ListFixture f;
    f.settings.RecordColor = 16711680;
    f.write("main.dvx", long_file(40) + crlf({"<record>", color_line.toStdString(), "Zuletzt", "</record>"}));
    RecordListWindow& w = f.open();
    auto* label = w.findChild<QLabel*>("ColorLabel");
    QVERIFY(label->isEnabled());
    QCOMPARE(label->palette().color(QPalette::Window), shown);
    // The row it shows the colour of is the one the user sees chosen.
    QCOMPARE(f.current_row(), 40);
    QVERIFY(f.table()->selectionModel()->isRowSelected(40, {}));
    QVERIFY(f.row_in_sight(40));
  }

  void colour_square_stands_at_the_top_of_its_row_data() {
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << 1;
    QTest::newRow("two lines") << 2;
    QTest::newRow("three lines") << 3;
  }
  void colour_square_stands_at_the_top_of_its_row() {
    QFETCH(int, lines);
    ListFixture f;
    // A green square in a row of that many lines; the last row, the current one, has none.
    std::string file = crlf({"<record>", "<color=65280>"});
    for (int i = 1; i <= lines; ++i) file += crlf({"Zeile " + std::to_string(i)});
    f.write("main.dvx", file + crlf({"</record>", "<record>", "Ende", "</record>"}));
    f.open();
    QApplication::processEvents();
    const QImage image = f.table()->viewport()->grab().toImage();
    const int line = f.table()->verticalHeader()->defaultSectionSize();
    QVERIFY(f.table()->rowHeight(0) >= lines * line);
    const QRect cell = f.table()->visualRect(f.table()->model()->index(0, 3));
    int top = -1;
    int bottom = -1;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x)
        if (image.pixelColor(x, y) == QColor(0, 255, 0)) {
          if (top < 0) top = y;
          bottom = y;
        }
    QVERIFY2(top >= 0, "the square is drawn");
    QVERIFY2(bottom < cell.top() + line, "the square is beside the first line");
  }

  // After sorting, a row's position no longer matches its place in the file, so opening a row has
  // to find the right record number.
  void header_click_sorts_and_a_row_opens_its_own_record() {
    ListFixture f;
    f.open();
    f.click_header(4); // "Vorl.": texts, so "14" before "3"
    // Empty texts come first, and the two records without a lead time keep their file order.
    QCOMPARE(f.column(1), QStringList({"Immer\nzweite Zeile", "Weihnachten", "Anna 31", "Termin A"}));
    // The first column numbers the rows as displayed and is not sorted along with the records.
    QCOMPARE(f.column(0), QStringList({"1", "2", "3", "4"}));

    QTest::mousePress(f.table()->viewport(), Qt::LeftButton, {}, f.cell_centre(2, 3));
    QTest::mouseDClick(f.table()->viewport(), Qt::LeftButton, {}, f.cell_centre(2, 3));
    QCOMPARE(f.calls.size(), size_t(1));
    // Row 2 is the third one shown, but "Anna 31" is record 1 of the file.
    QCOMPARE(f.calls[0].record, 1);
    QCOMPARE(f.calls[0].file, f.path("main.dvx"));
    // Reloaded and sorted again by the same column.
    QCOMPARE(f.column(1), QStringList({"Immer\nzweite Zeile", "Weihnachten", "Anna 31", "Termin A"}));

    QTest::mouseClick(f.table()->viewport(), Qt::LeftButton, {}, f.cell_centre(3, 3));
    QCOMPARE(f.calls.size(), size_t(1)); // a click outside the preview only selects
    // Column 1 is the preview, where one click is enough to open the record; the other columns
    // need a double click.
    QTest::mouseClick(f.table()->viewport(), Qt::LeftButton, {}, f.cell_centre(3, 1));
    QCOMPARE(f.calls.size(), size_t(2));
    QCOMPARE(f.calls[1].record, 2);
    QVERIFY2(!f.button("Undo_Button")->isEnabled(), "the editor wrote nothing");
  }

  // A click on the date header first asks which part of the date to sort by. By month the order is
  // March, May, December, with the record without a date at the end.
  void date_header_sorts_by_the_chosen_part() {
    ListFixture f;
    f.open();
    f.closer.actions["SelectDateSort"] = [](QWidget* d) {
      // Checked before a choice is made, so this is the state in which the dialog first opens.
      QVERIFY(!d->findChild<QRadioButton*>("SortAb")->isEnabled());
      d->findChild<QRadioButton*>("SortMonat")->click();
      d->findChild<QPushButton*>("Command1")->click();
    };
    f.click_header(2);
    QCOMPARE(f.closer.seen, QStringList({"SelectDateSort"}));
    QCOMPARE(f.column(1), QStringList({"Termin A", "Anna 31", "Weihnachten", "Immer\nzweite Zeile"}));
    // The dialog keeps its choice. (The closer takes each window once, so this use is answered here.)
    f.click_header(1);
    // Queued before the click, because the click does not return until the dialog closes. The
    // timer fires inside the dialog's own event loop and confirms without choosing a month again.
    QTimer::singleShot(
        0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>("Command1")->click(); });
    f.click_header(2);
    QCOMPARE(f.column(1), QStringList({"Termin A", "Anna 31", "Weihnachten", "Immer\nzweite Zeile"}));
  }

  // Each delete keeps the former file as the backup, and undo puts that content back byte for
  // byte. One undo uses it up, so the button goes grey again.
  void delete_then_undo_restores_the_file() {
    ListFixture f;
    RecordListWindow& w = f.open();
    f.select(1);
    f.button("Löschen_Button")->click();
    QCOMPARE(f.rows(), 3);
    QVERIFY(f.read(f.path("main.dvx")).find("Termin A") == std::string::npos);
    // The backup holds the file as it was just before the delete.
    QCOMPARE(f.read(backup_path(f.path("main.dvx"))), kMain);
    QVERIFY(f.button("Undo_Button")->isEnabled());

    f.button("Undo_Button")->click();
    QCOMPARE(f.read(f.path("main.dvx")), kMain);
    QCOMPARE(f.rows(), 4);
    QVERIFY(!f.button("Undo_Button")->isEnabled());

    // Without a chosen row the last one goes; showing another file disables undo.
    f.button("Löschen_Button")->click();
    QCOMPARE(f.column(1), QStringList({"Anna 31", "Termin A", "Immer\nzweite Zeile"}));
    f.write("other.dvx", crlf({"<record>", "Anders", "</record>"}));
    f.prompts.file_answers = {FileChoice{f.path("other.dvx"), 2}};
    f.button("Datei_wählen_Button")->click();
    QCOMPARE(f.column(1), QStringList({"Anders"}));
    QCOMPARE(w.findChild<QLineEdit*>("Anzeige")->text().toStdString(), f.path("other.dvx"));
    // Undo belongs to the file in which the delete was made, so it may not stay enabled once
    // another file is listed.
    QVERIFY(!f.button("Undo_Button")->isEnabled());

    // "Speichern unter" starts at the file shown, as "Öffnen" did, and copies it.
    f.prompts.file_answers = {FileChoice{f.path("copy.dvx"), 2}};
    f.button("Speichern_Button")->click();
    // Start paths in the order of the two dialogs: the main file for opening, the newly shown file
    // for saving.
    QCOMPARE(f.prompts.starts, std::vector<std::string>({f.path("main.dvx"), f.path("other.dvx")}));
    QCOMPARE(f.read(f.path("copy.dvx")), crlf({"<record>", "Anders", "</record>"}));
    // After saving under another name the window goes on with the copy.
    QCOMPARE(w.findChild<QLineEdit*>("Anzeige")->text().toStdString(), f.path("copy.dvx"));
  }

  void undo_is_refused_after_another_programs_change() {
    ListFixture f;
    f.open();
    f.select(1);
    f.button("Löschen_Button")->click();
    const std::string main = f.path("main.dvx");
    // A cron job adds a record: the file's last rewrite is the cron job's now.
    QCOMPARE(test::run_cli({"add", "--home", f.dir.path(), "--file", QString::fromStdString(main), "--kind",
                            "always", "--text", "Vom Cron"}),
             0);
    const std::string after_cron = f.read(main);
    QVERIFY(after_cron.find("Vom Cron") != std::string::npos);

    f.prompts.messages.clear();
    f.button("Undo_Button")->click();
    QCOMPARE(f.read(main), after_cron);
    QCOMPARE(f.prompts.texts(),
             std::vector<std::string>{"Ein anderes Programm hat die Datei seit dieser Änderung "
                                      "geändert; Rückgängig stellt nichts wieder her:\n" +
                                      main});
    QVERIFY(!f.button("Undo_Button")->isEnabled());
    QVERIFY(f.column(1).contains("Vom Cron"));
    QVERIFY(!f.column(1).contains("Termin A"));

    // The command line's undo takes back the last rewrite, whoever made it.
    QCOMPARE(test::run_cli({"undo", "--home", f.dir.path(), "--file", QString::fromStdString(main)}), 0);
    QVERIFY(f.read(main).find("Vom Cron") == std::string::npos);
  }

  void a_message_box_about_the_file_keeps_no_other_program_waiting() {
    ListFixture f;
    // The window's own message boxes, as on the desktop.
    MessagePrompts boxes;
    Engine engine{f.settings, boxes};
    engine.reference_date = f.engine.reference_date;
    engine.group_list = f.engine.group_list;
    engine.data_files = f.engine.data_files;
    RecordListWindow window(
        RecordListParts{engine, f.registry, f.clock, f.dir.path().toStdString(),
                        [](QWidget*, const std::string&, int) { return std::optional<std::string>(); }});
    window.show();
    const std::string changed = crlf({"<record>", "<active=always>", "Vom Cron", "</record>"}) + kMain;
    f.write("main.dvx", changed);
    // While "Die Datei wurde inzwischen geändert" waits for OK, a cron job adds a record.
    QString shown;
    int cron_exit = -2;
    f.closer.actions["MessageBox"] = [&](QWidget* w) {
      auto* box = static_cast<QMessageBox*>(w);
      shown = box->text();
      cron_exit = test::run_cli({"add", "--kind", "always", "--text", "Noch ein Cron", "--file",
                                 QString::fromStdString(f.path("main.dvx")), "--home", f.dir.path()});
      box->button(QMessageBox::Ok)->click();
    };
    auto* table = window.findChild<QTableView*>("Tabelle");
    table->setCurrentIndex(table->model()->index(1, 2));
    window.findChild<QPushButton*>("Löschen_Button")->click();
    QCOMPARE(f.closer.seen, QStringList{"MessageBox"});
    QCOMPARE(shown, QString::fromStdString("Die Datei wurde inzwischen geändert:\n" + f.path("main.dvx")));
    QCOMPARE(cron_exit, 0);
    const std::string now = f.read(f.path("main.dvx"));
    QVERIFY(now.starts_with(changed));
    QVERIFY(now.find("Noch ein Cron") != std::string::npos);
  }

  // The list remembers records by their place in the file. The row for "Termin A" stands for
  // record 2, but after the insertion record 2 is Anna, so deleting by number alone would remove
  // the wrong one.
  void a_delete_is_refused_when_the_file_changed_underneath() {
    ListFixture f;
    f.open();
    // A cron job adds a record in front while the list is open: row 2 is another record now.
    const std::string changed = crlf({"<record>", "<active=always>", "Vom Cron", "</record>"}) + kMain;
    f.write("main.dvx", changed);
    f.select(1);
    f.button("Löschen_Button")->click();
    QCOMPARE(f.read(f.path("main.dvx")), changed);
    QCOMPARE(f.prompts.texts(),
             std::vector<std::string>{"Die Datei wurde inzwischen geändert:\n" + f.path("main.dvx")});
    QVERIFY(!f.button("Undo_Button")->isEnabled());
    // The refusal also reloads the list: the four known records and the added one.
    QCOMPARE(f.rows(), 5);
    QVERIFY(f.column(1).contains("Vom Cron"));
    // The list shows the file as it is now, so the next delete removes the row chosen.
    f.prompts.messages.clear();
    // Found by its text, since the added record has moved it down one row.
    f.select(f.column(1).indexOf("Termin A"));
    f.button("Löschen_Button")->click();
    QVERIFY(f.prompts.messages.empty());
    QVERIFY(f.read(f.path("main.dvx")).find("Termin A") == std::string::npos);
    QVERIFY(f.read(f.path("main.dvx")).find("Vom Cron") != std::string::npos);
  }

  // Each action is tried on a protected file in turn. After every failure the bytes, the rows and
  // the file name shown must be unchanged, because the next step starts from that state.
  void failed_writes_leave_the_file_and_the_window_on_it() {
    ListFixture f;
    RecordListWindow& w = f.open();
    const auto shown = [&] { return w.findChild<QLineEdit*>("Anzeige")->text().toStdString(); };
    const std::string main = f.path("main.dvx");
    // Takes away or gives back the owner's write permission on the main file.
    const auto protect = [&](bool on) {
      QFile::setPermissions(QString::fromStdString(main),
                            on ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
    };
    // Looks only at the newest message, so each check has to follow directly after the action that
    // raised it.
    const auto last_message_has = [&](const std::string& part) {
      return !f.prompts.messages.empty() && f.prompts.messages.back().text.find(part) != std::string::npos;
    };

    protect(true);
    f.select(1);
    f.button("Löschen_Button")->click();
    QVERIFY(last_message_has("schreibgeschützt"));
    QCOMPARE(f.read(main), kMain);
    QCOMPARE(f.rows(), 4);
    QVERIFY(!f.button("Undo_Button")->isEnabled());

    protect(false);
    f.button("Löschen_Button")->click();
    // Keeps the content after this first successful delete; all later failures are compared with
    // it and not with kMain.
    const std::string deleted = f.read(main);
    QVERIFY(deleted != kMain);
    protect(true);
    f.button("Undo_Button")->click();
    QVERIFY(last_message_has("schreibgeschützt"));
    QCOMPARE(f.read(main), deleted);
    QCOMPARE(f.rows(), 3);

    // A new name that cannot be created, a copy that cannot be written, the shown file itself.
    f.prompts.file_answers = {FileChoice{f.path("fehlt/neu.dvx"), 2},
                              FileChoice{f.path("fehlt/kopie.dvx"), 2}, FileChoice{main, 2}};
    const size_t before = f.prompts.messages.size();
    f.button("Datei_wählen_Button")->click();
    f.button("Speichern_Button")->click();
    // One message for each of the two paths that failed; the last one names the copy.
    QCOMPARE(f.prompts.messages.size(), before + 2);
    QVERIFY(last_message_has(f.path("fehlt/kopie.dvx")));
    // Saving the file under its own name must not empty or damage it.
    f.button("Speichern_Button")->click();
    QCOMPARE(shown(), main);
    QCOMPARE(f.rows(), 3);
    QCOMPARE(f.read(main), deleted);

    f.button("OK_Button")->click();
    QVERIFY(last_message_has("schreibgeschützt"));
    // The window is not accepted while the main file could not be written.
    QVERIFY(w.result() != int(QDialog::Accepted));
    QCOMPARE(f.read(main), deleted);
    QCOMPARE(shown(), main);

    // Auto-delete refuses the protected file before it logs anything.
    f.button("AutoDelete")->click();
    QVERIFY(last_message_has("schreibgeschützt"));
    // Expired records are logged to deleted.dvx before they leave the main file. If that log were
    // written first and the delete then failed, the records would be in both files.
    QVERIFY(!QFile::exists(QString::fromStdString(f.path("deleted.dvx"))));
    QCOMPARE(f.read(main), deleted);
    QCOMPARE(shown(), main);
    QCOMPARE(f.rows(), 3);

    // Through all of that the window stayed on the file it shows.
    protect(false);
    f.button("Löschen_Button")->click();
    QCOMPARE(f.rows(), 2);
    QVERIFY(f.read(main) != deleted);
    // The backup follows the latest successful delete, so it now holds the three-record state and
    // no longer the original four.
    QCOMPARE(f.read(backup_path(main)), deleted);
  }

  void new_record_enables_undo_only_when_written() {
    ListFixture f;
    f.open();
    f.click_header(1);
    f.button("Neu_Button")->click();
    QCOMPARE(f.calls.size(), size_t(1));
    QCOMPARE(f.calls[0].record, 0);
    QVERIFY(!f.button("Undo_Button")->isEnabled());

    f.on_edit = [](const std::string& file, int) {
      return append_as_editor(file, {"", "<record>", "Neu", "</record>"});
    };
    f.button("Neu_Button")->click();
    QVERIFY(f.button("Undo_Button")->isEnabled());
    // File order, the new record last and current: "Löschen" removes it again.
    QCOMPARE(f.column(1), QStringList({"Anna 31", "Termin A", "Immer\nzweite Zeile", "Weihnachten", "Neu"}));
    QCOMPARE(f.current_row(), 4);
    f.button("Löschen_Button")->click();
    QCOMPARE(f.read(f.path("main.dvx")), kMain + "\r\n");
  }

  void keyboard_tab_order_and_delete() {
    ListFixture f;
    RecordListWindow& w = f.open();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w, 5000));
    // Tab from the filter goes to the grid, then to the buttons below it.
    auto* filter = w.findChild<QLineEdit*>("Filter");
    filter->setFocus();
    QStringList reached;
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      // The grid's frozen first column belongs to the grid.
      while (focus && focus->objectName().isEmpty()) focus = focus->parentWidget();
      reached << (focus ? focus->objectName() : QString());
    }
    QCOMPARE(reached, QStringList({"Tabelle", "Neu_Button", "Löschen_Button"}));

    // Delete in the grid deletes the current record, as the button does.
    f.table()->setFocus();
    f.select(1);
    QTest::keyClick(f.table(), Qt::Key_Delete);
    QCOMPARE(f.rows(), 3);
    QVERIFY(f.read(f.path("main.dvx")).find("Termin A") == std::string::npos);
    QVERIFY(f.button("Undo_Button")->isEnabled());
    // In the filter Delete edits the text.
    filter->setText("xy");
    filter->setFocus();
    filter->setCursorPosition(0);
    QTest::keyClick(filter, Qt::Key_Delete);
    QCOMPARE(filter->text(), QString("y"));
    QCOMPARE(f.rows(), 0);
  }

  void filter_hides_rows_and_buttons_act_on_the_current_row() {
    ListFixture f;
    RecordListWindow& w = f.open();
    QLineEdit* filter = w.findChild<QLineEdit*>("Filter");
    // Focus moves only in the active window.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(filter->hasFocus());
    QTest::keyClicks(filter, "TERMIN");
    QCOMPARE(f.column(1), QStringList({"Termin A"}));
    filter->setText("1990");
    QCOMPARE(f.column(1), QStringList({"Weihnachten"}));
    filter->setText("geburtstage");
    QCOMPARE(f.column(1), QStringList({"Anna 31"}));
    f.button("Löschen_Button")->click();
    QCOMPARE(f.rows(), 0);
    QVERIFY(f.read(f.path("main.dvx")).find("Anna") == std::string::npos);
    filter->clear();
    QCOMPARE(f.column(1), QStringList({"Termin A", "Immer\nzweite Zeile", "Weihnachten"}));
  }

  // Links are edited in the window alone and reach the main file with OK. In the end the file must
  // hold the new link in place of the old one, with the records after it unchanged.
  void links_change_in_the_window_and_ok_writes_them() {
    ListFixture f;
    f.write("main.dvx", "<add_file=b.dvx>\r\n" + kMain);
    f.write("b.dvx", crlf({"<record>", "Aus B", "</record>"}));
    f.write("c.dvx", "");
    // Stored before the window opens, so it is read as the width of column 5.
    write_number_value(f.registry, "column5", 3000);
    RecordListWindow& w = f.open();
    auto* combo = w.findChild<QComboBox*>("DateiCombo");
    QCOMPARE(combo->currentText(), QString("b.dvx"));
    f.button("VerbDatAnzeigen")->click();
    QCOMPARE(f.column(1), QStringList({"Aus B"}));
    QCOMPARE(w.findChild<QLineEdit*>("Anzeige")->text().toStdString(), f.path("b.dvx"));
    f.button("HauptDatAnzeigen")->click();
    QCOMPARE(f.rows(), 4);

    // The first choice is the main file itself and is refused; the second is accepted. Both
    // dialogs start from the main file, since the refusal changed nothing.
    f.prompts.file_answers = {FileChoice{f.path("main.dvx"), 2}, FileChoice{f.path("c.dvx"), 2}};
    f.button("VerDatAdd")->click();
    QCOMPARE(f.prompts.texts(),
             std::vector<std::string>({"Datei kann nicht mit sich selbst verbunden werden!"}));
    f.button("VerDatAdd")->click();
    QCOMPARE(f.prompts.starts, std::vector<std::string>(2, f.path("main.dvx")));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText().toStdString(), std::string("c.dvx")); // beside the main file: relative
    // The window goes straight to the newly linked file, which is empty.
    QCOMPARE(f.rows(), 0);

    combo->setCurrentIndex(0);
    // Cancel must leave both links in the box; only the second question, answered with Ok, removes
    // one.
    f.prompts.answers = {Answer::Cancel, Answer::Ok};
    f.button("VerDatDelete")->click();
    QCOMPARE(combo->count(), 2);
    f.button("VerDatDelete")->click();
    QCOMPARE(f.prompts.messages.back().text, std::string("Verbindung mit b.dvx löschen?"));
    QCOMPARE(combo->count(), 1);

    f.table()->setColumnWidth(4, 40);
    f.button("OK_Button")->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(f.read(f.path("main.dvx")), "<add_file=c.dvx>\r\n" + kMain);
    Settings stored;
    read_column_widths(f.registry, stored);
    // Converted back from pixels: at 96 dpi, 40 pixels are 40 * 1440 / 96 = 600.
    QCOMPARE(stored.column[4], static_cast<int32_t>(std::lround(40 * 1440.0 / w.logicalDpiX())));
    QCOMPARE(stored.column[5], 3000); // left alone: no drift through pixels
  }

  // Termin A was due once, on 01.03.2001, nine days before the reference date. The yearly and
  // permanent records do not expire and stay.
  void auto_delete_moves_expired_records_of_the_named_file() {
    ListFixture f;
    RecordListWindow& w = f.open();
    f.button("AutoDelete")->click();
    QCOMPARE(f.prompts.messages.size(), size_t(1));
    QCOMPARE(f.prompts.messages[0].text, std::string(" 1 gelöschter Datensatz in Datei deleted.dvx bewegt"));
    QCOMPARE(f.prompts.messages[0].icon, Icon::Exclamation);
    QCOMPARE(f.column(1), QStringList({"Anna 31", "Immer\nzweite Zeile", "Weihnachten"}));
    QVERIFY(f.read(f.path("deleted.dvx")).find("Termin A") != std::string::npos);
    // Undo is not offered for auto-delete; the removed record can be found in deleted.dvx.
    QVERIFY(!f.button("Undo_Button")->isEnabled());

    // Auto-delete works on the file named in this box. A name that does not exist brings a message
    // and leaves the list empty.
    w.findChild<QLineEdit*>("Text1")->setText("fehlt.dvx");
    f.button("AutoDelete")->click();
    QCOMPARE(f.prompts.messages[1].text, std::string("Falscher Dateiname!"));
    QCOMPARE(f.rows(), 0);
  }

  // Timer1 must stand still while the list is open and run again once it has closed. Its state is
  // noted inside the modal window, because the dispatch call returns only after that window is
  // gone.
  void main_window_opens_the_list_with_timer1_paused() {
    test::ProgramFixture f;
    QVERIFY(f.make().start());
    MainWindow& w = f.window();
    bool running_during = true;
    QString caption;
    f.closer.actions["RecordList"] = [&](QWidget* d) {
      running_during = w.findChild<QTimer*>("Timer1")->isActive();
      caption = d->windowTitle();
      // Opening a row brings up the record editor, which the closer closes in its turn.
      QTimer::singleShot(0, d, [d] {
        static_cast<RecordListWindow*>(d)->open_row(0);
        static_cast<QDialog*>(d)->reject();
      });
    };
    w.dispatch_toolbar_key("list");
    // Both windows in the order they came up, which shows that the row led to the real editor.
    QCOMPARE(f.closer.seen, QStringList({"RecordList", "RecordEdit"}));
    QCOMPARE(caption, QString("Datensatz Liste"));
    QVERIFY(!running_during);
    QVERIFY(w.findChild<QTimer*>("Timer1")->isActive());
  }

  // OK writes the main file even while another file is listed. When that write fails, the window
  // must not slip back to the main file, or the next delete would hit a file the user is not
  // looking at.
  void a_failed_ok_leaves_the_list_on_the_file_it_shows() {
    ListFixture f;
    RecordListWindow& w = f.open();
    const std::string other = crlf({"<record>", "Anders", "</record>", "<record>", "Zweites", "</record>"});
    f.write("other.dvx", other);
    f.prompts.file_answers = {FileChoice{f.path("other.dvx"), 2}};
    f.button("Datei_wählen_Button")->click();
    QFile::setPermissions(QString::fromStdString(f.path("main.dvx")), QFile::ReadOwner);
    f.button("OK_Button")->click();
    // Writable again before the delete, so a delete that wrongly went to the main file would show
    // up as a change in it.
    QFile::setPermissions(QString::fromStdString(f.path("main.dvx")), QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(w.result() != int(QDialog::Accepted));
    QCOMPARE(w.findChild<QLineEdit*>("Anzeige")->text().toStdString(), f.path("other.dvx"));
    // "Löschen" acts on the file shown, not on the main file.
    f.select(0);
    f.button("Löschen_Button")->click();
    QCOMPARE(f.read(f.path("main.dvx")), kMain);
    QVERIFY(f.read(f.path("other.dvx")).find("Anders") == std::string::npos);
    QCOMPARE(f.column(1), QStringList({"Zweites"}));
  }

  // Esc has two stages: with a filter set it only clears the filter; without one it closes the
  // window. Closing with links that were not written asks first, and the answer decides both
  // whether the window stays and whether the file changes.
  void esc_clears_the_filter_and_closing_asks_about_unwritten_links() {
    ListFixture f;
    f.write("other.dvx", crlf({"<record>", "Anders", "</record>"}));
    RecordListWindow& w = f.open();
    auto* filter = w.findChild<QLineEdit*>("Filter");
    filter->setFocus();
    QTest::keyClicks(filter, "Termin");
    QCOMPARE(f.rows(), 1);
    QTest::keyClick(filter, Qt::Key_Escape);
    QVERIFY(filter->text().isEmpty());
    QCOMPARE(f.rows(), 4);
    QVERIFY(w.isVisible());

    const std::string link_line = "<add_file=other.dvx>";
    f.prompts.file_answers = {FileChoice{f.path("other.dvx"), 2}};
    f.button("VerDatAdd")->click();
    struct Step {
      Answer answer;
      bool open_after;
      bool written;
    } const steps[] = {{Answer::Cancel, true, false}, {Answer::Yes, false, true}};
    for (const Step& s : steps) {
      // Cleared in each step, so the count of one proves that closing asked exactly once.
      f.prompts.messages.clear();
      f.prompts.answers = {s.answer};
      w.close();
      QCOMPARE(f.prompts.messages.size(), size_t{1});
      QCOMPARE(f.prompts.messages[0].buttons, Buttons::YesNoCancel);
      QCOMPARE(w.isVisible(), s.open_after);
      QCOMPARE(f.read(f.path("main.dvx")).find(link_line) != std::string::npos, s.written);
    }

    // "Nein" closes without writing; Esc asks as the title bar does.
    f.write("main.dvx", kMain);
    // Replaces the window, so w no longer refers to anything from here on. The main file was reset
    // just before, so that the new window starts without the link written by the step above.
    RecordListWindow& again = f.open();
    f.prompts.file_answers = {FileChoice{f.path("other.dvx"), 2}};
    f.button("VerDatAdd")->click();
    f.prompts.messages.clear();
    f.prompts.answers = {Answer::No};
    // Sent to the table with no filter set, so this Esc closes the window at once.
    QTest::keyClick(f.table(), Qt::Key_Escape);
    QCOMPARE(f.prompts.messages.size(), size_t{1});
    QVERIFY(!again.isVisible());
    QCOMPARE(f.read(f.path("main.dvx")), kMain);
  }
};

} // namespace dv

// Runs the slots in declaration order under one application object; the moc output is included
// below because the test class is defined in this source file.
QTEST_MAIN(dv::RecordListTest)
#include "record_list_test.moc"
