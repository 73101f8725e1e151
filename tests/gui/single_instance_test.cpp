/*
 * Plays several program starts inside one process: a first SingleInstance claims a socket name,
 * and a second one claims from a std::async thread while this thread's event loop answers it. What
 * claim() returns, true for a start that goes on and false for one that handed over, is compared
 * with the signals the spies counted. Two tests steer default_name() through environment
 * variables, which stay changed until the process ends.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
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
  // The process id keeps two test runs on one machine off each other's socket.
  QString name_ =
      QDir::tempPath() + QString("/dorvalen-test-%1.socket").arg(QCoreApplication::applicationPid());

private slots:
  void a_second_start_raises_the_first_and_ends() {
    SingleInstance first(name_);
    QVERIFY(first.claim());
    QSignalSpy raised(&first, &SingleInstance::raise_requested);

    // The second start runs where the first cannot answer it synchronously: another thread.
    auto second = std::async(std::launch::async, [this] { return SingleInstance(name_).claim(); });
    // wait() has to come before get(): it runs the event loop in which the first answers, while
    // get() blocks this thread without handling events.
    QVERIFY(raised.wait(5000));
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
    // A start with a file arrives as open_requested alone, with no raise on top.
    QCOMPARE(raised.count(), 0);
  }

  void only_a_start_with_the_same_folders_hands_over() {
    QTemporaryDir place;
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CACHE_HOME", place.filePath("cache").toUtf8());
    qputenv("XDG_CONFIG_HOME", place.filePath("config").toUtf8());
    const auto start_in = [&place](const QString& home, const QString& config) {
      qputenv("DORVALEN_HOME", place.filePath(home).toUtf8());
      qputenv("XDG_CONFIG_HOME", place.filePath(config).toUtf8());
      return SingleInstance::default_name();
    };
    const QString name = start_in("a", "config");
    // Without a runtime folder the socket lives in a private folder under the cache folder.
    QCOMPARE(QFileInfo(name).absolutePath(), place.filePath("cache/dorvalen/instance"));
    // The mask 0x0077 covers the group and other bits of QFileDevice::Permissions, so nobody but
    // the owner may have rights on the folder.
    QCOMPARE(QFileInfo(QFileInfo(name).absolutePath()).permissions() & 0x0077, QFileDevice::Permissions{});
    SingleInstance first(name);
    QVERIFY(first.claim());
    QSignalSpy raised(&first, &SingleInstance::raise_requested);

    struct Case {
      const char* what;
      QString home, config;
      bool hands_over;
    } cases[] = {
        {"another data folder", "b", "config", false},
        {"another settings folder", "a", "config2", false},
        {"the same folders", "a", "config", true},
        {"the same data folder written otherwise", "a/", "config/../config", true},
    };
    for (const Case& c : cases) {
      const QString other = start_in(c.home, c.config);
      QCOMPARE(other == name, c.hands_over);
      const int before = raised.count();
      auto second = std::async(std::launch::async, [other] { return SingleInstance(other).claim(); });
      if (c.hands_over) QVERIFY2(raised.wait(5000), c.what);
      // A start with other folders gets a socket of its own and goes on as a first, so claim() is
      // true exactly where nothing is handed over.
      QVERIFY2(second.get() == !c.hands_over, c.what);
      // Delivers a raise that is still queued, so that an unwanted one is counted too.
      QCoreApplication::processEvents();
      QVERIFY2(raised.count() == before + (c.hands_over ? 1 : 0), c.what);
    }
  }

  void a_private_runtime_folder_holds_the_socket() {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QCOMPARE(QFileInfo(SingleInstance::default_name()).absolutePath(), runtime.path());
  }

  void a_socket_left_behind_does_not_block_the_next_start() {
    {
      SingleInstance gone(name_);
      QVERIFY(gone.claim());
    }
    // A stale file where the socket was.
    QFile stale(name_);
    stale.open(QIODevice::WriteOnly);
    stale.close();
    SingleInstance next(name_);
    QVERIFY(next.claim());
    auto later = std::async(std::launch::async, [this] { return SingleInstance(name_).claim(); });
    // The spy may come after the second start has begun, as its request is handled only when
    // wait() runs the event loop.
    QSignalSpy raised(&next, &SingleInstance::raise_requested);
    QVERIFY(raised.wait(5000));
    QCOMPARE(later.get(), false);
  }
};

} // namespace dv

QTEST_GUILESS_MAIN(dv::SingleInstanceTest)
#include "single_instance_test.moc"
