// Every window on a small screen (1024 x 600) and on a large one at scale 2 (3200 x 2000 pixels):
// each shows where the keyboard focus is, as Tab moves it, names its boxes for screen readers and
// shows its status lines as plain text;
// each fits the screen and each of its buttons lies inside it. The screen comes from the offscreen
// platform's configuration file, set by the test's command (tests/gui/screens/).
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>
#include <set>

#include "gui/shell/help_browser.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

using test::ProgramFixture;
using test::record;

namespace {

// The title bar a window manager adds above a window; the offscreen platform draws none.
constexpr int kTitleBar = 32;

bool in_scroll_area(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
    if (qobject_cast<const QScrollArea*>(w)) return true;
  return false;
}

// What does not fit of one window, as it shows each of its tab pages.
QStringList misfits(QWidget* window) {
  QStringList found;
  QApplication::processEvents();
  const QRect area = window->screen()->availableGeometry();
  const QString name = window->objectName();
  if (window->frameGeometry().width() > area.width() ||
      window->frameGeometry().height() + kTitleBar > area.height())
    found << QString("%1 is %2 x %3")
                 .arg(name)
                 .arg(window->frameGeometry().width())
                 .arg(window->frameGeometry().height());
  if (window->minimumWidth() > area.width() || window->minimumHeight() + kTitleBar > area.height())
    found << QString("%1 cannot be made smaller than %2 x %3")
                 .arg(name)
                 .arg(window->minimumWidth())
                 .arg(window->minimumHeight());
  const auto check_buttons = [&](const QString& page) {
    QApplication::processEvents();
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
      if (!b->isVisibleTo(window) || in_scroll_area(b, window)) continue;
      const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
      if (!area.contains(at) || !window->rect().contains(QRect(b->mapTo(window, QPoint(0, 0)), b->size())))
        found << QString("%1%2: button %3 \"%4\" at %5,%6 %7x%8")
                     .arg(name, page, b->objectName(), b->text())
                     .arg(at.x())
                     .arg(at.y())
                     .arg(at.width())
                     .arg(at.height());
    }
  };
  check_buttons({});
  for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
    const int shown = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      check_buttons(" page " + tabs->tabText(i));
    }
    tabs->setCurrentIndex(shown);
  }
  return found;
}

// The widgets that Tab reaches in `window` around which nothing changes when the focus leaves them.
QStringList invisible_focus(QWidget* window) {
  QStringList found;
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window, 5000)) return {window->objectName() + " never became active"};
  QWidget* first = nullptr;
  for (int step = 0; step < 60; ++step) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
      QTest::keyClick(window, Qt::Key_Tab);
      continue;
    }
    if (focus == first || focus->isWindow()) break; // round, or a window without controls
    if (!first) first = focus;
    QApplication::processEvents();
    const QRect around = QRect(focus->mapTo(window, QPoint(0, 0)), focus->size()).adjusted(-3, -3, 3, 3);
    const QImage focused = window->grab(around).toImage();
    QTest::keyClick(focus, Qt::Key_Tab);
    if (QApplication::focusWidget() == focus) break;
    QApplication::processEvents();
    if (window->grab(around).toImage() == focused)
      found << QString("%1: %2 (%3)")
                   .arg(window->objectName(), focus->objectName(), focus->metaObject()->className());
  }
  return found;
}

// The boxes of `window` that a screen reader cannot name: no label names them and they have no
// name of their own.
QStringList unnamed_boxes(QWidget* window) {
  QStringList found;
  for (QWidget* box : window->findChildren<QWidget*>()) {
    const bool input = qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box) ||
                       qobject_cast<QAbstractScrollArea*>(box) || qobject_cast<QAbstractSpinBox*>(box);
    if (!input || !box->isVisibleTo(window) || box->focusPolicy() == Qt::NoFocus ||
        box->objectName().startsWith("qt_"))
      continue; // Qt's own parts of its widgets name themselves
    if (qobject_cast<QComboBox*>(box->parentWidget()) || qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
      continue; // the box's own line edit
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(box);
    if (!item || item->text(QAccessible::Name).trimmed().isEmpty())
      found << QString("%1: %2 (%3)")
                   .arg(window->objectName(), box->objectName(), box->metaObject()->className());
  }
  return found;
}

// The status labels of `window` that would read a file's name or a record's text as markup.
QStringList markup_status_labels(QWidget* window) {
  QStringList found;
  for (const QLabel* label : window->findChildren<QLabel*>())
    if ((label->objectName() == "Statuslabel" ||
         (window->objectName() == "Form1" && label->objectName() == "Label1")) &&
        label->textFormat() != Qt::PlainText)
      found << window->objectName() + ": " + label->objectName() + " is not plain text";
  return found;
}

} // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private slots:
  void the_screen_is_one_of_the_two() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    QVERIFY2(
        pixels == QSize(1024, 600) || pixels == QSize(3200, 2000),
        qPrintable(QString("the screen has %1 x %2 pixels; the test's command sets 1024 x 600 or 3200 x 2000")
                       .arg(pixels.width())
                       .arg(pixels.height())));
  }

  void every_window_fits_the_screen_and_shows_the_focus() {
    ProgramFixture f;
    // A first start after missed events, so that start-up shows all of its windows.
    f.registry.registry_delete_value(kProgramKey, "Version");
    write_number_value(f.registry, "MissedEvents", 1);
    write_text_value(f.registry, "Date", "01.05.2026");
    f.write_file("beispiel.dvx",
                 record(make_date(1970, 5, 5), 0, "Vergangen") +
                     record(make_date(1990, 5, 10), 3, "Anna hat heute Geburtstag", "Geburtstage"));
    QStringList found;
    QStringList shown;
    f.closer.inspect = [&found, &shown](QWidget* w) {
      shown << w->objectName();
      found << misfits(w);
      found << invisible_focus(w);
      found << unnamed_boxes(w);
      found << markup_status_labels(w);
    };
    std::set<QString> opened;
    // The windows that open others from inside: each once, from the window's own event loop, as the
    // closer's timer does not fire again while it runs an action.
    const auto once = [&opened](const QString& name, const std::function<void(QWidget*)>& open) {
      return [&opened, name, open](QWidget* w) {
        const auto close = [](QWidget* window) {
          if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
          else
            window->close();
        };
        if (!opened.insert(name).second) return close(w);
        QTimer::singleShot(0, w, [w, open, close] {
          open(w);
          close(w);
        });
      };
    };
    const auto click = [](const char* button) {
      return [button](QWidget* w) {
        auto* b = w->findChild<QAbstractButton*>(button);
        QVERIFY2(b, button);
        b->click();
      };
    };
    f.closer.actions["Intro"] = [](QWidget* w) { w->close(); };
    f.closer.actions["RecordList"] = once("RecordList", click("Neu_Button"));
    f.closer.actions["RecordEdit"] = once("RecordEdit", click("Command1"));
    f.closer.actions["GebForm"] = once("GebForm", click("Command1"));
    QVERIFY(f.make("").start());
    MainWindow& w = f.window();
    found << misfits(&w);
    found << invisible_focus(&w);
    found << markup_status_labels(&w);

    const QStringList skipped = {"file_open", "export",        "export_ics",   "printRTbox",
                                 "standby",   "exit_programm", "start_editor", "helpcontents"};
    for (QAction* menu : w.menuBar()->actions()) {
      for (QAction* command : menu->menu()->actions()) {
        if (command->isSeparator() || !command->isEnabled() || skipped.contains(command->objectName()))
          continue;
        f.closer.seen.clear();
        command->trigger();
        QVERIFY2(!f.closer.seen.isEmpty() || command->objectName() == "FromTill",
                 qPrintable(command->objectName() + " opened no window"));
      }
    }
    w.dispatch_toolbar_key("next");
    w.findChild<QAction*>("helpcontents")->trigger();
    auto* help = w.findChild<HelpBrowser*>();
    QVERIFY(help);
    found << misfits(help);

    for (const char* name : {"Intro", "FirstStart", "DisplayMissed", "RecordList", "RecordEdit",
                             "Datumseingabe", "FormOptions", "GlobalActiveSet", "FormAbout"})
      QVERIFY2(shown.contains(name), name);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
  }
};

} // namespace dv

QTEST_MAIN(dv::ScreenFitTest)
#include "screen_fit_test.moc"
