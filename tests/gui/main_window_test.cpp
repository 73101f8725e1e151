/*
 * Drives the main window through a ProgramFixture whose clock, registry, prompts and dialogs the
 * tests control. A test first writes registry values and data files, then calls make() and
 * start(), and after that triggers actions or calls the timer ticks directly instead of waiting.
 * Results are read from captions, engine state, recorded prompts and written files. timer1_tick()
 * carries the day change, the interval refresh and the delayed quit from the tray; timer2_tick()
 * carries the automatic close. The expected texts rest on the fixture's today, Sunday 10 May 2026.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include "core/strings/string_table.hpp"
#include "gui/shell/tray_icon.hpp"
#include "gui/ui/language.hpp"
#include "gui/ui/rich_text_view.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

using test::ProgramFixture;
using test::record;
using test::test_today;

namespace {

QString display_text(MainWindow& w) { return QString::fromStdString(w.display_view()->plain_text()); }

QByteArray file_bytes(const QString& path) {
  // A file that can't be opened reads as empty, so a missing export shows up in the caller's check
  // of the contents.
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// A twip is 1/1440 inch. At 96 dpi, 6900 twips are 6900 * 96 / 1440 = 460 pixels; the result is
// rounded to the nearest pixel.
int twips_to_px(QWidget& w, double twips) {
  return static_cast<int>(std::lround(twips * w.logicalDpiX() / 1440.0));
}

} // namespace

// The slots share no fixture. Some build several, one for each start that has to be compared,
// because registry, clock and data files belong to the fixture.
class MainWindowTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private slots:
  void start_up_shows_splash_news_missed_then_main_window() {
    ProgramFixture f;
    // Without a stored version the start shows the news window. Further down the current number is
    // expected to be stored again.
    f.registry.registry_delete_value(kProgramKey, "Version");
    write_number_value(f.registry, "MissedEvents", 1);
    write_text_value(f.registry, "Date", "01.05.2026");
    // 5 May passed between the previous start and today.
    f.write_file("beispiel.dvx", record(make_date(1970, 5, 5), 0, "Vergangen <years_after_date>") +
                                     record(make_date(1990, 5, 10), 0, "Heute"));
    // An entry in closer.actions runs when a window of that object name opens; here a key press
    // ends the splash.
    f.closer.actions["Intro"] = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); };
    Program& p = f.make("");

    QVERIFY(p.start());
    QCOMPARE(f.closer.seen, QStringList({"Intro", "FirstStart", "DisplayMissed"}));
    // One value for each window seen: the main window stayed hidden until all three were through.
    QCOMPARE(f.closer.main_visible, QList<bool>({false, false, false}));
    QVERIFY(f.window().isVisible());
    QVERIFY(f.window().findChild<QTimer*>("Timer1")->isActive());
    QVERIFY(f.window().findChild<QTimer*>("Timer2")->isActive());
    QCOMPARE(read_number_value(f.registry, "Version"), std::optional<double>(current_version_number()));
    QCOMPARE(f.window().windowTitle(), QString::fromStdString(main_window_caption()));
    QVERIFY(display_text(f.window()).contains("Heute"));
    QVERIFY(f.prompts.messages.empty());

    // The next start of the same version, without "no_logo" checks and with missed events off.
    ProgramFixture again;
    again.make("no_logo");
    QVERIFY(again.program->start());
    QVERIFY(again.closer.seen.isEmpty());
  }

  void once_ends_a_second_start_the_same_day() {
    ProgramFixture f;
    // The stored day of the last start equals today, so with /once start() returns false before
    // any window opens.
    write_text_value(f.registry, "Date", "10.05.2026");
    QVERIFY(!f.make("no_logo /once").start());
    QVERIFY(!f.window().isVisible());
    QVERIFY(f.closer.seen.isEmpty());

    // The two counterparts: the switch on the first start of a day, and a second start of the day
    // without the switch. Both have to go on.
    ProgramFixture first_today;
    QVERIFY(first_today.make("no_logo /once").start());
    ProgramFixture without_once;
    write_text_value(without_once.registry, "Date", "10.05.2026");
    QVERIFY(without_once.make("no_logo").start());
  }

  void a_bare_path_or_file_switch_names_the_main_file() {
    // As a launcher's "%f" passes a file: one argument, blanks and all; a path that holds a switch's
    // name stays a path.
    ProgramFixture f;
    // The folder is called "once" and the file name holds "unload=1" and "no_events", so reading
    // switches anywhere in an argument would show up below.
    QVERIFY(QDir(f.path("once")).mkpath("Meine Daten"));
    const QString file = f.path("once/Meine Daten/unload=1 no_events.dvx");
    f.write_file("once/Meine Daten/unload=1 no_events.dvx",
                 record(make_date(1990, 5, 10), 3, "Aus der Datei"));
    // make_with() gets the switches from separate arguments, whereas make() takes one line. Only
    // this way can the blanks in the path stay part of one argument.
    for (const QString& argument : {file, "/file=" + file}) {
      ProgramFixture g;
      // With today stored as the last start, a "once" wrongly taken from the path would make
      // start() return false.
      write_text_value(g.registry, "Date", "10.05.2026");
      QVERIFY2(g.make_with(read_switches({"/no_logo", argument.toStdString()})).start(),
               qPrintable(argument));
      QCOMPARE(QString::fromStdString(g.engine().data_files[1]), file);
      QVERIFY(display_text(g.window()).contains("Aus der Datei"));
      // No unload switch was given, so the tick has to leave the program running.
      g.window().timer2_tick();
      QVERIFY(!g.window().ended());
    }
    // A launcher without a file to give leaves "%f" or "/file=": the stored main file holds.
    for (const char* argument : {"%f", "/file="}) {
      ProgramFixture g;
      QVERIFY(g.make_with(read_switches({"/no_logo", argument})).start());
      QCOMPARE(QString::fromStdString(g.engine().data_files[1]), g.path("beispiel.dvx"));
    }
  }

  void no_events_ends_when_nothing_is_due() {
    ProgramFixture f;
    // On 10 May an event of 1 August is still far off, so nothing is due and start() returns false
    // without showing the window.
    f.write_file("beispiel.dvx", record(make_date(1990, 8, 1), 3, "Fern"));
    QVERIFY(!f.make("no_logo no_events").start());
    QVERIFY(!f.window().isVisible());

    ProgramFixture due;
    // The fixture's own data file has an event today, so the same switches lead to a normal start.
    QVERIFY(due.make("no_logo no_events").start());
    QVERIFY(due.window().isVisible());

    // A later reload with nothing due ends the program as well.
    due.write_file("beispiel.dvx", "");
    due.window().reload();
    QVERIFY(due.window().ended());
  }

  void unload_counts_down_in_the_caption_and_closes() {
    ProgramFixture f;
    QVERIFY(f.make("no_logo /unload=3").start());
    // Besides the flag, the signal is counted, so that a close is known to report the end once and
    // not twice.
    QSignalSpy ended(&f.window(), &MainWindow::program_ended);
    // A tick shows the number before taking one off. With 3 the captions read 3, 2 and 1, and the
    // fourth tick closes: n seconds take n + 1 ticks.
    for (const char* left : {"3", "2", "1"}) {
      f.window().timer2_tick();
      QCOMPARE(f.window().windowTitle(),
               QString("Dorvalen - Automatisches Schliessen in %1 Sekunden").arg(left));
      QVERIFY(!f.window().ended());
    }
    f.window().timer2_tick();
    QVERIFY(f.window().ended());
    QCOMPARE(ended.count(), 1);
    // The countdown caption gives way to the normal one, and the stored width below shows that
    // closing saved the window's placement.
    QCOMPARE(f.window().windowTitle(), QString("Dorvalen - Version 1.0.0beta"));
    QVERIFY(read_int32_value(f.registry, "Width").has_value());

    // In stand-by mode the same close hides the window instead.
    ProgramFixture standby;
    write_number_value(standby.registry, "Standby", 1);
    // An unload switch without a number counts down from nothing, so the first tick already
    // closes.
    QVERIFY(standby.make("no_logo /unload=").start());
    standby.window().timer2_tick();
    QVERIFY(!standby.window().ended());
    QVERIFY(!standby.window().isVisible());

    // Without "unload" the timer stops at its first tick.
    ProgramFixture plain;
    QVERIFY(plain.make().start());
    plain.window().timer2_tick();
    QVERIFY(!plain.window().findChild<QTimer*>("Timer2")->isActive());
  }

  void midnight_reloads_once_per_tick_until_caught_up() {
    ProgramFixture f;
    write_number_value(f.registry, "Intervall", 100000); // the interval refresh stays away
    QVERIFY(f.make().start());
    MainWindow& w = f.window();
    auto* day = w.findChild<QLabel*>("Label4");
    w.timer1_tick();
    // 10 May is day 31 + 28 + 31 + 30 + 10 = 130 of 2026.
    QCOMPARE(day->text(), QString("130. Tag"));
    QVERIFY(display_text(w).startsWith("Sonntag, 10.5.2026"));

    // The computer slept three days: one reload per tick until the change day is past today.
    w.hide();
    f.clock.set(make_datetime(test_today() + 3, 0, 0, 5));
    const Date today = test_today() + 3;
    // The clock reads 13 May. The change day moves on by one a tick, to 12, 13 and 14 May, and
    // then lies past today. The reference date is right from the first tick, because it is taken
    // from the clock and not counted up.
    for (int tick = 1; tick <= 3; ++tick) {
      w.timer1_tick();
      QCOMPARE(f.engine().next_day_change, test_today() + 1 + tick);
      QCOMPARE(f.engine().reference_date, today);
      // The labels are set before the reload within a tick, so they follow one tick later.
      QCOMPARE(day->text(), QString(tick == 1 ? "130. Tag" : "133. Tag"));
    }
    QVERIFY(display_text(w).startsWith("Mittwoch, 13.5.2026"));
    // A day change reloads without bringing a hidden window back, unlike the interval refresh
    // tested below.
    QVERIFY(!w.isVisible());
    w.timer1_tick();
    // Caught up: a further tick leaves the change day at 14 May.
    QCOMPARE(f.engine().next_day_change, today + 1);
    // Weeks begin on Monday, so Sunday 10 May belongs to week 19 and Wednesday 13 May to week 20.
    QCOMPARE(w.findChild<QLabel*>("Label5")->text(), QString("20. Woche"));
    QCOMPARE(w.findChild<QLabel*>("Label6")->text(), QString("2. Quartal"));
    QVERIFY(!w.findChild<QLabel*>("Picture3")->pixmap().isNull());
  }

  void interval_refresh_shows_a_hidden_window_data() {
    QTest::addColumn<bool>("notification_area");
    QTest::newRow("with a tray") << true;
    QTest::newRow("without a tray") << false;
  }
  void interval_refresh_shows_a_hidden_window() {
    QFETCH(bool, notification_area);
    ProgramFixture f;
    f.notification_area = notification_area;
    write_number_value(f.registry, "Standby", 1);
    write_number_value(f.registry, "Intervall", 30);
    QVERIFY(f.make().start());
    MainWindow& w = f.window();
    w.findChild<QAction*>("standby")->trigger();
    QCOMPARE(w.findChild<TrayIcon*>("TaskbarForm")->is_up(), notification_area);
    // Without a notification area the window is minimised, not hidden, and the user told why.
    QCOMPARE(w.isVisible(), !notification_area);
    QCOMPARE(w.isMinimized(), !notification_area);
    QCOMPARE(f.prompts.messages.size(), notification_area ? size_t(0) : size_t(1));

    // With an interval of 30 minutes the refresh falls due at 9:30. One minute earlier the window
    // stays hidden, or minimised without a tray; at 9:30 it is shown and the next refresh is put
    // at 10:00.
    f.clock.set(make_datetime(test_today(), 9, 29));
    w.timer1_tick();
    QVERIFY(!w.isVisible() || w.isMinimized());
    f.clock.set(make_datetime(test_today(), 9, 30));
    w.timer1_tick();
    QVERIFY(w.isVisible());
    QVERIFY(!w.isMinimized());
    QCOMPARE(w.state().next_refresh.value, make_datetime(test_today(), 10, 0).value);
  }

  void without_a_tray_standby_minimises_and_the_close_button_ends() {
    ProgramFixture f;
    f.notification_area = false;
    write_number_value(f.registry, "Standby", 1);
    QVERIFY(f.make().start());
    MainWindow& w = f.window();
    auto* button = w.findChild<QPushButton*>("Command1");
    // Stand-by is switched on, yet the button reads "Ende": without a tray icon nothing could
    // bring a hidden window back, so closing ends the program.
    QCOMPARE(button->text(), QString("Ende"));

    // Said once a run, however often "Stand By" is chosen.
    for (int time = 0; time < 2; ++time) {
      w.findChild<QAction*>("standby")->trigger();
      QVERIFY(w.isMinimized());
      QVERIFY(!w.ended());
      // Restored so that the second round starts from a normal window again and its minimising is
      // really tested.
      w.showNormal();
    }
    QCOMPARE(f.prompts.messages.size(), size_t(1));
    const test::RecordedMessage& note = f.prompts.messages.front();
    QVERIFY2(QString::fromStdString(note.text).contains("keinen Infobereich"), note.text.c_str());
    QCOMPARE(note.icon, Icon::Information);

    button->click();
    QVERIFY(w.ended());
    QVERIFY(read_int32_value(f.registry, "Width").has_value());

    // The automatic close too ends the program instead of hiding it for good.
    ProgramFixture g;
    g.notification_area = false;
    write_number_value(g.registry, "Standby", 1);
    QVERIFY(g.make("no_logo /unload=").start());
    // The empty number closes at the first tick. With a notification area the same setting would
    // only hide the window.
    g.window().timer2_tick();
    QVERIFY(g.window().ended());
  }

  void standby_hides_and_the_tray_shows_or_quits() {
    ProgramFixture f;
    write_number_value(f.registry, "Standby", 1);
    QVERIFY(f.make().start());
    MainWindow& w = f.window();
    auto* button = w.findChild<QPushButton*>("Command1");
    QCOMPARE(button->text(), QString("Stand By"));
    auto* tray = w.findChild<TrayIcon*>("TaskbarForm");
    QVERIFY(tray);

    button->click();
    QVERIFY(!w.isVisible());
    QVERIFY(!w.ended());
    // The tray's entries are triggered through their actions, so the test needs no real tray icon
    // to click on.
    tray->show_action()->trigger();
    QVERIFY(w.isVisible());

    // The tray quit saves the placement and ends at the next tick, not before.
    w.findChild<QAction*>("standby")->trigger();
    QVERIFY(!w.isVisible());
    tray->quit_action()->trigger();
    QVERIFY(!w.ended());
    QVERIFY(read_int32_value(f.registry, "WindowState").has_value());
    w.timer1_tick();
    QVERIFY(w.ended());

    // "&Ende" ends even in stand-by mode; outside it the close button reads "Ende".
    ProgramFixture g;
    write_number_value(g.registry, "Standby", 1);
    QVERIFY(g.make().start());
    g.window().findChild<QAction*>("exit_programm")->trigger();
    QVERIFY(g.window().ended());
    ProgramFixture h;
    QVERIFY(h.make().start());
    QCOMPARE(h.window().findChild<QPushButton*>("Command1")->text(), QString("Ende"));
  }

  void resize_keeps_the_minimum_and_lays_out_the_panel() {
    ProgramFixture f;
    QVERIFY(f.make().start());
    MainWindow& w = f.window();
    w.resize(100, 100);
    // A smaller size is held at 6900 by 6390 twips, which is 460 by 426 pixels at 96 dpi.
    QCOMPARE(w.size(), QSize(twips_to_px(w, 6900), twips_to_px(w, 6390)));

    w.resize(twips_to_px(w, 12000), twips_to_px(w, 9000));
    // Lets pending resize and layout events run before any position is read.
    QApplication::processEvents();
    QWidget* inner = w.centralWidget();
    auto* box = w.findChild<QWidget*>("RTBox1");
    // The text box takes the inner width less 1935 twips, and the panel follows from that width:
    // the button starts 330 twips to the right of it, the frame 210 and the picture 600.
    const int box_width = inner->width() - twips_to_px(w, 1935);
    QVERIFY(std::abs(box->width() - box_width) <= 1);
    // QRect::bottom() is the last row inside the box, so + 1 gives its lower edge. The pixel of
    // tolerance here and in the neighbouring checks allows for each measure being rounded on its
    // own.
    QVERIFY(std::abs(box->geometry().bottom() + 1 - (inner->height() - twips_to_px(w, 430))) <= 1);
    QVERIFY(std::abs(w.findChild<QWidget*>("Label1")->y() - (inner->height() - twips_to_px(w, 300))) <= 1);
    QVERIFY(std::abs(w.findChild<QWidget*>("Command1")->x() - (box_width + twips_to_px(w, 330))) <= 1);
    QVERIFY(std::abs(w.findChild<QWidget*>("Frame1")->x() - (box_width + twips_to_px(w, 210))) <= 1);
    QVERIFY(std::abs(w.findChild<QWidget*>("Picture1")->x() - (box_width + twips_to_px(w, 600))) <= 1);

    // Restoring a maximised window gives the design size (the minimum height wins over 6180).
    w.setWindowState(Qt::WindowMaximized);
    // The flag follows the window's state in both directions, without a save or a close in
    // between.
    QVERIFY(f.engine().settings.was_maximised);
    w.setWindowState(Qt::WindowNoState);
    QVERIFY(!f.engine().settings.was_maximised);
    // 8430 by 6390 twips are 562 by 426 pixels at 96 dpi. The 12000 by 9000 twips set before
    // maximising are not restored.
    QCOMPARE(w.size(), QSize(twips_to_px(w, 8430), twips_to_px(w, 6390)));
  }

  void export_writes_rtf_or_plain_text_data() {
    // A typed suffix wins over the filter: ".txt" stays plain text under filter 3, and ".rtf"
    // gives RTF under filter 1. Without a suffix the filter decides, and 3 means RTF.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("rtf");
    QTest::newRow("menu, RTF filter") << "menu"
                                      << "out.rtf" << 3 << true;
    QTest::newRow("toolbar, text filter") << "toolbar"
                                          << "out.txt" << 2 << false;
    QTest::newRow("typed .txt over the RTF filter") << "call"
                                                    << "anzeige.txt" << 3 << false;
    QTest::newRow("typed .rtf over the text filter") << "call"
                                                     << "anzeige.rtf" << 1 << true;
    QTest::newRow("no suffix, RTF filter") << "call"
                                           << "anzeige" << 3 << true;
    QTest::newRow("no suffix, all files") << "call"
                                          << "anzeige" << 2 << false;
  }
  void export_writes_rtf_or_plain_text() {
    QFETCH(QString, how);
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(bool, rtf);
    ProgramFixture f;
    QVERIFY(f.make().start());
    const QString path = f.path(name);
    // The answers are used up in order, one for each file dialog. The nullopt is the cancelled
    // dialog of the last export.
    f.prompts.file_answers = {FileChoice{path.toStdString(), filter}, std::nullopt};
    // Menu entry, toolbar key and direct call have to end in the same export.
    if (how == "menu")
      f.window().findChild<QAction*>("export")->trigger();
    else if (how == "toolbar")
      f.window().dispatch_toolbar_key("export");
    else
      f.window().export_display();
    const QByteArray written = file_bytes(path);
    if (rtf) {
      QVERIFY(written.startsWith("{\\rtf"));
      QVERIFY(written.contains("Anna hat heute Geburtstag"));
    } else {
      // Plain text is written in UTF-8 and ends with one more CR LF than the display has.
      QCOMPARE(QString::fromUtf8(written), display_text(f.window()) + "\r\n");
    }
    // A cancelled export writes nothing.
    f.window().export_display();
    QCOMPARE(file_bytes(path), written);
    // The cancelled export asked for a file as well, so its unchanged result doesn't come from a
    // dialog that never opened.
    QCOMPARE(f.prompts.dialogs.size(), size_t(2));
  }

  void export_as_calendar_writes_every_occurrence() {
    ProgramFixture f;
    QVERIFY(f.make().start());
    QAction* entry = f.window().findChild<QAction*>("export_ics");
    QCOMPARE(entry->text(), QString("Als Kalender exportieren…"));
    switch_language(f.engine(), Language::English);
    QCOMPARE(entry->text(), QString("Export as calendar…"));
    // The title of the file dialog is compared in German below, so the language has to be back
    // before the entry is triggered.
    switch_language(f.engine(), Language::German);
    const QString path = f.path("kalender.ics");
    f.prompts.file_answers = {FileChoice{path.toStdString(), 1}};
    entry->trigger();
    QVERIFY(f.prompts.dialogs == std::vector<std::string>{"Als Kalender exportieren"});
    const QString written = QString::fromUtf8(file_bytes(path));
    // 10 April 2026 to 9 May 2028: two birthdays each, the lead time as the alarm.
    QCOMPARE(written.count("BEGIN:VEVENT"), 4);
    // Anna's birthday on 10 May falls into the range in 2026 and 2027. The one of 2028 comes a day
    // after its end.
    QCOMPARE(written.count("SUMMARY:Anna hat heute Geburtstag\r\n"), 2);
    QVERIFY(written.contains("CATEGORIES:Geburtstage\r\n"));
    // In iCalendar's notation -P7D is an alarm seven days before the event.
    QVERIFY(written.contains("TRIGGER:-P7D\r\n"));
  }

  void print_goes_to_a_pdf_file() {
    ProgramFixture f;
    QVERIFY(f.make().start());
    const QString whole = f.path("whole.pdf");
    const QString part = f.path("part.pdf");
    // The first answer prints the whole display. The true in the second limits the print to the
    // selection.
    f.prompts.print_answers = {PrintChoice{{}, whole.toStdString()},
                               PrintChoice{{}, part.toStdString(), true}};
    f.window().dispatch_toolbar_key("print");

    // textCursor() returns a copy, so the selection of the first eight characters takes effect
    // only when the cursor is set back into the view.
    QTextCursor cursor = f.window().display_view()->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    f.window().display_view()->setTextCursor(cursor);
    f.window().print_display();

    // The second name shows that the print dialog offers the selection once there is one.
    QCOMPARE(f.prompts.dialogs, std::vector<std::string>({"printer", "printer with selection"}));
    QVERIFY(file_bytes(whole).startsWith("%PDF"));
    QVERIFY(file_bytes(part).startsWith("%PDF"));
    // The contents of a PDF are hard to compare, so the size has to do: eight characters take less
    // room than the whole display.
    QVERIFY(file_bytes(part).size() < file_bytes(whole).size());
  }

  void days_ahead_zero_shows_only_today() {
    ProgramFixture f;
    QVERIFY(f.make().start());
    MainWindow& w = f.window();
    QVERIFY(display_text(w).contains("Ben hat bald"));

    // Sets what the next dialog is answered with. The inner function runs long after this one has
    // returned, so it holds text and button by value.
    auto answer = [&](const QString& text, const char* button) {
      f.closer.actions["GlobalActiveSet"] = [text, button](QWidget* d) {
        d->findChild<QLineEdit*>("Text1")->setText(text);
        d->findChild<QPushButton*>(button)->click();
      };
    };
    answer("0", "Command1");
    w.dispatch_toolbar_key("next");
    QVERIFY(display_text(w).contains("Anna hat heute"));
    // Ben's event lies ahead, so a range of 0 days drops it while Anna's of today stays.
    QVERIFY(!display_text(w).contains("Ben hat bald"));
    QCOMPARE(f.engine().days_ahead, int16_t(0));
    // The override serves one display only and is gone afterwards, although the number entered
    // stays in days_ahead.
    QVERIFY(!f.engine().lead_time_override);

    answer("", "Command2");
    w.dispatch_toolbar_key("next");
    QVERIFY(display_text(w).contains("Ben hat bald"));
    // The other button brings back the normal display and leaves -1, which tells it apart from an
    // entered 0.
    QCOMPARE(f.engine().days_ahead, int16_t(-1));
  }

  void open_reads_the_chosen_file_and_lists_missed_events() {
    ProgramFixture f;
    write_number_value(f.registry, "MissedEvents", 1);
    write_text_value(f.registry, "Date", "01.05.2026");
    QVERIFY(f.make().start());
    // Forgets the windows of the start, so that the list below holds only what opening the file
    // brought up.
    f.closer.seen.clear();
    f.write_file("andere.dvx",
                 record(make_date(1970, 5, 5), 0, "Vorbei") + record(make_date(1999, 5, 10), 0, "Neu"));
    f.prompts.file_answers = {FileChoice{f.path("andere.dvx").toStdString(), 2}, std::nullopt};

    f.window().dispatch_toolbar_key("open");
    QCOMPARE(f.engine().data_files[1], f.path("andere.dvx").toStdString());
    QVERIFY(display_text(f.window()).contains("Neu"));
    // The new file's record of 5 May lies between the last start on 1 May and today, so opening
    // the file lists it as missed.
    QCOMPARE(f.closer.seen, QStringList({"DisplayMissed"}));
    // The timer is stopped while a dialog is open and has to run again after it.
    QVERIFY(f.window().findChild<QTimer*>("Timer1")->isActive());

    // Cancelling changes nothing.
    f.window().file_open();
    QCOMPARE(f.engine().data_files[1], f.path("andere.dvx").toStdString());
  }

  void menus_carry_names_string_numbers_and_language() {
    ProgramFixture f;
    QVERIFY(f.make().start());
    MainWindow& w = f.window();
    for (const char* name : {"file_new",
                             "file_open",
                             "export",
                             "printRTbox",
                             "standby",
                             "exit_programm",
                             "GebEingabe",
                             "import",
                             "TermEingabe",
                             "start_editor",
                             "datensatz_eingeben",
                             "datensatzliste",
                             "convert",
                             "helpcontents",
                             "about",
                             "options",
                             "feiertage",
                             "sonntage",
                             "astronom",
                             "Kalender",
                             "monats_liste"})
      QVERIFY2(w.findChild<QAction*>(name)->isEnabled(), name);
    // This entry exists in the menu but is kept hidden, so it is left out of the list above.
    QVERIFY(!w.findChild<QAction*>("FromTill")->isVisible());
    QCOMPARE(w.findChild<QAction*>("datensätze")->text(), QString("Daten&sätze"));
    QCOMPARE(w.findChild<QAction*>("file_open")->text(), QString("&Öffnen"));

    w.apply_language(Language::English);
    QCOMPARE(w.findChild<QAction*>("file_open")->text(), QString("&Open"));
    QCOMPARE(w.findChild<QAction*>("standby")->text(), QString("&Stand By"));
    QCOMPARE(w.findChild<QLabel*>("Label2")->text(), QString("Moon:"));
    QVERIFY(w.findChild<QAction*>("feiertage")->isVisible());
    QVERIFY(w.findChild<QAction*>("sonntage")->isVisible());
    w.apply_language(Language::German);
    QVERIFY(w.findChild<QAction*>("feiertage")->isVisible());

    QStringList keys;
    // Actions without a key are passed over. The keys are those dispatch_toolbar_key() takes, such
    // as "open" or "next", and their order on the toolbar is part of the check.
    for (QAction* a : w.findChild<QToolBar*>("Toolbar2")->actions()) {
      if (a->property("Key").isValid()) keys << a->property("Key").toString();
    }
    QCOMPARE(keys, QStringList({"open", "export", "print", "geb-imp", "geb-ein", "Termin", "dat-ein", "list",
                                "feiertag", "astro", "next", "options", "help"}));
  }

  void dialogs_stop_timer1_and_a_failed_editor_asks_for_another() {
    ProgramFixture f;
    // Nothing can be started at this path, which makes start_editor() ask for another program.
    write_text_value(f.registry, "EditorFilename", "/kein/editor/hier");
    QVERIFY(f.make().start());
    MainWindow& w = f.window();
    // Starts as true, so the check below also fails if the about box never opens.
    bool running_during = true;
    f.closer.actions["FormAbout"] = [&](QWidget* d) {
      running_during = w.findChild<QTimer*>("Timer1")->isActive();
      static_cast<QDialog*>(d)->accept();
    };
    w.findChild<QAction*>("about")->trigger();
    QVERIFY(!running_during);
    QVERIFY(w.findChild<QTimer*>("Timer1")->isActive());

    // This program exits at once, so the accepted choice leaves nothing running behind the test.
    f.prompts.file_answers = {FileChoice{"/bin/true", 1}};
    w.start_editor();
    QCOMPARE(f.prompts.dialogs, std::vector<std::string>({"Editor auswählen"}));
    QCOMPARE(w.state().editor_path, std::string("/bin/true"));
  }

  void today_event_plays_the_sound() {
    ProgramFixture f;
    write_number_value(f.registry, "PlaySound", 1);
    QVERIFY(f.make().start());
    // The fixture's data file has an event today, and that sets off the sound during the start.
    QCOMPARE(f.sound.played, QStringList({f.path("standard.wav")}));
  }

  void side_panel_is_filled_before_the_window_shows() {
    ProgramFixture f;
    QVERIFY(f.make().start());
    // No timer has ticked yet.
    QCOMPARE(f.window().findChild<QLabel*>("Label4")->text(), QString("130. Tag"));
    QCOMPARE(f.window().findChild<QLabel*>("Label5")->text(), QString("19. Woche"));
    QCOMPARE(f.window().findChild<QLabel*>("Label6")->text(), QString("2. Quartal"));
    QVERIFY(!f.window().findChild<QLabel*>("Picture3")->pixmap().isNull());
  }

  void status_line_elides_in_the_middle_and_shows_all_as_tooltip() {
    ProgramFixture f;
    // Eight nested folders of 24 characters each, slash included, add 192 to the path, more than
    // the status line can show.
    const QString deep = f.path(QString("ordner_mit_langem_namen/").repeated(8));
    QDir().mkpath(deep);
    QFile::copy(f.path("beispiel.dvx"), deep + "termine.dvx");
    write_text_value(f.registry, "DataFilename", (deep + "termine.dvx").toStdString());
    QVERIFY(f.make().start());
    auto* status = f.window().findChild<QLabel*>("Label1");
    // Status line and tooltip give the path in lower case, so the expected text is lowered too.
    const QString whole = (deep + "termine.dvx").toLower();
    QCOMPARE(status->toolTip(), whole);
    // U+2026 is the ellipsis. Together with the next two checks it shows that the middle was cut
    // out and that the file name and the first characters of the path are kept.
    QVERIFY(status->text().contains(QChar(0x2026)));
    QVERIFY(status->text().endsWith("termine.dvx"));
    QVERIFY(status->text().startsWith(whole.left(4)));
    // contentsRect() leaves out frame and margins, where text would be clipped.
    QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) <= status->contentsRect().width());
  }

  void days_ahead_closed_without_ok_or_normal_changes_nothing() {
    ProgramFixture f;
    QVERIFY(f.make().start());
    MainWindow& w = f.window();
    const QString shown = display_text(w);
    QVERIFY(shown.contains("Ben hat bald"));
    // A file changed meanwhile shows that nothing was read again.
    f.write_file("beispiel.dvx", record(make_date(1990, 5, 10), 3, "Neu gelesen"));
    const std::pair<const char*, std::function<void(QWidget*)>> closings[] = {
        {"Esc in an empty field",
         [](QWidget* d) { QTest::keyClick(d->findChild<QLineEdit*>("Text1"), Qt::Key_Escape); }},
        {"the title bar's close", [](QWidget* d) { d->close(); }},
    };
    for (const auto& [name, closing] : closings) {
      // The named capture copies the function. It is needed because C++17 doesn't allow a
      // structured binding to be captured by its plain name.
      f.closer.actions["GlobalActiveSet"] = [closing = closing](QWidget* d) {
        d->findChild<QLineEdit*>("Text1")->clear();
        closing(d);
      };
      w.dispatch_toolbar_key("next");
      QVERIFY2(f.closer.seen.contains("GlobalActiveSet"), name);
      QVERIFY2(display_text(w) == shown, name);
      // The button for the normal display would leave -1, so a 0 shows that closing the dialog
      // wasn't taken for that button.
      QCOMPARE(f.engine().days_ahead, int16_t(0));
      QVERIFY(!f.engine().lead_time_override);
      QVERIFY2(!w.findChild<QLabel*>("Label1")->toolTip().startsWith("Anzeige einmalig"), name);
      // Emptied so that the next round can't pass on the dialog seen in this one.
      f.closer.seen.clear();
    }
  }

  void a_file_name_that_looks_like_markup_shows_as_it_is() {
    ProgramFixture f;
    f.write_file("<b>termine 2027<b>.dvx", record(make_date(1990, 5, 10), 3, "Anna"));
    QVERIFY(f.make_with(read_switches({"/no_logo", f.path("<b>termine 2027<b>.dvx").toStdString()})).start());
    auto* status = f.window().findChild<QLabel*>("Label1");
    // By default a QLabel guesses the format from its text and would swallow the tags of this file
    // name.
    QCOMPARE(status->textFormat(), Qt::PlainText);
    QVERIFY2(status->text().contains("<b>termine 2027<b>.dvx"), qPrintable(status->text()));
    // The tooltip shows the same characters, not a bold text.
    QTextDocument tip;
    // A tooltip has no such setting: Qt shows it as rich text if it looks like that. Reading it
    // through a text document gives the characters a user would see.
    tip.setHtml(status->toolTip());
    QVERIFY2(tip.toPlainText().contains("<b>termine 2027<b>.dvx"), qPrintable(status->toolTip()));
  }

  void days_ahead_override_shows_in_the_status_line_until_the_next_reload() {
    ProgramFixture f;
    QVERIFY(f.make().start());
    MainWindow& w = f.window();
    // Measured inside the action, because the dialog exists only while it runs.
    int dialog_width = 0;
    f.closer.actions["GlobalActiveSet"] = [&dialog_width](QWidget* d) {
      dialog_width = d->width();
      d->findChild<QLineEdit*>("Text1")->setText("5");
      d->findChild<QPushButton*>("Command1")->click();
    };
    w.dispatch_toolbar_key("next");
    auto* status = w.findChild<QLabel*>("Label1");
    QVERIFY2(status->toolTip().startsWith("Anzeige einmalig für die nächsten 5 Tage"),
             qPrintable(status->toolTip()));
    // The least width is given in terms of the window's font, the word "Tage" and six line
    // heights, so the check holds for other font sizes.
    QVERIFY(dialog_width >= w.fontMetrics().horizontalAdvance("Tage") + 6 * w.fontMetrics().height());
    // The reload drops the override. After the tick the tooltip is the bare path again, without
    // the note about the 5 days.
    w.reload();
    w.timer1_tick();
    QCOMPARE(status->toolTip(), QString::fromStdString(f.engine().data_files[1]).toLower());
  }

  void common_shortcuts() {
    ProgramFixture f;
    QVERIFY(f.make().start());
    const std::pair<const char*, QKeySequence> cases[] = {
        {"helpcontents", QKeySequence(Qt::Key_F1)},
        {"file_open", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"printRTbox", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"export", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"exit_programm", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"datensatz_eingeben", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"datensatzliste", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"options", QKeySequence(Qt::CTRL | Qt::Key_Comma)}};
    for (const auto& [name, keys] : cases) QCOMPARE(f.window().findChild<QAction*>(name)->shortcut(), keys);

    // No two commands share keys, and none takes a menu's mnemonic (Alt and a letter).
    QMap<QKeySequence, QString> taken;
    for (const QAction* action : f.window().findChildren<QAction*>()) {
      // Most entries need no shortcut, and left in, the empty ones would count as duplicates of
      // each other. Skipping them also makes sure that there is a first key to look at below.
      if (action->shortcut().isEmpty()) continue;
      QVERIFY2(!taken.contains(action->shortcut()),
               qPrintable(action->objectName() + " and " + taken.value(action->shortcut())));
      QVERIFY(!(action->shortcut()[0].keyboardModifiers() & Qt::AltModifier));
      // The name is stored with the keys so that a clash can report both commands.
      taken[action->shortcut()] = action->objectName();
    }

    // Pressed in the window, the keys open their windows.
    MainWindow& w = f.window();
    const std::pair<QKeyCombination, const char*> opened[] = {{Qt::CTRL | Qt::Key_N, "RecordEdit"},
                                                              {Qt::CTRL | Qt::Key_L, "RecordList"},
                                                              {Qt::CTRL | Qt::Key_Comma, "FormOptions"}};
    // Here the keys are really pressed. The closer records the object name of the window that
    // opens, which proves that the shortcut reaches its command.
    for (const auto& [keys, window] : opened) {
      f.closer.seen.clear();
      // Shortcuts act in the active window; a closed dialog leaves none active here.
      w.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&w, 5000));
      QTest::keyClick(&w, keys.key(), keys.keyboardModifiers());
      QCOMPARE(f.closer.seen, QStringList({window}));
    }
  }

  void large_auto_close_counts_in_plain_digits() {
    ProgramFixture f;
    QVERIFY(f.make("no_logo /unload=1234567").start());
    f.window().timer2_tick();
    // The number appears without grouping, as in 1.234.567, and without an exponent. It is also
    // too large for 16 bits, so a narrower counter would show here.
    QCOMPARE(f.window().windowTitle(), QString("Dorvalen - Automatisches Schliessen in 1234567 Sekunden"));
  }
};

} // namespace dv

QTEST_MAIN(dv::MainWindowTest)
#include "main_window_test.moc"
