// The desktop program's notifications, against the real notification server and private session
// bus of tests/support/with_notification_daemon.sh (see tests/gui/CMakeLists.txt).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStatusBar>
#include <QtTest>

#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

using test::ProgramFixture;
using test::record;

namespace {

// What the server has logged: "summary=", "body=", "urgency=" and "--" per notification.
QString received() {
  QFile log(qEnvironmentVariable("NOTIFICATION_LOG"));
  return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}
int received_count() { return static_cast<int>(received().count("\n--\n")); }

void run_dunstctl(const QStringList& arguments) {
  QProcess process;
  process.start("dunstctl", arguments);
  QVERIFY(process.waitForFinished());
  QCOMPARE(process.exitCode(), 0);
}

void write_records(ProgramFixture& f) {
  // 10 May: Anna's birthday today, Carl's tomorrow, Ben's in four days.
  f.write_file("beispiel.dvx",
               record(make_date(1990, 5, 10), 3, "Anna hat heute Geburtstag", "Geburtstage") +
                   record(make_date(1985, 5, 11), 3, "Carl hat morgen Geburtstag", "Geburtstage") +
                   record(make_date(1980, 5, 14), 7, "Ben hat bald Geburtstag", "Geburtstage"));
}

QWidget* shown_window(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

int lines_of(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? static_cast<int>(file.readAll().count('\n')) : 0;
}

} // namespace

class DesktopNotificationsTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private slots:
  void start_notifies_what_is_new_once_a_day() {
    const int before = received_count();
    ProgramFixture f;
    write_records(f);
    QVERIFY(f.make().start());
    QTRY_COMPARE(received_count(), before + 1);
    QVERIFY(received().endsWith("summary=Dorvalen – heute\n"
                                "body=Geburtstage:\nAnna hat heute Geburtstag\nCarl hat morgen Geburtstag\n"
                                "urgency=NORMAL\n--\n"));

    // A second start the same day tells nothing; the refresh after midnight tells what is new then.
    QVERIFY(f.make().start());
    f.clock.set(make_datetime(test::test_today() + 1, 0, 1));
    f.window().timer1_tick();
    QTRY_COMPARE(received_count(), before + 2);
    QVERIFY(received().endsWith("summary=Dorvalen – heute\nbody=Geburtstage:\nCarl hat morgen Geburtstag\n"
                                "urgency=NORMAL\n--\n"));
  }

  void a_state_that_cannot_be_written_is_told_in_the_status_bar() {
    const int before = received_count();
    ProgramFixture f;
    write_records(f);
    QVERIFY(QDir().mkpath(f.path("benachrichtigt.txt")));
    QVERIFY(f.make().start());
    QTRY_COMPARE(received_count(), before + 1);
    QTRY_VERIFY(f.window().statusBar()->currentMessage().contains("benachrichtigt.txt"));
    QVERIFY(f.window().statusBar()->isVisible());
  }

  void switched_off_tells_nothing() {
    ProgramFixture f;
    write_records(f);
    write_number_value(f.registry, "Notifications", 0);
    QVERIFY(f.make().start());
    QVERIFY(!QFile::exists(f.path("benachrichtigt.txt")));
  }

  void the_action_brings_up_the_main_window() {
    run_dunstctl({"close-all"});
    const int before = received_count();
    ProgramFixture f;
    write_records(f);
    QVERIFY(f.make().start());
    f.window().hide();
    QTRY_COMPARE(received_count(), before + 1);
    run_dunstctl({"action", "0"});
    QTRY_VERIFY(f.window().isVisible());
  }

  // Anna's birthday with the stages 14, 7, 1 and 0; a gap of four days with the Stammtisch in it;
  // Ben, without stages, comes the day after Anna.
  void the_catch_up_opens_its_window_and_erledigt_ends_the_stages() {
    run_dunstctl({"close-all"});
    const Date t = test::test_today();
    ProgramFixture f;
    f.write_file("beispiel.dvx", record(make_date(1990, 5, 24), 0,
                                        "Anna hat <days_before_event_text> Geburtstag", "Geburtstage") +
                                     record(make_date(2000, 5, 13), 0, "Stammtisch") +
                                     record(make_date(1980, 5, 25), 0, "Ben kommt"));
    write_text_value(f.registry, "ReminderStages", "Geburtstage:14,7,1,0");
    int before = received_count();
    QVERIFY(f.make().start());
    QTRY_COMPARE(received_count(), before + 1);
    QVERIFY(received().endsWith(
        "summary=Dorvalen – demnächst\nbody=Geburtstage:\nAnna hat in 14 Tagen Geburtstag\n"
        "urgency=LOW\n--\n"));

    // Five days later, after four days without a run.
    run_dunstctl({"close-all"});
    f.clock.set(make_datetime(t + 5, 9, 0));
    QVERIFY(f.make().start());
    QTRY_COMPARE(received_count(), before + 2);
    QVERIFY(received().endsWith("summary=Seit dem 11.05. verpasst: 1 Ereignis\nbody=am Mittwoch: Stammtisch\n"
                                "urgency=LOW\n--\n"));
    run_dunstctl({"action", "0"});
    QTRY_VERIFY(shown_window("CatchUpList"));
    const QList<QCheckBox*> boxes = shown_window("CatchUpList")->findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0]->text(), QString("am Mittwoch: Stammtisch"));
    boxes[0]->setChecked(true);
    QCOMPARE(lines_of(f.path("erledigt.txt")), 1);
    shown_window("CatchUpList")->close();

    // The seven-day stage, ticked from the notification's menu: its remaining stages stay silent.
    run_dunstctl({"close-all"});
    f.clock.set(make_datetime(t + 7, 9, 0));
    QVERIFY(f.make().start());
    QTRY_COMPARE(received_count(), before + 3);
    QVERIFY(received().endsWith("body=Geburtstage:\nAnna hat in 7 Tagen Geburtstag\nurgency=LOW\n--\n"));
    QFile pick(qEnvironmentVariable("NOTIFICATION_MENU_PICK"));
    QVERIFY(pick.open(QIODevice::WriteOnly));
    pick.write("Erledigt");
    pick.close();
    run_dunstctl({"context"});
    QTRY_COMPARE(lines_of(f.path("erledigt.txt")), 2);
    for (const int day : {13, 14}) {
      f.clock.set(make_datetime(t + day, 9, 0));
      QVERIFY(f.make().start());
    }
    // Nothing on the day before, and on Anna's day only Ben.
    QTRY_COMPARE(received_count(), before + 4);
    QVERIFY(received().endsWith("summary=Dorvalen – demnächst\nbody=Ben kommt\nurgency=LOW\n--\n"));
  }

  // Run on a bus without a notification server.
  void without_a_server_nothing_fails() {
    ProgramFixture f;
    write_records(f);
    QVERIFY(f.make().start());
    QVERIFY(f.window().isVisible());
    QVERIFY(f.prompts.messages.empty());
    QVERIFY(!QFile::exists(f.path("benachrichtigt.txt")));
  }
};

} // namespace dv

QTEST_MAIN(dv::DesktopNotificationsTest)
#include "desktop_notifications_test.moc"
