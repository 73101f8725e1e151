/*
 * Checks that the interface text follows the language from German to English and back. The tests
 * start the program through a fixture, call switch_language on its engine and read captions back
 * by object name, from the main window, from open or hidden dialogs and from one built after the
 * switch. A last pass takes the string number that tagged controls carry in their Tag property and
 * looks it up for both languages. Settings a test needs go into the registry before make().
 */
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "core/strings/string_table.hpp"
#include "gui/shell/about_box.hpp"
#include "gui/shell/date_picker.hpp"
#include "gui/shell/first_start_dialog.hpp"
#include "gui/shell/tray_icon.hpp"
#include "gui/ui/language.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

namespace {

// These three helpers dereference the result of findChild directly, so the name must belong to an
// existing child of the right type.
QString action_text(QWidget& w, const char* name) { return w.findChild<QAction*>(name)->text(); }
bool action_visible(QWidget& w, const char* name) { return w.findChild<QAction*>(name)->isVisible(); }
QString button_text(QWidget& w, const char* name) { return w.findChild<QAbstractButton*>(name)->text(); }

// Every control of `window` that carries a string number, with the number.
QList<QPair<QString, int>> tagged_controls(QWidget& window) {
  QList<QPair<QString, int>> tagged;
  // findChildren returns descendants only, so the window's own number, if it has one, has to be
  // added separately.
  if (window.property("Tag").isValid()) tagged.append({window.objectName(), window.property("Tag").toInt()});
  for (QObject* child : window.findChildren<QObject*>()) {
    if (child->property("Tag").isValid())
      tagged.append({child->objectName(), child->property("Tag").toInt()});
  }
  return tagged;
}

} // namespace

class LanguageTest : public QObject {
  Q_OBJECT

public:
  // Qt Test calls this before it creates the application object, so the locale is in place before
  // the first window exists.
  static void initMain() { test::use_test_locale(); }

private slots:
  void switching_recaptions_the_main_window_and_hides_the_german_only_entries() {
    test::ProgramFixture f;
    QVERIFY(f.make().start());
    MainWindow& w = f.window();

    // The switch is given to the engine, not to the window; the checks below show that it reaches
    // menus, labels and buttons already on screen.
    switch_language(f.engine(), kEnglishOffset);
    QCOMPARE(f.engine().language_offset, kEnglishOffset);
    QCOMPARE(w.findChild<QMenu*>("file")->title(), QString("&File"));
    QCOMPARE(action_text(w, "file_open"), QString("&Open"));
    QCOMPARE(action_text(w, "datensatzliste"), QString("&Record list"));
    QCOMPARE(action_text(w, "options"), QString("&Options"));
    QCOMPARE(w.findChild<QLabel*>("Label2")->text(), QString("Moon:"));
    QCOMPARE(button_text(w, "Command1"), QString("End"));
    QVERIFY(!action_visible(w, "feiertage"));
    QVERIFY(!action_visible(w, "sonntage"));
    // With no matching translation, translate() returns its source text, so "Cancel" shows that
    // German no longer answers for Qt's own buttons.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    // Entries without a number and the tray menu stay German.
    QCOMPARE(action_text(w, "standby"), QString("&Stand By"));
    QCOMPARE(action_text(w, "sonntage"), QString("Kirchliche &Sonntage berechnen"));
    const auto* tray = w.findChild<TrayIcon*>("TaskbarForm");
    QCOMPARE(tray->show_action()->text(), QString("Dorvalen anzeigen"));
    QCOMPARE(tray->quit_action()->text(), QString("Dorvalen beenden"));

    switch_language(f.engine(), kGermanOffset);
    QCOMPARE(w.findChild<QMenu*>("file")->title(), QString("&Datei"));
    QCOMPARE(action_text(w, "file_open"), QString("&Öffnen"));
    QCOMPARE(button_text(w, "Command1"), QString("Ende"));
    QVERIFY(action_visible(w, "feiertage"));
    QVERIFY(action_visible(w, "sonntage"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
  }

  void close_button_reads_stand_by_in_both_languages() {
    test::ProgramFixture f;
    write_number_value(f.registry, "Standby", 1);
    QVERIFY(f.make().start());
    QCOMPARE(button_text(f.window(), "Command1"), QString("Stand By"));
    switch_language(f.engine(), kEnglishOffset);
    QCOMPARE(button_text(f.window(), "Command1"), QString("Stand By"));
    // The setting is changed in memory, so the caption is refreshed by hand. It becomes "End", not
    // "Ende", because the switch to English still holds.
    f.engine().settings.Standby = false;
    f.window().update_close_caption();
    QCOMPARE(button_text(f.window(), "Command1"), QString("End"));
  }

  void open_dialogs_follow_the_switch_and_new_ones_open_in_the_language() {
    test::ProgramFixture f;
    QVERIFY(f.make().start());
    const ProgramVersion version{2, 5, 5};
    AboutBox about(f.engine().language_offset, version, &f.window());
    DatePicker picker(f.clock.today(), f.clock, f.engine().language_offset, &f.window());
    // This dialog is never shown; it is here to prove that the switch also reaches hidden windows.
    FirstStartDialog news("Neu", f.engine().language_offset, version, &f.window());
    about.show();
    picker.show();
    QCOMPARE(about.windowTitle(), QString("Über Dorvalen"));
    QCOMPARE(button_text(picker, "Heute_Button"), QString("Heute"));

    switch_language(f.engine(), kEnglishOffset);
    QCOMPARE(about.windowTitle(), QString("About Dorvalen"));
    QVERIFY(about.findChild<QLabel*>("Label1")->text().startsWith("Dorvalen, written by "));
    QCOMPARE(button_text(picker, "Heute_Button"), QString("Today"));
    QCOMPARE(button_text(picker, "Command2"), QString("Cancel"));
    // A hidden window follows too, and keeps its suffix.
    QCOMPARE(news.windowTitle(), QString("New in Dorvalen2.5.5"));

    // Built after the switch and without a parent, this picker gets its language from the offset
    // passed in, not from a later recaption.
    DatePicker later(f.clock.today(), f.clock, f.engine().language_offset);
    QCOMPARE(button_text(later, "Heute_Button"), QString("Today"));

    switch_language(f.engine(), kGermanOffset);
    QCOMPARE(about.windowTitle(), QString("Über Dorvalen"));
    QCOMPARE(button_text(about, "Command1"), QString("OK"));
    QCOMPARE(button_text(picker, "Command2"), QString("Abbrechen"));
    QCOMPARE(news.windowTitle(), QString("Neu in Dorvalen2.5.5"));
  }

  void every_number_a_window_uses_exists_in_both_languages() {
    test::ProgramFixture f;
    QVERIFY(f.make().start());
    const ProgramVersion version{1, 0, 0};
    AboutBox about(0, version);
    DatePicker picker(f.clock.today(), f.clock, 0);
    FirstStartDialog news("", 0, version);
    for (QWidget* window : QList<QWidget*>{&f.window(), &about, &picker, &news}) {
      const auto tagged = tagged_controls(*window);
      // Without this check a window with no tagged controls would pass, because the loop below
      // would have nothing to test.
      QVERIFY2(!tagged.isEmpty(), qPrintable(window->objectName()));
      for (const auto& [control, number] : tagged) {
        const QString where = window->objectName() + "/" + control + ": " + QString::number(number);
        QVERIFY2(number >= 1 && number <= kLastStringNumber, qPrintable(where));
        // The plain number selects one language and the number plus kEnglishOffset the other:
        // number 12 needs text at 12 and at 12 + kEnglishOffset.
        QVERIFY2(!string_text(number).empty() && !string_text(number + kEnglishOffset).empty(),
                 qPrintable(where));
      }
    }
  }
};

} // namespace dv

QTEST_MAIN(dv::LanguageTest)
#include "language_test.moc"
