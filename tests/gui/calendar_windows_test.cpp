/*
 * Drives the calendar, month list, astronomy and holiday windows through their child widgets and
 * compares texts, fonts and stored values with fixed expectations. Most tests start a program on
 * prepared records, with the date standing at 10 May 2026, and build the window directly on its
 * engine and clock. Messages, printer and font choices go through f.prompts, which records what
 * was shown and hands out answers queued beforehand, so answers have to be set before the click.
 * Windows opened modally from the main window are closed by actions registered in f.closer.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "core/settings/window_values.hpp"
#include "gui/astro/astronomy_dialog.hpp"
#include "gui/astro/year_list_window.hpp"
#include "gui/calendar/month_list_window.hpp"
#include "gui/calendar/overview_calendar.hpp"
#include "gui/ui/rich_text_view.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

using test::ProgramFixture;
using test::record;

namespace {

// Ends the test program through qFatal when the child is missing, so the result can be used
// without a null check.
template <typename T> T* child(QWidget& w, const QString& name) {
  T* c = w.findChild<T*>(name);
  if (!c) qFatal("no child %s", qPrintable(name));
  return c;
}

// The index counts cells from 0, with Monday first, and not days. Day k of a month sits at the
// cell of its first day plus k - 1: in May 2026 the first is cell 4, so 10 May is cell 13.
QPushButton* day_button(QWidget& w, int i) { return child<QPushButton>(w, QString("TagFeld(%1)").arg(i)); }

QStringList list_lines(QWidget& w) {
  QStringList out;
  auto* list = child<QListWidget>(w, "List1");
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// A started program on Sunday, 10 May 2026, with a few more records in May.
struct CalendarFixture : ProgramFixture {
  // The records have to be written before make() and start(), as the windows show what the started
  // program has loaded. A test that needs other files writes them itself, before it builds the
  // window that reads them.
  CalendarFixture() {
    std::string more;
    // Twelve records share 20 May, with the years 1951 to 1962, so one day has many texts whose
    // order can be checked.
    for (int i = 1; i <= 12; ++i) more += record(make_date(1950 + i, 5, 20), 0, "Gast " + std::to_string(i));
    more += record(make_date(1971, 4, 2), 0, "April");
    write_file("beispiel.dvx", record(make_date(1990, 5, 10), 3, "Anna hat heute Geburtstag") +
                                   record(make_date(1980, 5, 14), 7, "Ben <years_after_date>") + more);
    make();
    program->start();
  }
};

} // namespace

// Where a test has both, the fixture is declared before the window. The window works on the
// fixture's engine and clock and is destroyed first this way.
class CalendarWindowsTest : public QObject {
  Q_OBJECT

public:
  // Called before the application object exists, so the locale applies from the start.
  static void initMain() { test::use_test_locale(); }

private slots:
  void overview_places_marks_and_navigates() {
    CalendarFixture f;
    OverviewCalendar calendar(f.engine(), f.clock);
    QCOMPARE(calendar.windowTitle(), QString("Übersichtskalender"));
    // 1 May 2026 is a Friday: day k on button 3 + k.
    QCOMPARE(day_button(calendar, 3)->text(), QString());
    QCOMPARE(day_button(calendar, 4)->text(), QString("1"));
    QCOMPARE(day_button(calendar, 34)->text(), QString("31"));
    // The cells after the 31st stay blank, like those before the 1st.
    QCOMPARE(day_button(calendar, 35)->text(), QString());
    QCOMPARE(child<QComboBox>(calendar, "ComboMonat")->currentText(), QString("Mai"));
    QCOMPARE(child<QLineEdit>(calendar, "TextJahr")->text(), QString("2026"));
    // 10 May has a record and is today. 9 May, in cell 12, has neither and stays plain.
    QVERIFY(day_button(calendar, 13)->font().bold() && day_button(calendar, 13)->font().italic());
    QVERIFY(!day_button(calendar, 12)->font().bold());
    QVERIFY(day_button(calendar, 13)->property("today").toBool());
    QVERIFY(!day_button(calendar, 14)->property("today").toBool());
    // A holiday shows as a tooltip on its day; 1 May needs no record for it.
    QCOMPARE(day_button(calendar, 4)->toolTip(), QString("Maifeiertag"));

    // Clicks a button and checks month, year and the cell of the first day. The calls build on
    // each other: each one moves on from the month the call before it left.
    const auto shows = [&](const char* button, const QString& month, const QString& year, int first) {
      child<QPushButton>(calendar, button)->click();
      QCOMPARE(child<QComboBox>(calendar, "ComboMonat")->currentText(), month);
      QCOMPARE(child<QLineEdit>(calendar, "TextJahr")->text(), year);
      QCOMPARE(day_button(calendar, first)->text(), QString("1"));
    };
    // 1 April 2026 is a Wednesday, so the first day is in cell 2.
    shows("MonatZurück", "April", "2026", 2);
    QVERIFY(day_button(calendar, 2 + 1)->font().bold()); // 2 April
    QVERIFY(!day_button(calendar, 2 + 9)->font().bold());
    // Cell 11 is 10 April. It has the same day number as today but lies in another month, so it
    // must not be marked.
    QVERIFY(!day_button(calendar, 11)->property("today").toBool());
    shows("JahrVor", "April", "2027", 3);
    shows("MonatVor", "Mai", "2027", 5);
    shows("JahrZurück", "Mai", "2026", 4);
    // The marks have to come back when the calendar returns to May 2026.
    QVERIFY(day_button(calendar, 13)->font().bold());
  }

  void overview_click_shows_every_text_of_the_day() {
    CalendarFixture f;
    OverviewCalendar calendar(f.engine(), f.clock);
    // Drops what was recorded so far, so the sizes below count just the messages of the clicks.
    f.prompts.messages.clear();
    day_button(calendar, 3 + 20)->click(); // 20 May: twelve records
    QCOMPARE(f.prompts.messages.size(), size_t(1));
    const auto& m = f.prompts.messages[0];
    QCOMPARE(m.title, std::string("Mittwoch, 20. Mai 2026"));
    QCOMPARE(m.icon, Icon::None);
    QStringList expected;
    for (int i = 1; i <= 12; ++i) expected << QString("Gast %1").arg(i);
    // The texts come in the order of the records, with CR LF between them and none after the last.
    QCOMPARE(QString::fromStdString(m.text), expected.join("\r\n"));

    day_button(calendar, 3 + 14)->click(); // 14 May: the age as on that day
    // On 14 May 2026 Ben turns 46. Counted on today's date, 10 May, he would still have 45 full
    // years.
    QCOMPARE(f.prompts.messages.back().text, std::string("Ben 46"));
    // Days without records and blank cells show nothing.
    for (int i : {3 + 1, 0, 40}) day_button(calendar, i)->click();
    // The count stays at two. 1 May is a holiday without a record, cell 0 lies before the month
    // and cell 40 after its end.
    QCOMPARE(f.prompts.messages.size(), size_t(2));
  }

  void month_list_lists_prints_and_stores() {
    CalendarFixture f;
    MonthListWindow window(f.engine(), f.registry, f.clock);
    QCOMPARE(window.windowTitle(), QString("Monatsliste Mai"));
    const QString text = QString::fromStdString(child<RichTextView>(window, "RTB1")->plain_text());
    // The lines are sorted by day, and records of the same day keep their order. The age is again
    // that of the listed day.
    QVERIFY(text.startsWith("10.: Anna hat heute Geburtstag\r\n14.: Ben 46\r\n20.: Gast 1\r\n"));
    QVERIFY(text.contains("20.: Gast 12\r\n"));
    child<QPushButton>(window, "MonatZurück")->click();
    QCOMPARE(window.windowTitle(), QString("Monatsliste April"));
    QCOMPARE(QString::fromStdString(child<RichTextView>(window, "RTB1")->plain_text()),
             QString("02.: April\r\n"));
    child<QPushButton>(window, "MonatVor")->click();

    // Cancelling the printer dialog prints nothing; a PDF file is printed when one is chosen.
    const QString pdf = f.path("monat.pdf");
    // No print answer is queued yet, which stands for a cancelled dialog.
    child<QPushButton>(window, "printButton")->click();
    QVERIFY(!QFileInfo::exists(pdf));
    f.prompts.print_answers = {PrintChoice{{}, pdf.toStdString()}};
    child<QPushButton>(window, "printButton")->click();
    // QFileInfo gives size 0 for a missing file, so this covers both that the PDF exists and that
    // it has content.
    QVERIFY(QFileInfo(pdf).size() > 0);
    // The folder "kein/ordner" does not exist, so the file cannot be written. The window has to
    // report that with exactly one critical message.
    f.prompts.print_answers = {PrintChoice{{}, f.path("kein/ordner/monat.pdf").toStdString()}};
    const size_t before = f.prompts.messages.size();
    child<QPushButton>(window, "printButton")->click();
    QCOMPARE(f.prompts.messages.size(), before + 1);
    QCOMPARE(f.prompts.messages.back().icon, Icon::Critical);

    // The font dialog starts at the print font; OK stores boxes and font.
    f.prompts.font_answers = {std::nullopt, FontChoice{"DejaVu Serif", 12.5}};
    // The first click takes the empty answer, a cancelled dialog, and the font stays Arial. The
    // second click takes the other font.
    child<QPushButton>(window, "FontButton")->click();
    QCOMPARE(window.print_font().name, std::string("Arial"));
    child<QPushButton>(window, "FontButton")->click();
    QCOMPARE(f.prompts.font_requests.at(0).name, std::string("Arial"));
    QCOMPARE(f.prompts.font_requests.at(0).size, 10.0);
    // The boxes accept free text: "10 mm" is stored as 10 and an empty box as 0.
    child<QLineEdit>(window, "Text1")->setText("10 mm");
    child<QLineEdit>(window, "Text2")->setText("");
    child<QLineEdit>(window, "Text3")->setText("99.5");
    // The window has to be visible first, otherwise the check that OK hides it would pass without
    // OK doing anything.
    window.show();
    child<QPushButton>(window, "OKButton")->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(read_int32_value(f.registry, "PrintLeftborder"), std::optional<int32_t>(10));
    QCOMPARE(read_int32_value(f.registry, "PrintTopborder"), std::optional<int32_t>(0));
    // 99.5 is stored as 100 and the font size 12.5 as 12, which fits rounding halves to the even
    // number.
    QCOMPARE(read_int32_value(f.registry, "PrintYSize"), std::optional<int32_t>(100));
    QCOMPARE(read_int32_value(f.registry, "PrintFontSize"), std::optional<int32_t>(12));
    QCOMPARE(read_text_value(f.registry, "PrintFontName"), std::optional<std::string>("DejaVu Serif"));
  }

  void astronomy_messages_and_emptied_results() {
    CalendarFixture f;
    // Written before the dialog is built, because the dialog reads the places from the folder it
    // is given.
    f.write_file("orte.dat", "2\r\n\"Nordkap\",25,47,0,\"O\",71,10,0,\"N\",1,300\r\n"
                             "\"Quito\",78,30,0,\"W\",0,13,0,\"S\",-5,2850\r\n");
    f.prompts.messages.clear();
    AstronomyDialog dialog(f.engine(), f.clock, f.folder());
    QCOMPARE(dialog.windowTitle(), QString("Astronomische Berechnungen"));
    QCOMPARE(child<QLabel>(dialog, "Label5")->text(), QString("Sonneaufgang:"));
    QCOMPARE(child<QLineEdit>(dialog, "Text3")->text(), QString("10.05.2026"));
    QCOMPARE(child<QLineEdit>(dialog, "Stunden_text")->text(), QString("09"));
    auto* combo = child<QComboBox>(dialog, "Combo1");
    // Two places give three entries. The first entry is not a place from the file, so Nordkap has
    // index 1 and Quito index 2.
    QCOMPARE(combo->count(), 3);
    QVERIFY(f.prompts.messages.empty());
    auto* sunrise = child<QLineEdit>(dialog, "Text4");
    // The results are there as soon as the dialog is built, without a click on the button.
    QVERIFY(!sunrise->text().isEmpty());
    QVERIFY(!child<QLineEdit>(dialog, "Text2")->text().isEmpty());

    struct Refusal {
      const char* box;
      QString typed;
      std::string message;
    };
    // Each row has one wrong input and the message it must give. 24 and 60 are the first values
    // past the end of an hour and minute box, and 31.02.2001 has the form of a date but does not
    // exist.
    const Refusal refusals[] = {{"Stunden_text", "24", "Falsche Stunden"},
                                {"Minuten_text", "60", "Falsche Minuten"},
                                {"Text3", "31.02.2001", "Falsches Datum"},
                                {"LGrad", "190", "Falscher Längengrad: nur 0° bis 180°"},
                                {"BMin", "abc", "Falscher Breitengrad: abc ist keine Zahl"}};
    for (const auto& r : refusals) {
      auto* box = child<QLineEdit>(dialog, r.box);
      // The old text is put back at the end of the round, so each refusal is tested with one wrong
      // box and all others in order.
      const QString kept = box->text();
      box->setText(r.typed);
      // Cleared after typing and before the click, so that the list compared below holds the
      // messages of the click alone.
      f.prompts.messages.clear();
      child<QPushButton>(dialog, "Command1")->click();
      QCOMPARE(f.prompts.texts(), std::vector<std::string>({r.message}));
      QCOMPARE(f.prompts.messages[0].icon, Icon::Critical);
      // A refusal empties all results, so no values of an earlier calculation stand beside the
      // wrong input.
      for (const char* result : {"Text1", "Text2", "Text4", "Text5", "Text6", "Text7", "Text12"})
        QVERIFY2(child<QLineEdit>(dialog, result)->text().isEmpty(), result);
      QVERIFY(child<QLabel>(dialog, "AstroMoonPicture")->pixmap().isNull());
      box->setText(kept);
      // Calculating again with the good value shows that the refusal did not leave the dialog
      // stuck.
      child<QPushButton>(dialog, "Command1")->click();
      QVERIFY(!sunrise->text().isEmpty());
    }

    // A place from the list fills the boxes; a polar night empties the sun and moon silently.
    f.prompts.messages.clear();
    combo->setCurrentIndex(2);
    // Setting the index from code does not make a combo box emit activated(), which stands for a
    // choice by the user. The test therefore emits it itself.
    emit combo->activated(2);
    QCOMPARE(child<QLineEdit>(dialog, "LGrad")->text(), QString("78"));
    QCOMPARE(child<QLineEdit>(dialog, "BRicht")->text(), QString("S"));
    QCOMPARE(child<QLineEdit>(dialog, "Text8")->text(), QString("-5"));
    QVERIFY(!sunrise->text().isEmpty());
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    child<QLineEdit>(dialog, "Text3")->setText("21.12.2026");
    // At 71° 10' north the sun does not rise on 21 December. The new date took effect without a
    // click on the button, and the sunrise box is empty with no message.
    QVERIFY(sunrise->text().isEmpty());
    QVERIFY(f.prompts.messages.empty());
    // A date half typed does not recalculate.
    child<QLineEdit>(dialog, "Text3")->setText("21.03.2026");
    // In March the sun rises there again, so the box is filled once more. The "2" typed next is no
    // full date and leaves that result standing.
    QVERIFY(!sunrise->text().isEmpty());
    child<QLineEdit>(dialog, "Text3")->setText("2");
    QVERIFY(!sunrise->text().isEmpty());
  }

  void astronomy_without_places_file_offers_the_location() {
    CalendarFixture f;
    f.prompts.messages.clear();
    AstronomyDialog dialog(f.engine(), f.clock, f.folder());
    // The fixture writes no orte.dat, so building the dialog gives this message. The list of
    // places still has its one entry that does not come from the file.
    QCOMPARE(f.prompts.texts(), std::vector<std::string>({"Datei orte.dat nicht vorhanden oder Fehlerhaft"}));
    QCOMPARE(child<QComboBox>(dialog, "Combo1")->count(), 1);
  }

  void holiday_list_of_a_year() {
    const std::unique_ptr<YearListWindow> window(
        YearListWindow::holidays(2001, german_names(), Language::German));
    QCOMPARE(window->windowTitle(), QString("Berechnung von Feiertagen 1901-2098"));
    QStringList lines = list_lines(*window);
    QCOMPARE(lines.size(), 28);
    QVERIFY(lines.contains("Ostersonntag: Sonntag, 15. April"));
    // 1900 is one year below the range. The hint takes the place of the whole list.
    window->year_box()->setText("1900");
    QCOMPARE(list_lines(*window), QStringList({"Berechnet werden die Jahre 1901 bis 2098"}));
    window->year_box()->setText("2001 und mehr");
    // The number at the start of the text counts and the words after it are ignored, so the list
    // is that of 2001 again.
    QCOMPARE(list_lines(*window), lines);
  }

  void church_year_list_of_a_year() {
    const std::unique_ptr<YearListWindow> window(
        YearListWindow::church_year(2008, german_names(), Language::German));
    QCOMPARE(window->windowTitle(), QString("Kirchliche Sonn- und Feiertage berechnen (evang.)"));
    QStringList lines = list_lines(*window);
    // Easter 2008 falls on 23 March, and 13 January lies ten weeks before it. It is the one Sunday
    // after Epiphany in that year, so it bears the name of the last and no numbered ones appear.
    QVERIFY(lines.contains("Letzter Sonntag nach Epiphanias: Sonntag, 13. Januar"));
    QVERIFY(!lines.filter("Sonntag nach Epiphanias: ").filter(QRegularExpression("^\\d")).size());
    window->year_box()->setText("2005");
    lines = list_lines(*window);
    QVERIFY(lines.contains("4. Advent: Sonntag, 18. Dezember"));
    // Christmas Day 2005 is itself a Sunday and the next Sunday is 1 January 2006, so the year has
    // none after Christmas to list.
    QVERIFY(lines.filter("erster Sonntag nach Weihnachten").isEmpty());
    QVERIFY(lines.contains("Sylvester: Samstag, 31. Dezember"));
    // One year below the range, one above it and a text without a number all give the same hint.
    for (const char* year : {"1900", "2099", "abc"}) {
      window->year_box()->setText(year);
      QCOMPARE(list_lines(*window), QStringList({"Berechnet werden die Jahre 1901 bis 2098"}));
    }
  }

  void both_views_show_every_repetition_unless_the_box_is_off_and_keep_the_choice() {
    ProgramFixture f;
    // Three kinds of record: a yearly one, one repeated every 7 days from 4 May 2026, and one for
    // the third Friday of each month.
    f.write_file("beispiel.dvx",
                 record(make_date(1990, 5, 10), 0, "Anna hat heute Geburtstag") +
                     "<record>\r\n<date=04.05.2026>\r\n<active=periodic>\r\n<periodic_repeat=7>\r\n"
                     "Sport <event_dddd>\r\n</record>\r\n"
                     "<record>\r\n<active=monthly>\r\n<active_day=friday>\r\n<active_week=3>\r\n"
                     "Stammtisch <event_d.m.>\r\n</record>\r\n");
    f.make();
    f.program->start();
    {
      MonthListWindow window(f.engine(), f.registry, f.clock);
      auto* box = child<QCheckBox>(window, "CheckRepeats");
      QCOMPARE(box->text(), QString("Wiederholungen anzeigen"));
      QVERIFY(box->isChecked());
      // From 4 May in steps of 7 days come the 11th, 18th and 25th. The Fridays are the 1st, 8th
      // and 15th, so the third is the 15th.
      QCOMPARE(QString::fromStdString(child<RichTextView>(window, "RTB1")->plain_text()),
               QString("04.: Sport Montag\r\n10.: Anna hat heute Geburtstag\r\n11.: Sport Montag\r\n"
                       "15.: Stammtisch 15. 5.\r\n18.: Sport Montag\r\n25.: Sport Montag\r\n"));
      box->setChecked(false);
      // Unticking the box changes the engine's settings at once, which is how the choice reaches
      // the other window.
      QVERIFY(!f.engine().settings.CalendarRepeats);
      // As before: every record on its record date's day, one without a date on today's.
      QCOMPARE(QString::fromStdString(child<RichTextView>(window, "RTB1")->plain_text()),
               QString("04.: Sport Montag\r\n10.: Anna hat heute Geburtstag\r\n10.: Stammtisch 10. 5.\r\n"));
      // Ticked again so that the overview, built on the same engine, starts with repetitions
      // shown.
      box->setChecked(true);
    }
    OverviewCalendar overview(f.engine(), f.clock);
    auto* box = child<QCheckBox>(overview, "CheckRepeats");
    QVERIFY(box->isChecked());
    // May 2026 starts on Friday: day k sits on button k + 3.
    for (const int k : {4, 11, 15, 18, 25}) QVERIFY(day_button(overview, k + 3)->font().bold());
    box->setChecked(false);
    // 11 May has nothing but a repetition and loses its mark, while 10 May keeps it through a
    // record of its own.
    QVERIFY(!day_button(overview, 11 + 3)->font().bold());
    QVERIFY(day_button(overview, 10 + 3)->font().bold());

    // Closed from the main window, the choice is kept for the next start.
    f.closer.actions["MonatsListe"] = [](QWidget* d) { static_cast<QDialog*>(d)->reject(); };
    f.window().findChild<QAction*>("monats_liste")->trigger();
    // The box is still off from the overview above. Closing the list stores the choice as 0, even
    // though the dialog was left with reject().
    QCOMPARE(read_number_value(f.registry, "CalendarRepeats"), std::optional<double>(0));
  }

  void main_window_opens_them_modally_with_timer1_paused() {
    CalendarFixture f;
    f.write_file("orte.dat", "0\r\n");
    MainWindow& w = f.window();
    // Collects the name of each window during which Timer1 stood still. A window that left the
    // timer running would be missing here and the comparison with `expected` would fail.
    QStringList paused;
    for (const char* name : {"KalenderForm", "MonatsListe", "AstroForm", "Calc1", "Calc2"}) {
      f.closer.actions[name] = [&](QWidget* d) {
        if (!w.findChild<QTimer*>("Timer1")->isActive()) paused << d->objectName();
        // The window is modal, so trigger() does not return until it is closed here.
        static_cast<QDialog*>(d)->reject();
      };
    }
    for (const char* entry : {"Kalender", "monats_liste", "astronom", "feiertage", "sonntage"})
      w.findChild<QAction*>(entry)->trigger();
    w.dispatch_toolbar_key("astro");
    w.dispatch_toolbar_key("feiertag");
    // Five windows from the menu actions, then two more from the toolbar keys, in the order they
    // were opened.
    const QStringList expected = {"KalenderForm", "MonatsListe", "AstroForm", "Calc1",
                                  "Calc2",        "AstroForm",   "Calc1"};
    QCOMPARE(f.closer.seen, expected);
    QCOMPARE(paused, expected);
    // The timer has to run again after the last window has closed.
    QVERIFY(w.findChild<QTimer*>("Timer1")->isActive());
  }
};

} // namespace dv

QTEST_MAIN(dv::CalendarWindowsTest)
#include "calendar_windows_test.moc"
