/*
 * Checks that a switch of language recaptions the main window and the dialogs already built, that
 * a start prefers the stored language to the desktop's, and that the string numbers carried by
 * controls have texts in both languages. Most tests start a ProgramFixture, then read captions by
 * object name, so a renamed control has to be renamed here too. switch_language() acts on the
 * fixture's engine and reaches the windows from there, while a dialog built later takes the
 * language from its constructor.
 */
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

#include "core/strings/string_table.hpp"
#include "gui/shell/about_box.hpp"
#include "gui/shell/date_picker.hpp"
#include "gui/shell/first_start_dialog.hpp"
#include "gui/shell/tray_icon.hpp"
#include "gui/ui/language.hpp"
#include "platform/system_locale.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

namespace {

// The name has to exist in the window: findChild() gives null for an unknown one, and these
// helpers use the result at once.
QString action_text(QWidget& w, const char* name) { return w.findChild<QAction*>(name)->text(); }
bool action_visible(QWidget& w, const char* name) { return w.findChild<QAction*>(name)->isVisible(); }
QString button_text(QWidget& w, const char* name) { return w.findChild<QAbstractButton*>(name)->text(); }

// Every control of `window` that carries a string number, with the number.
QList<QPair<QString, int>> tagged_controls(QWidget& window) {
  // The number is kept in the dynamic property "Tag". isValid() separates a control without one
  // from a tag of 0, which is collected and fails the range check later. Searching for QObject
  // rather than QWidget includes actions.
  QList<QPair<QString, int>> tagged;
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
  static void initMain() { test::use_test_locale(); }

private slots:
  void switching_recaptions_the_main_window_and_its_unnumbered_entries() {
    test::ProgramFixture f;
    QVERIFY(f.make().start());
    MainWindow& w = f.window();

    switch_language(f.engine(), Language::English);
    QCOMPARE(f.engine().language, Language::English);
    QCOMPARE(w.findChild<QMenu*>("file")->title(), QString("&File"));
    QCOMPARE(action_text(w, "file_open"), QString("&Open"));
    QCOMPARE(action_text(w, "datensatzliste"), QString("&Record list"));
    QCOMPARE(action_text(w, "options"), QString("&Options"));
    QCOMPARE(w.findChild<QLabel*>("Label2")->text(), QString("Moon:"));
    QCOMPARE(button_text(w, "Command1"), QString("End"));
    // The holiday and church-year calculations stay in the English menu.
    QVERIFY(action_visible(w, "feiertage"));
    QVERIFY(action_visible(w, "sonntage"));
    QCOMPARE(action_text(w, "feiertage"), QString("Calculate &holidays"));
    QCOMPARE(action_text(w, "sonntage"), QString("Church &Sundays"));
    // This is the lookup for Qt's own button texts. translate() falls back to the source text when
    // no translator knows it, so "Cancel" shows that no German translation is active any more.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    QCOMPARE(action_text(w, "standby"), QString("&Stand By"));
    QCOMPARE(w.findChild<QToolBar*>("Toolbar2")->actions().first()->toolTip(), QString("Open file"));

    // The way back is a case of its own: now English captions have to be replaced, not those the
    // window was built with.
    switch_language(f.engine(), Language::German);
    QCOMPARE(w.findChild<QMenu*>("file")->title(), QString("&Datei"));
    QCOMPARE(action_text(w, "file_open"), QString("&Öffnen"));
    QCOMPARE(button_text(w, "Command1"), QString("Ende"));
    QCOMPARE(action_text(w, "sonntage"), QString("Kirchliche &Sonntage berechnen"));
    QCOMPARE(w.findChild<QToolBar*>("Toolbar2")->actions().first()->toolTip(), QString("Datei öffnen"));
    QVERIFY(action_visible(w, "feiertage"));
    QVERIFY(action_visible(w, "sonntage"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
  }

  void a_start_takes_the_chosen_language_else_the_desktops() {
    struct Case {
      const char* what;
      const char* setting; // nullptr: never chosen
      Language desktop;
      Language started;
    } cases[] = {
        {"first start on a German desktop", nullptr, Language::German, Language::German},
        {"first start on an English desktop", nullptr, Language::English, Language::English},
        {"English chosen, German desktop", "en", Language::German, Language::English},
        {"German chosen, English desktop", "de", Language::English, Language::German},
    };
    for (const Case& c : cases) {
      test::ProgramFixture f;
      // Both the stored value and the desktop's language have to be set before start(), which
      // decides between them: "en" stored on a German desktop gives English.
      if (c.setting) write_text_value(f.registry, "Language", c.setting);
      f.desktop_language = c.desktop;
      QVERIFY2(f.make().start(), c.what);
      QVERIFY2(f.engine().language == c.started, c.what);
      const bool english = c.started == Language::English;
      QCOMPARE(f.window().findChild<QMenu*>("file")->title(), QString(english ? "&File" : "&Datei"));
      QCOMPARE(f.window().findChild<QToolBar*>("Toolbar2")->actions().first()->toolTip(),
               QString(english ? "Open file" : "Datei öffnen"));
    }
  }

  void a_british_desktop_starts_in_english() {
    // In the lookup of the message language these three take precedence over LANG, so they have to
    // go before LANG can decide.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
    qputenv("LANG", "en_GB.UTF-8");
    QCOMPARE(desktop_language(), Language::English);
    qputenv("LANG", "de_DE.UTF-8");
    QCOMPARE(desktop_language(), Language::German);
    // The environment belongs to the whole process, so a neutral value is left for the slots that
    // run afterwards.
    qputenv("LANG", "C");
  }

  void close_button_reads_stand_by_in_both_languages() {
    test::ProgramFixture f;
    write_number_value(f.registry, "Standby", 1);
    QVERIFY(f.make().start());
    QCOMPARE(button_text(f.window(), "Command1"), QString("Stand By"));
    switch_language(f.engine(), Language::English);
    QCOMPARE(button_text(f.window(), "Command1"), QString("Stand By"));
    // The setting is changed directly in the engine, so the test has to ask for the new caption
    // itself. It reads "End" because English is still in force.
    f.engine().settings.Standby = false;
    f.window().update_close_caption();
    QCOMPARE(button_text(f.window(), "Command1"), QString("End"));
  }

  void open_dialogs_follow_the_switch_and_new_ones_open_in_the_language() {
    test::ProgramFixture f;
    QVERIFY(f.make().start());
    const ProgramVersion version{2, 5, 5};
    // These dialogs live on the stack although they have a parent. Declared after the fixture,
    // they are destroyed before the main window, which would otherwise try to delete them as its
    // children.
    AboutBox about(f.engine().language, version, &f.window());
    DatePicker picker(f.clock.today(), f.clock, f.engine().language, &f.window());
    FirstStartDialog news("Neu", f.engine().language, version, &f.window());
    about.show();
    picker.show();
    QCOMPARE(about.windowTitle(), QString("Über Dorvalen"));
    QCOMPARE(button_text(picker, "Heute_Button"), QString("Heute"));

    switch_language(f.engine(), Language::English);
    QCOMPARE(about.windowTitle(), QString("About Dorvalen"));
    QVERIFY(about.findChild<QLabel*>("Label1")->text().startsWith("Dorvalen, written by "));
    QCOMPARE(button_text(picker, "Heute_Button"), QString("Today"));
    QCOMPARE(button_text(picker, "Command2"), QString("Cancel"));
    // A hidden window follows too, and keeps its suffix.
    QCOMPARE(news.windowTitle(), QString("New in Dorvalen2.5.5"));

    // Without a parent and built after the switch, this picker can have its language only from the
    // constructor argument.
    DatePicker later(f.clock.today(), f.clock, f.engine().language);
    QCOMPARE(button_text(later, "Heute_Button"), QString("Today"));

    switch_language(f.engine(), Language::German);
    QCOMPARE(about.windowTitle(), QString("Über Dorvalen"));
    QCOMPARE(button_text(about, "Command1"), QString("OK"));
    QCOMPARE(button_text(picker, "Command2"), QString("Abbrechen"));
    QCOMPARE(news.windowTitle(), QString("Neu in Dorvalen2.5.5"));
  }

  void every_number_a_window_uses_exists_in_both_languages() {
    test::ProgramFixture f;
    QVERIFY(f.make().start());
    const ProgramVersion version{1, 0, 0};
    // Opening the windows in German is enough, since the loop takes only their numbers and asks
    // the string table for both languages itself.
    AboutBox about(Language::German, version);
    DatePicker picker(f.clock.today(), f.clock, Language::German);
    FirstStartDialog news("", Language::German, version);
    for (QWidget* window : QList<QWidget*>{&f.window(), &about, &picker, &news}) {
      const auto tagged = tagged_controls(*window);
      // A window without any number would pass the inner loop untested, so an empty list counts as
      // a failure.
      QVERIFY2(!tagged.isEmpty(), qPrintable(window->objectName()));
      for (const auto& [control, number] : tagged) {
        const QString where = window->objectName() + "/" + control + ": " + QString::number(number);
        // Valid numbers run from 1 to kLastStringNumber. One outside that range ends the test
        // here, before string_text() is asked for it.
        QVERIFY2(number >= 1 && number <= kLastStringNumber, qPrintable(where));
        QVERIFY2(!string_text(number).empty() && !string_text(number, Language::English).empty(),
                 qPrintable(where));
      }
    }
  }
};

} // namespace dv

QTEST_MAIN(dv::LanguageTest)
#include "language_test.moc"
