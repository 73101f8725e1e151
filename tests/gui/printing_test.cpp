/*
 * Checks print choices at two levels. One test applies a PrintChoice to a QPrinter and reads it
 * back; the other prints a month list to PDF files and counts their pages. Output always goes to a
 * file in a temporary folder, so no printer is needed.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "gui/calendar/month_list_window.hpp"
#include "gui/ui/printer_setup.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

namespace {

using test::ProgramFixture;

// The number of pages of a PDF file Qt wrote.
int pdf_pages(const QString& path) {
  // A file that cannot be opened gives -1, which no page check accepts.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  // The word boundary keeps "/Type /Pages", the node that groups pages, out of the count. Latin-1
  // turns every byte into one character, so binary parts of the file do no harm to the search.
  static const QRegularExpression page(R"(/Type\s*/Page\b)");
  return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

} // namespace

// Every choice of the print dialog reaches the printer that prints.
class PrintingTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private slots:
  // Duplex is left out: a PDF file has no sides.
  void the_dialogs_choices_set_up_the_printer() {
    QTemporaryDir dir;
    const std::string pdf = dir.filePath("aus.pdf").toStdString();
    // The second sample, `letter`, leaves copies, orientation and page range at their defaults, so
    // those have to survive the round trip as well.
    PrintChoice a5_landscape{{}, pdf, false, 2};
    a5_landscape.paper_width_mm = 148;
    a5_landscape.paper_height_mm = 210;
    a5_landscape.landscape = true;
    a5_landscape.first_page = 2;
    a5_landscape.last_page = 3;
    PrintChoice letter{{}, pdf};
    letter.paper_width_mm = 215.9;
    letter.paper_height_mm = 279.4;
    for (const PrintChoice& choice : {a5_landscape, letter}) {
      QPrinter printer(QPrinter::HighResolution);
      set_up_printer(printer, choice);
      const PrintChoice taken = print_choice_of(printer);
      QCOMPARE(taken.output_file, choice.output_file);
      QCOMPARE(taken.copies, choice.copies);
      // Compared in tenths of a millimetre, 215.9 as 2159, because converting between units can
      // change the last digits.
      QCOMPARE(qRound(taken.paper_width_mm * 10), qRound(choice.paper_width_mm * 10));
      QCOMPARE(qRound(taken.paper_height_mm * 10), qRound(choice.paper_height_mm * 10));
      QCOMPARE(taken.landscape, choice.landscape);
      QCOMPARE(taken.first_page, choice.first_page);
      QCOMPARE(taken.last_page, choice.last_page);
    }
  }

  void the_month_list_prints_the_chosen_pages() {
    ProgramFixture f;
    std::string records;
    for (int i = 1; i <= 30; ++i)
      records += test::record(make_date(1950 + i, 5, 20), 0, "Gast " + std::to_string(i));
    f.write_file("beispiel.dvx", records);
    QVERIFY(f.make().start());
    MonthListWindow window(f.engine(), f.registry, f.clock);
    window.findChild<QLineEdit*>("Text3")->setText("40");
    const QString all = f.path("alle.pdf"), some = f.path("teil.pdf");
    PrintChoice pages{{}, some.toStdString()};
    pages.first_page = 2;
    pages.last_page = 3;
    // Used up in click order: the first click prints everything, the second pages 2 to 3.
    f.prompts.print_answers = {PrintChoice{{}, all.toStdString()}, pages};
    window.findChild<QPushButton*>("printButton")->click();
    window.findChild<QPushButton*>("printButton")->click();
    // The full list needs at least three pages, or the range 2 to 3 could not yield two.
    QVERIFY(pdf_pages(all) >= 3);
    QCOMPARE(pdf_pages(some), 2);
  }
};

} // namespace dv

QTEST_MAIN(dv::PrintingTest)
#include "printing_test.moc"
