// What another local user can do to the single-instance socket: nothing. Runs as root, which can
// become another user in a child process; elsewhere it ends with ctest's skip code.
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "platform/single_instance.hpp"
#include "test_locale.hpp"

namespace dv {

namespace {

const uid_t kNobody = 65534;

void become_nobody() {
  if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(77);
}

sockaddr_un address_of(const QString& name) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray path = QFile::encodeName(name);
  std::memcpy(address.sun_path, path.constData(), std::min<size_t>(path.size(), sizeof address.sun_path - 1));
  return address;
}

// Waits until the other end closes (or resets) the connection; true when not one byte came first.
bool ends_without_data(int fd) {
  char byte = 0;
  pollfd wait{fd, POLLIN, 0};
  return ::poll(&wait, 1, 5000) == 1 && ::read(fd, &byte, 1) <= 0;
}

// Lets the event loop run until the child has ended; its exit code, or -1 when it did not end.
int exit_code_of(pid_t child) {
  QElapsedTimer clock;
  clock.start();
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (clock.elapsed() > 10000) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

class SingleInstanceOtherUserTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private:
  // A folder every user may enter, so that only the program's own checks stand in the way.
  QTemporaryDir open_;

private slots:
  void initTestCase() {
    if (::geteuid() != 0) {
      qWarning("not root: cannot act as another user");
      std::exit(77);
    }
    QVERIFY(open_.isValid());
    QVERIFY(::chmod(QFile::encodeName(open_.path()).constData(), 0777) == 0);
  }

  void a_request_from_another_user_is_refused() {
    const QString name = open_.filePath("first.socket");
    SingleInstance first(name);
    QVERIFY(first.claim());
    // Even where the socket file lets everyone in.
    QVERIFY(::chmod(QFile::encodeName(name).constData(), 0777) == 0);
    QSignalSpy raised(&first, &SingleInstance::raise_requested);
    for (const bool other : {false, true}) {
      const int before = raised.count();
      const pid_t child = ::fork();
      QVERIFY(child >= 0);
      if (child == 0) {
        if (other) become_nobody();
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = address_of(name);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ::_exit(3);
        if (::write(fd, "raise\n", 6) != 6) ::_exit(4);
        ::_exit(ends_without_data(fd) ? 0 : 5);
      }
      QCOMPARE(exit_code_of(child), 0); // it reached the socket, and the first closed it
      QCoreApplication::processEvents();
      QCOMPARE(raised.count(), before + (other ? 0 : 1));
    }
  }

  void a_start_hands_nothing_to_another_users_socket() {
    const QString name = open_.filePath("taken.socket");
    int ready[2];
    QVERIFY(::pipe(ready) == 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      become_nobody();
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const sockaddr_un address = address_of(name);
      if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
          ::listen(fd, 4) != 0)
        ::_exit(3);
      ::chmod(address.sun_path, 0777);
      if (::write(ready[1], "x", 1) != 1) ::_exit(4);
      pollfd wait{fd, POLLIN, 0};
      if (::poll(&wait, 1, 5000) != 1) ::_exit(6);
      const int peer = ::accept(fd, nullptr, nullptr);
      ::_exit(ends_without_data(peer) ? 0 : 5);
    }
    char byte = 0;
    QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
    SingleInstance start(name);
    QVERIFY2(start.claim("/home/a/geheim.dvx"), "this start goes on as the first");
    QCOMPARE(exit_code_of(child), 0); // connected, and got not one byte
    struct stat st {};
    QVERIFY(::lstat(QFile::encodeName(name).constData(), &st) == 0);
    QCOMPARE(st.st_uid, ::geteuid()); // the start listens there now itself
    ::close(ready[0]);
    ::close(ready[1]);
  }

  void a_fallback_folder_of_another_user_is_not_used() {
    QTemporaryDir place;
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_CACHE_HOME", place.filePath("cache").toUtf8());
    const QString planted = place.filePath("cache/dorvalen/instance");
    QVERIFY(QDir().mkpath(planted));
    QVERIFY(::chown(QFile::encodeName(planted).constData(), kNobody, kNobody) == 0);
    QCOMPARE(SingleInstance::default_name(), QString());
    // Without a private place the program starts without the guard, handing nothing over.
    SingleInstance start(SingleInstance::default_name());
    QVERIFY(start.claim("/home/a/geheim.dvx"));
    QVERIFY(QDir(planted).isEmpty());
  }
};

} // namespace dv

QTEST_GUILESS_MAIN(dv::SingleInstanceOtherUserTest)
#include "single_instance_other_user_test.moc"
