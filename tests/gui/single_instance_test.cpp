/*
 * Checks that one running instance owns a socket path and that later starts hand over to it. The
 * first instance lives in the test thread and claims the path; a second claim runs in another
 * thread, returns false and reaches the first as a raise signal or, when it carries a file, as an
 * open signal.
 */
#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>
#include <future>

#include "platform/single_instance.hpp"
#include "test_locale.hpp"

namespace dv {

class SingleInstanceTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private:
  // The process id in the path keeps test runs that overlap in time off one another's socket.
  QString name_ =
      QDir::tempPath() + QString("/dorvalen-test-%1.socket").arg(QCoreApplication::applicationPid());

private slots:
  void a_second_start_raises_the_first_and_ends() {
    SingleInstance first(name_);
    QVERIFY(first.claim());
    QSignalSpy raised(&first, &SingleInstance::raise_requested);

    // The second start runs where the first cannot answer it synchronously: another thread.
    auto second = std::async(std::launch::async, [this] { return SingleInstance(name_).claim(); });
    QVERIFY(raised.wait(5000));
    // get() blocks this thread, so it must follow wait(), which runs the event loop the first
    // instance needs to answer.
    QCOMPARE(second.get(), false);
    QCOMPARE(raised.count(), 1);
  }

  void a_second_start_on_a_file_hands_the_file_over() {
    SingleInstance first(name_);
    QVERIFY(first.claim());
    QSignalSpy opened(&first, &SingleInstance::open_requested);
    QSignalSpy raised(&first, &SingleInstance::raise_requested);
    // Blanks, umlauts, a line feed and a percent sign all arrive as they were.
    const QString file = "/home/a/Meine Termine %20 für\nMärz.dvx";
    auto second = std::async(std::launch::async, [this, file] { return SingleInstance(name_).claim(file); });
    QVERIFY(opened.wait(5000));
    QCOMPARE(second.get(), false);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), file);
    QCOMPARE(raised.count(), 0);
  }

  void a_socket_left_behind_does_not_block_the_next_start() {
    {
      SingleInstance gone(name_);
      QVERIFY(gone.claim());
    }
    // A stale file where the socket was.
    QFile stale(name_);
    // Opening for writing leaves an ordinary file at the path, so the next claim has to succeed
    // although the name is taken.
    stale.open(QIODevice::WriteOnly);
    stale.close();
    SingleInstance next(name_);
    QVERIFY(next.claim());
    auto later = std::async(std::launch::async, [this] { return SingleInstance(name_).claim(); });
    QSignalSpy raised(&next, &SingleInstance::raise_requested);
    QVERIFY(raised.wait(5000));
    QCOMPARE(later.get(), false);
  }
};

} // namespace dv

QTEST_GUILESS_MAIN(dv::SingleInstanceTest)
#include "single_instance_test.moc"
