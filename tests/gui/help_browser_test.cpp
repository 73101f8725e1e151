/*
 * Opens the German help over a placed and shown main window, checks that the centres of the two
 * frames lie at most 4 pixels apart, horizontal and vertical offsets added, and that Esc hides the
 * help once it is active.
 */
#include <QtTest>

#include "gui/shell/help_browser.hpp"
#include "test_locale.hpp"

namespace dv {

class HelpBrowserTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private slots:
  void opens_over_the_window_that_asked_and_esc_closes_it() {
    QWidget main;
    main.setGeometry(200, 150, 900, 700);
    main.show();
    auto* help = new HelpBrowser(help_folder(Language::German), &main);
    help->show_contents();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QVERIFY((help->frameGeometry().center() - main.frameGeometry().center()).manhattanLength() <= 4);
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
  }
};

} // namespace dv

QTEST_MAIN(dv::HelpBrowserTest)
#include "help_browser_test.moc"
