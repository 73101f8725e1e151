// A window test that is broken on purpose: the dialog's OK is wired to nothing, as when a button is
// connected to the wrong action. bounded_waits_test.sh expects it to fail quickly, naming the window.
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include "gui/program_fixture.hpp"

namespace dv {

class UnclosedWindowCheck : public QObject {
  Q_OBJECT

private slots:
  void a_dialog_whose_ok_does_nothing() {
    test::ModalCloser closer;
    closer.actions["Unclosed"] = [](QWidget* w) { w->findChild<QPushButton*>("OK")->click(); };
    QDialog dialog;
    dialog.setObjectName("Unclosed");
    dialog.setWindowTitle("Nie geschlossen");
    auto* ok = new QPushButton("OK", &dialog);
    ok->setObjectName("OK");
    dialog.exec();
    QVERIFY(closer.seen.contains("Unclosed"));
  }
};

} // namespace dv

QTEST_MAIN(dv::UnclosedWindowCheck)
#include "unclosed_window_check.moc"
