// Linked into every window test: a modal window that stays open fails the running test and is
// closed, so a test whose window is never closed (a button wired to the wrong action, a check that
// failed inside the code that should close it) fails within seconds instead of waiting for QtTest's
// five-minute watchdog.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kModalPatienceMs = 20000;

class ModalWatchdog : public QObject {
public:
  explicit ModalWatchdog(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::look);
    timer_.start(100);
  }

private:
  void look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != watched_) {
      watched_ = modal;
      open_for_.restart();
      return;
    }
    if (!modal || open_for_.elapsed() < kModalPatienceMs) return;
    if (QTest::currentTestFunction()) {
      const QString what =
          QString("the window \"%1\" (%2) stayed open for %3 s: nothing the test did closed it")
              .arg(modal->objectName(), modal->windowTitle())
              .arg(kModalPatienceMs / 1000);
      QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
    open_for_.restart();
  }

  QTimer timer_;
  QPointer<QWidget> watched_;
  QElapsedTimer open_for_;
};

void start_modal_watchdog() { new ModalWatchdog(QCoreApplication::instance()); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start_modal_watchdog)
