// The desktop program's notifications, against the real notification server and private session
// bus of tests/support/with_notification_daemon.sh (see tests/gui/CMakeLists.txt).
#include <QFile>
#include <QProcess>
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
