/*
 * Checks how the options dialog loads, applies and stores settings, for the most part by opening
 * it from the main window's menu. A test seeds the registry, files or autostart state of a
 * ProgramFixture, calls start(), works the controls inside with_dialog and then compares engine
 * settings, registry values and recorded prompts. Seeding comes before start() where the running
 * program is to know the values. Many controls change the running settings at once, while the
 * registry is written by OK, so Cancel can leave the two different.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QtTest>

#include "core/strings/string_table.hpp"
#include "gui/shell/options_dialog.hpp"
#include "gui/ui/rich_text_view.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

namespace {

// These are registry value names and must match the stored spelling exactly, "SupressSpace"
// included. The first test deletes them all and later checks that OK brought none back, so an
// option missing from this list is not watched there. "Language" is not in it and is checked by
// the language tests.
const char* const kOptionValues[] = {"DataFilename",
                                     "EditorFilename",
                                     "RecordColor",
                                     "BackgroundColor",
                                     "TextFilename",
                                     "SupressSpace",
                                     "Groups",
                                     "location",
                                     "latitude-degree",
                                     "latitude-minute",
                                     "latitude-second",
                                     "latitude-direction",
                                     "longitude-degree",
                                     "longitude-minute",
                                     "longitude-second",
                                     "longitude-direction",
                                     "Diff to GMT",
                                     "NN",
                                     "FontName",
                                     "FontSize",
                                     "FontItalic",
                                     "FontBold",
                                     "PlaySound",
                                     "SoundFile",
                                     "MissedEvents",
                                     "Intervall",
                                     "Standby",
                                     "Notifications",
                                     "NotifyWhen",
                                     "ReminderStages",
                                     "Feb29InCommonYears"};

// A missing control, or one of another class, ends the whole run with its name. QVERIFY is no help
// in a function that returns a value, since it expands to a plain return.
template <typename T> T* child(QWidget* dialog, const char* name) {
  T* found = dialog->findChild<T*>(name);
  if (!found) qFatal("no control %s", name);
  return found;
}

// The marker keeps a value that is absent apart from one stored as an empty string.
QString stored(Registry& registry, const char* name) {
  return QString::fromStdString(read_text_value(registry, name).value_or("<none>"));
}

// The button's caption follows the Standby setting, "Stand By" when on and "Ende" when off, which
// makes a change visible from outside the dialog.
QString close_caption(MainWindow& w) { return w.findChild<QPushButton*>("Command1")->text(); }

// Two places; Bremen is the second.
const char* const kPlaces = "2\r\n\"Aachen\",6,5,0,\"O\",50,47,0,\"N\",1,173\r\n"
                            "\"Bremen\",8,48,0,\"O\",53,5,0,\"N\",1,12\r\n";

} // namespace

class OptionsDialogTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private:
  // Runs `action` on the open options dialog, which the main window's menu entry opened.
  static void with_dialog(test::ProgramFixture& f, const std::function<void(QWidget*)>& action) {
    // The action has to be registered under the dialog's name before the trigger, because
    // trigger() comes back only after the dialog has closed. That is also why actions may capture
    // a test's locals by reference. A later call replaces the action, so one test can open the
    // dialog several times.
    f.closer.actions["FormOptions"] = action;
    f.window().findChild<QAction*>("options")->trigger();
  }

  // The places file must exist before the program starts, or the dialog would have no Bremen to
  // offer.
  static bool start(test::ProgramFixture& f) {
    f.write_file("orte.dat", kPlaces);
    return f.make().start();
  }

private slots:
  void ok_without_changes_stores_no_option_and_rewrites_the_autostart_entry() {
    test::ProgramFixture f;
    write_text_value(f.registry, "location", "Landshut");
    write_number_value(f.registry, "longitude-degree", 12);
    write_text_value(f.registry, "NN", "400");
    write_number_value(f.registry, "Intervall", 45);
    // The escape ends at the l, which is no hex digit, so the string holds the single byte F6.
    // Such a value cannot pass through a text field unchanged, and an untouched field must still
    // not count as edited.
    write_text_value(f.registry, "EditorFilename", "/opt/K\xF6ln/edit"); // written by hand, no UTF-8
    f.autostart.command = "/anywhere/dorlight /once /no_logo";
    QVERIFY(start(f));
    // Deleted after the start, when the settings are already loaded. Any of these values found
    // again later was written by OK; had they stayed, rewriting the same value would go unnoticed.
    for (const char* name : kOptionValues) f.registry.registry_delete_value(kProgramKey, name);
    // While the window is open, another program makes another file the start file.
    write_text_value(f.registry, "DataFilename", "/home/ute/neu.dvx");

    // Both start as the opposite of what is expected, so the checks fail if the action never runs.
    bool light_checked = false, light_enabled = true;
    with_dialog(f, [&](QWidget* d) {
      light_checked = child<QCheckBox>(d, "CheckLightStart")->isChecked();
      light_enabled = child<QCheckBox>(d, "CheckLightStart")->isEnabled();
      QVERIFY(child<QCheckBox>(d, "AutostartCheck")->isChecked());
      QVERIFY(child<QCheckBox>(d, "CheckStartOnce")->isChecked());
      // The field shows the stored 400 with a leading blank. That difference in form must not be
      // taken for a change, since NN has to stay unwritten.
      QCOMPARE(child<QLineEdit>(d, "Text4")->text(), QString(" 400"));
      QCOMPARE(child<QComboBox>(d, "Combo4")->currentText(), QString("Landshut"));
      child<QPushButton>(d, "OK")->click();
    });
    QVERIFY(light_checked);
    QVERIFY(!light_enabled);
    QCOMPARE(f.closer.seen, QStringList({"FormOptions"}));
    // The running program still holds the old name. Writing it back would undo the other program's
    // choice, so an untouched field must leave the registry alone.
    QCOMPARE(stored(f.registry, "DataFilename"), QString("/home/ute/neu.dvx"));
    for (const char* name : kOptionValues)
      if (std::string_view(name) != "DataFilename") QVERIFY2(stored(f.registry, name) == "<none>", name);
    QVERIFY(f.prompts.messages.empty());
    // The entry is written again, for the program itself.
    QCOMPARE(f.autostart.writes, 1);
    // The switches /once and /no_logo are carried over, while path and program name are replaced.
    QCOMPARE(QString::fromStdString(*f.autostart.command),
             QCoreApplication::applicationDirPath() + "/dorvalen /once /no_logo");
  }

  void a_setting_that_cannot_be_stored_is_told() {
    test::ProgramFixture f;
    QVERIFY(start(f));
    // Each write reports failure, and the failure text is what the user should get to read.
    class Unsaved : public MemoryRegistry {
      bool registry_write_value(const std::string&, const std::string&, const RegistryValue&) override {
        return false;
      }
      std::string save_failure_text() const override {
        return "Die Einstellungen konnten nicht gespeichert werden:\n/x/dorvalen.conf\nist ein Ordner";
      }
    } store;
    // Built by hand instead of through the menu, so that the dialog gets the failing store while
    // the rest of the program keeps the fixture's registry. It is never shown; click() works on a
    // hidden button too.
    OptionsDialog dialog(
        {f.engine(), store, f.autostart, f.sound, f.folder(), "/usr/bin", FontChoice{}, [] {}});
    // A changed field is needed here: with nothing changed, OK would store no option and nothing
    // could fail.
    child<QLineEdit>(&dialog, "Text5")->setText("30");
    child<QPushButton>(&dialog, "OK")->click();
    // The comparison takes the whole list, so the failure must be told exactly once.
    QCOMPARE(f.prompts.texts(),
             std::vector<std::string>{
                 "Die Einstellungen konnten nicht gespeichert werden:\n/x/dorvalen.conf\nist ein Ordner"});
    QCOMPARE(f.prompts.messages[0].icon, Icon::Critical);
    QCOMPARE(f.engine().settings.Intervall, 30); // for this session
  }

  void a_chosen_place_and_the_interval_are_stored_by_ok() {
    test::ProgramFixture f;
    QVERIFY(start(f));
    with_dialog(f, [&](QWidget* d) {
      auto* places = child<QComboBox>(d, "Combo4");
      // The file holds two places and the list has one more entry in front of them, which puts
      // Bremen at index 2.
      QCOMPARE(places->count(), 3);
      places->setCurrentIndex(2);
      // setCurrentIndex() does not send activated(), the signal of a user's pick, so the test
      // sends it to have the coordinate fields filled.
      emit places->activated(2);
      // Bremen's line reads 8,48,0,"O" for the longitude and 53,5,0,"N" for the latitude, so the
      // latitude degrees are 53. Its last number, 12, appears in Text4 with a leading blank.
      QCOMPARE(child<QLineEdit>(d, "BGrad")->text(), QString("53"));
      QCOMPARE(child<QLineEdit>(d, "Text4")->text(), QString(" 12"));
      child<QLineEdit>(d, "Text5")->setText("-3");
      child<QPushButton>(d, "OK")->click();
    });
    const Settings& s = f.engine().settings;
    QCOMPARE(QString::fromStdString(s.location), QString("Bremen"));
    QCOMPARE(std::tie(s.longitude_degree, s.longitude_minute, s.latitude_degree, s.latitude_minute),
             std::make_tuple(8, 48, 53, 5));
    QCOMPARE(QString::fromStdString(s.NN), QString(" 12"));
    // The typed -3 is not refused with a message as a bad coordinate is; OK turns it into 60.
    QCOMPARE(s.Intervall, 60);
    QCOMPARE(stored(f.registry, "location"), QString("Bremen"));
    QVERIFY(!f.autostart.command); // no entry asked for: none written
  }

  void the_notification_choices_show_the_settings_and_are_stored_by_ok() {
    test::ProgramFixture f;
    QVERIFY(start(f));
    with_dialog(f, [&](QWidget* d) {
      auto* box = child<QCheckBox>(d, "CheckNotifications");
      auto* when = child<QComboBox>(d, "ComboNotifyWhen");
      QVERIFY(box->isChecked());
      // With nothing stored, the box is on and the entry between the two checked below is
      // selected.
      QCOMPARE(when->currentText(), QString("am Tag des Ereignisses und am Tag davor"));
      QCOMPARE(when->itemText(0), QString("am Tag des Ereignisses"));
      QCOMPARE(when->itemText(2), QString("ab Beginn der Vorlaufzeit"));
      box->setChecked(false);
      when->setCurrentIndex(2);
      child<QPushButton>(d, "OK")->click();
    });
    QVERIFY(!f.engine().settings.Notifications);
    // The index in the list is itself the stored number, so the order of the entries must not
    // change: a reordered list would give old registry values a new meaning.
    QCOMPARE(f.engine().settings.NotifyWhen, 2);
    // The registry keeps the switch as a number, 0 for off.
    QCOMPARE(read_number_value(f.registry, "Notifications"), std::optional<double>(0));
    QCOMPARE(read_number_value(f.registry, "NotifyWhen"), std::optional<double>(2));
  }

  void the_reminder_stages_table_lists_every_group_and_is_stored_by_ok() {
    test::ProgramFixture f;
    // The group names are in lower case on purpose: they must still find "Geburtstage" and
    // "Sonstiges". The second entry has a colon but no days.
    write_text_value(f.registry, "ReminderStages", "geburtstage:14,7,1,0;sonstiges:");
    QVERIFY(start(f));
    bool refused_open = false;
    with_dialog(f, [&](QWidget* d) {
      auto* table = child<QTableWidget>(d, "ReminderStages");
      QCOMPARE(table->rowCount(), 4);
      // The last row stands for all groups without a row of their own and is stored under "*".
      const QStringList groups = {"Geburtstage", "Termine", "Sonstiges", "alle anderen"};
      // A dash and an empty cell differ. "Sonstiges" has an entry with no days and shows "-";
      // "Termine" has no entry at all and stays empty.
      const QStringList days = {"14, 7, 1, 0", "", "-", ""};
      for (int row = 0; row < 4; ++row) {
        QCOMPARE(table->item(row, 0)->text(), groups[row]);
        QCOMPARE(table->item(row, 1)->text(), days[row]);
      }
      table->item(1, 1)->setText("1,0");
      // No number, so the first OK must be refused as a whole, although the "1,0" typed in row 1
      // is fine.
      table->item(3, 1)->setText("zwei");
      child<QPushButton>(d, "OK")->click();
      refused_open = d->isVisible();
      // The refusal also brings the tab with the faulty cell to the front.
      QCOMPARE(child<QTabWidget>(d, "TabStrip1")->tabText(child<QTabWidget>(d, "TabStrip1")->currentIndex()),
               QString("Erinnerungen"));
      // Only the bad cell is corrected; the edit in row 1 has to survive the refused attempt.
      table->item(3, 1)->setText("0");
      child<QPushButton>(d, "OK")->click();
    });
    QVERIFY(refused_open);
    QCOMPARE(f.prompts.texts(),
             std::vector<std::string>({"Erinnerungen für andere Gruppen: Tage vor dem Ereignis "
                                       "von 0 bis 365, durch Kommas getrennt"}));
    // Row by row: the days lose their blanks, "Termine" gets its typed 1,0, the dash is written as
    // an empty list and the last row becomes *:0. The names now have the spelling of the table, no
    // longer the lower case of the seeded value.
    QCOMPARE(f.engine().settings.ReminderStages,
             std::string("Geburtstage:14,7,1,0;Termine:1,0;Sonstiges:;*:0"));
    QCOMPARE(stored(f.registry, "ReminderStages"),
             QString("Geburtstage:14,7,1,0;Termine:1,0;Sonstiges:;*:0"));
  }

  void notification_only_at_login_enables_the_timer_instead_of_the_entry() {
    test::ProgramFixture f;
    // The program begins with an autostart entry and no timer, so the first OK has to swap one for
    // the other. If both were active, the login would start the program twice.
    f.autostart.command = "/usr/bin/dorvalen /no_logo";
    QVERIFY(start(f));
    with_dialog(f, [&](QWidget* d) {
      QVERIFY(!child<QCheckBox>(d, "CheckNotifyOnly")->isChecked());
      child<QCheckBox>(d, "CheckNotifyOnly")->setChecked(true);
      child<QPushButton>(d, "OK")->click();
    });
    QVERIFY(!f.autostart.command);
    QVERIFY(f.autostart.timer);
    with_dialog(f, [&](QWidget* d) {
      // The entry is gone by now, so the box must be checked because of the timer alone.
      QVERIFY(child<QCheckBox>(d, "AutostartCheck")->isChecked());
      QVERIFY(child<QCheckBox>(d, "CheckNotifyOnly")->isChecked());
      // CheckNotifyOnly stays checked. Taking away the autostart has to be enough to remove the
      // timer, and the entry must not come back in its place.
      child<QCheckBox>(d, "AutostartCheck")->setChecked(false);
      child<QPushButton>(d, "OK")->click();
    });
    QVERIFY(!f.autostart.command);
    QVERIFY(!f.autostart.timer);
  }

  void a_coordinate_out_of_range_is_refused_and_nothing_is_written() {
    test::ProgramFixture f;
    QVERIFY(start(f));
    bool still_open = false;
    with_dialog(f, [&](QWidget* d) {
      // Minutes run from 0 to 59, so 75 is refused.
      child<QLineEdit>(d, "LMin")->setText("75");
      // A valid change next to the bad one shows that all fields are checked before the first is
      // stored; otherwise the new file name would already be in the registry when the minutes
      // fail.
      child<QLineEdit>(d, "Text1")->setText("/anders.dvx");
      child<QPushButton>(d, "OK")->click();
      still_open = d->isVisible();
      QCOMPARE(child<QTabWidget>(d, "TabStrip1")->currentIndex(), 2);
      // The refused OK left the dialog open, so the test has to close it for with_dialog to
      // return.
      static_cast<QDialog*>(d)->reject();
    });
    QVERIFY(still_open);
    QCOMPARE(
        f.prompts.texts(),
        std::vector<std::string>({"Bitte bei Längengrad (Minuten) eine ganze Zahl von 0 bis 59 eingeben."}));
    QCOMPARE(stored(f.registry, "DataFilename"), QString("<none>"));
    QVERIFY(f.engine().settings.DataFilename != "/anders.dvx");
  }

  void check_boxes_act_at_once_and_cancel_keeps_them_without_writing() {
    test::ProgramFixture f;
    write_number_value(f.registry, "Standby", 1);
    QVERIFY(start(f));
    MainWindow& w = f.window();
    QCOMPARE(close_caption(w), QString("Stand By"));
    // Counted before the dialog opens, as the measure for the redrawn list at the end.
    const qsizetype lines_before = w.display_view()->toPlainText().count('\n');
    QString caption_during;
    with_dialog(f, [&](QWidget* d) {
      child<QCheckBox>(d, "CheckStandby")->setChecked(false);
      // Read while the dialog is still open, to show that the check box works without OK.
      caption_during = close_caption(w);
      child<QCheckBox>(d, "CheckGroups")->setChecked(true);
      child<QCheckBox>(d, "CheckSpace")->setChecked(true);
      child<QCheckBox>(d, "CheckSound")->setChecked(true);
      // Cancel drops the writing to the registry, not the changes already made to the running
      // settings.
      child<QPushButton>(d, "cancel")->click();
    });
    QCOMPARE(caption_during, QString("Ende"));
    QCOMPARE(close_caption(w), QString("Ende"));
    QVERIFY(!f.engine().settings.Standby);
    // This box works the other way round from its setting: checked goes with Groups being false.
    QVERIFY(!f.engine().settings.Groups);
    QVERIFY(f.engine().settings.PlaySound);
    // The registry keeps the 1 seeded at the top although the running setting is off, so the next
    // start would have Standby on again.
    QCOMPARE(stored(f.registry, "Standby"), QString("1"));
    QCOMPARE(f.autostart.writes, 0);
    // The list is drawn again, now without blank lines between the records.
    QVERIFY(f.engine().settings.SupressSpace);
    QVERIFY(w.display_view()->toPlainText().count('\n') < lines_before);
  }

  void the_leap_day_choice_moves_the_display_and_is_stored_by_ok() {
    test::ProgramFixture f;
    // The placeholder in the text is replaced by the date of the event as shown, which lets the
    // test read the chosen day from the display.
    f.write_file("beispiel.dvx", test::record(make_date(1960, 2, 29), 366, "Lea <event_dd.mm.yyyy>"));
    QVERIFY(start(f));
    MainWindow& w = f.window();
    // 2027 has no 29 February, and with nothing stored the birthday moves to 1 March.
    QVERIFY(w.display_view()->toPlainText().contains("Lea 01. 03. 2027"));
    QStringList choices;
    QString shown_during;
    with_dialog(f, [&](QWidget* d) {
      auto* combo = child<QComboBox>(d, "Feb29Combo");
      for (int i = 0; i < combo->count(); ++i) choices << combo->itemText(i);
      QCOMPARE(combo->currentIndex(), 0);
      QCOMPARE(child<QLabel>(d, "Feb29Label")->text(),
               QString("Geburtstage am 29. Februar in anderen Jahren am:"));
      // Index 1 is 28 February, and the same 1 is what the registry gets.
      combo->setCurrentIndex(1);
      child<QPushButton>(d, "OK")->click();
    });
    QCOMPARE(choices, QStringList({"1. März", "28. Februar"}));
    QCOMPARE(f.engine().settings.Feb29InCommonYears, Feb29Day::February28);
    QCOMPARE(stored(f.registry, "Feb29InCommonYears"), QString("1"));
    // OK must also redraw the list; changing the setting alone would leave 1 March on the screen.
    QVERIFY(w.display_view()->toPlainText().contains("Lea 28. 02. 2027"));

    // A combo box can itself report -1 when nothing is selected, so neither that nor an action
    // that never ran can pass for the expected 1.
    int index_on_reopening = -1;
    with_dialog(f, [&](QWidget* d) {
      index_on_reopening = child<QComboBox>(d, "Feb29Combo")->currentIndex();
      static_cast<QDialog*>(d)->reject();
    });
    QCOMPARE(index_on_reopening, 1);
  }

  void colour_font_and_browse_choices_change_the_settings_and_cancel_keeps_them() {
    test::ProgramFixture f;
    write_number_value(f.registry, "RecordColor", 255);
    QVERIFY(start(f));
    // The fixture hands out these answers in the order of the calls, and an empty one means the
    // user cancelled. The clicks below must therefore keep this order: text colour cancelled,
    // background 65280; then editor cancelled, editor chosen, sound chosen.
    f.prompts.color_answers = {std::nullopt, 65280};
    f.prompts.font_answers = {FontChoice{"DejaVu Serif", 14, true, false}};
    f.prompts.file_answers = {std::nullopt, FileChoice{"/usr/bin/kate", 1}, FileChoice{"/x/gong.ogg", 1}};
    with_dialog(f, [&](QWidget* d) {
      // Typed text that the cancelled browse has to replace with the stored editor, so the field
      // cannot pass the next check by having been left alone.
      child<QLineEdit>(d, "Text2")->setText("getippt");
      child<QPushButton>(d, "FarbeTextButton")->click(); // cancelled
      child<QPushButton>(d, "FarbeBackButton")->click();
      child<QPushButton>(d, "font_change_button")->click();
      child<QPushButton>(d, "Command3")->click(); // cancelled: the stored editor comes back
      QCOMPARE(child<QLineEdit>(d, "Text2")->text(),
               QString::fromStdString(f.engine().settings.EditorFilename));
      child<QPushButton>(d, "Command3")->click();
      QCOMPARE(child<QLineEdit>(d, "Text2")->text(), QString("/usr/bin/kate"));
      child<QPushButton>(d, "Command4")->click();
      QCOMPARE(child<QLineEdit>(d, "TextSound")->text(), QString("/x/gong.ogg"));
      static_cast<QDialog*>(d)->reject();
    });
    const Settings& s = f.engine().settings;
    // The text colour dialog was cancelled, so the seeded 255 stays.
    QCOMPARE(s.RecordColor, 255);
    QCOMPARE(s.BackgroundColor, 65280);
    QCOMPARE(QString::fromStdString(s.FontName), QString("DejaVu Serif"));
    QCOMPARE(s.FontSize, 14.0);
    // The third member of the font answer is bold and the fourth italic, so true, false must
    // arrive as bold and upright.
    QVERIFY(s.FontBold && !s.FontItalic);
    QCOMPARE(QString::fromStdString(s.EditorFilename), QString("/usr/bin/kate"));
    QCOMPARE(QString::fromStdString(s.SoundFile), QString("/x/gong.ogg"));
    // No font set: the dialog starts from the display's own font.
    const QFont shown = f.window().display_view()->document()->defaultFont();
    // The cancelled dialogs are in the list too, so the browse for the editor appears twice.
    QCOMPARE(f.prompts.dialogs,
             std::vector<std::string>({"color", "color", "font " + shown.family().toStdString(),
                                       "Standard Text Editor", "Standard Text Editor", "Sound Datei"}));
    QCOMPARE(f.prompts.font_requests.front().size, shown.pointSizeF());
    QCOMPARE(f.prompts.color_requests, std::vector<int32_t>({255, 16777215})); // each preset with its colour
    QCOMPARE(f.prompts.starts.at(0), std::string("/usr/bin"));
  }

  void the_sound_test_plays_the_field_and_reports_a_missing_sound_service() {
    test::ProgramFixture f;
    QVERIFY(start(f));
    // Emptied after the start, so that only sounds from the test button are counted.
    f.sound.played.clear();
    with_dialog(f, [&](QWidget* d) {
      // A bare file name is looked up in the fixture's folder, as the full path in the check below
      // shows.
      child<QLineEdit>(d, "TextSound")->setText("probe.wav");
      child<QPushButton>(d, "TestSoundButton")->click();
      // The second click finds no sound service: it must add nothing to the played list and show
      // one error message instead.
      f.sound.service = false;
      child<QPushButton>(d, "TestSoundButton")->click();
      static_cast<QDialog*>(d)->reject();
    });
    QCOMPARE(f.sound.played, QStringList({f.path("probe.wav")}));
    QCOMPARE(f.prompts.texts(), std::vector<std::string>({"Fehler bei der Soundausgabe"}));
    QCOMPARE(f.prompts.messages.front().icon, Icon::Critical);
    // The test button plays what the field says but leaves the setting alone, and Cancel drops the
    // typed name.
    QCOMPARE(QString::fromStdString(f.engine().settings.SoundFile), QString("standard.wav"));
  }

  void the_language_buttons_switch_the_interface_and_reopening_preselects_it() {
    test::ProgramFixture f;
    QVERIFY(start(f));
    MainWindow& w = f.window();
    QString file_menu_during;
    with_dialog(f, [&](QWidget* d) {
      QVERIFY(child<QRadioButton>(d, "Sprachedeutsch")->isChecked());
      child<QRadioButton>(d, "Spracheenglisch")->click();
      // The menu is read while the dialog is open, because the language has to change with the
      // click on the button, not with the closing.
      file_menu_during = w.findChild<QAction*>("file")->text();
      // The dialog's own captions stay German.
      QCOMPARE(child<QPushButton>(d, "cancel")->text(), QString("Abbrechen"));
      static_cast<QDialog*>(d)->reject();
    });
    QCOMPARE(file_menu_during, QString("&File"));
    QCOMPARE(f.engine().language, Language::English);
    QCOMPARE(w.findChild<QAction*>("feiertage")->text(), QString("Calculate &holidays"));

    bool english_checked = false;
    with_dialog(f, [&](QWidget* d) {
      english_checked = child<QRadioButton>(d, "Spracheenglisch")->isChecked();
      // Back to German, so that the checks after Cancel cover the switch in the other direction as
      // well.
      child<QRadioButton>(d, "Sprachedeutsch")->click();
      static_cast<QDialog*>(d)->reject();
    });
    QVERIFY(english_checked);
    QCOMPARE(w.findChild<QAction*>("file")->text(), QString("&Datei"));
    QVERIFY(w.findChild<QAction*>("feiertage")->isVisible());
    // Cancel stores nothing, the language neither.
    QCOMPARE(f.autostart.writes, 0);
    QCOMPARE(stored(f.registry, "Language"), QString("<none>"));
  }

  void ok_remembers_the_language_for_the_next_start() {
    test::ProgramFixture f;
    QVERIFY(start(f));
    with_dialog(f, [&](QWidget* d) {
      child<QRadioButton>(d, "Spracheenglisch")->click();
      child<QPushButton>(d, "OK")->click();
    });
    QCOMPARE(stored(f.registry, "Language"), QString("en"));
    // A second program is made on the same registry, so English can only come from the stored
    // value. Engine and window are fetched from the fixture again, as those of the first program
    // no longer count.
    QVERIFY(f.make().start());
    QCOMPARE(f.engine().language, Language::English);
    QCOMPARE(f.window().findChild<QAction*>("file")->text(), QString("&File"));
    with_dialog(f, [&](QWidget* d) {
      child<QRadioButton>(d, "Sprachedeutsch")->click();
      child<QPushButton>(d, "OK")->click();
    });
    // German is written as a value of its own; the entry is not simply removed when the choice
    // returns to the language of a first start.
    QCOMPARE(stored(f.registry, "Language"), QString("de"));
  }

  void the_toolbar_key_opens_the_dialog() {
    test::ProgramFixture f;
    QVERIFY(start(f));
    // No action is registered for the dialog here; the list of windows seen is enough to prove
    // that the key opened it.
    f.window().dispatch_toolbar_key("options");
    QCOMPARE(f.closer.seen, QStringList({"FormOptions"}));
  }
};

} // namespace dv

QTEST_MAIN(dv::OptionsDialogTest)
#include "options_dialog_test.moc"
