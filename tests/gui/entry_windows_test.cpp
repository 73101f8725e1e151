/*
 * Drives the windows that write data files: quick entry of birthdays and appointments, the
 * birthday import, the new data file and the conversion. A test starts the program on its own
 * fixture, fills the boxes by object name, clicks, and then compares the bytes written, the
 * registry values and the messages shown. Windows are either opened through the main window, with
 * the steps for them registered in f.closer.actions beforehand, or built directly on the fixture's
 * engine. Answers for file and colour choosers likewise have to be queued before the click that
 * asks for them.
 */
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "core/settings/window_values.hpp"
#include "gui/records/birthday_import_window.hpp"
#include "gui/records/file_conversion_window.hpp"
#include "gui/records/new_data_file_window.hpp"
#include "gui/records/quick_entry_window.hpp"
#include "gui/ui/rich_text_view.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

using test::ProgramFixture;

namespace {

// Reads without text mode, so the \r\n line ends are compared as they stand in the file. A file
// that cannot be opened gives an empty array.
QByteArray file_bytes(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// Ends the test program on an unknown object name instead of handing a null pointer to the
// callers, which use the result unchecked.
template <typename T> T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  if (!c) qFatal("no child %s", name);
  return c;
}

// Replaces the whole content at once and sends no key events; where the key itself matters, a test
// uses QTest::keyClick.
void type(QWidget* w, const char* name, const QString& text) { child<QLineEdit>(w, name)->setText(text); }
// QPushButton::click does nothing on a disabled button, so such a button shows up as a missing
// effect in the checks that follow.
void click(QWidget* w, const char* name) { child<QPushButton>(w, name)->click(); }

// 24 December 2001 is day 37249.
const QByteArray kBirthday = "\r\n<record>\r\n<date=37249>\r\n<active_before=21>\r\n<group=geburtstage>\r\n"
                             "Geburtstag: Nora wird <years_after_date>\r\n</record>\r\n\r\n";

} // namespace

class EntryWindowsTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private slots:
  void birthday_entry_from_the_menu_is_shown_at_once() {
    ProgramFixture f;
    f.make().start();
    // Emptied after the start, so the new entry is the only record in the main file.
    f.write_file("beispiel.dvx", "");
    f.closer.actions["GebForm"] = [&f](QWidget* w) {
      QCOMPARE(w->windowTitle(), QString("Geburtstag eingeben"));
      // Without further input the main data file is the target, which is why the entry can appear
      // in the display right away.
      QCOMPARE(child<QLineEdit>(w, "DateiText")->text(), f.path("beispiel.dvx"));
      QCOMPARE(child<QComboBox>(w, "VorlaufCombo")->currentText(), QString("21"));
      QCOMPARE(child<QComboBox>(w, "FormatCombo")->count(), 1);
      type(w, "NameText", "Nora");
      type(w, "DatumText", "12.5.1990");
      click(w, "Command2");
    };
    f.window().findChild<QAction*>("GebEingabe")->trigger();
    QCOMPARE(f.closer.seen, QStringList({"GebForm"}));
    // Born on 12 May 1990 and seen on 10 May 2026: the birthday is two days off, inside the 21
    // days of lead, and 2026 - 1990 gives 36.
    QVERIFY(f.window().display_view()->plain_text().find("Geburtstag: Nora wird 36") != std::string::npos);
    QVERIFY(f.prompts.messages.empty());
  }

  void birthday_entry_writes_the_record_and_keeps_the_window_for_the_next() {
    ProgramFixture f;
    f.make().start();
    QuickEntryWindow w(EntryKind::Birthday, f.engine(), f.registry, f.clock, &f.window());
    QCOMPARE(w.objectName(), QString("GebForm"));
    type(&w, "DateiText", "neu.dvx"); // a name without folder lives in the data folder
    type(&w, "NameText", "Nora");
    type(&w, "DatumText", "24.12.2001");
    // Return in the date box enters the record just as a button would, and the window empties name
    // and date for the next one.
    QTest::keyClick(child<QLineEdit>(&w, "DatumText"), Qt::Key_Return);
    // No colour was chosen, so the record has no <color> line; the entry with a chosen colour
    // further down has one.
    QCOMPARE(file_bytes(f.path("neu.dvx")), kBirthday);
    QVERIFY(child<QLineEdit>(&w, "NameText")->text().isEmpty());
    QVERIFY(child<QLineEdit>(&w, "DatumText")->text().isEmpty());

    // A typed lead time, another colour and text typed into the format box.
    child<QComboBox>(&w, "VorlaufCombo")->setCurrentText("5");
    // 65280 is 0x00FF00, pure green, hence #00ff00 in the label's style sheet.
    f.prompts.color_answers = {65280};
    click(&w, "FarbeButton");
    QCOMPARE(child<QLabel>(&w, "FarbeLabel")->styleSheet().contains("#00ff00"), true);
    // Text typed here matches no format of the list. The record is still written with the first
    // format, as the bytes below show.
    child<QComboBox>(&w, "FormatCombo")->setEditText("eigenes");
    type(&w, "NameText", "Otto");
    type(&w, "DatumText", "1.1.2001");
    click(&w, "GebOK");
    // 1 January 2001 lies 357 days before 24 December 2001, and 37249 - 357 gives 36892.
    QVERIFY(file_bytes(f.path("neu.dvx"))
                .endsWith("<date=36892>\r\n<color=65280>\r\n<active_before=5>\r\n<group=geburtstage>\r\n"
                          "Geburtstag: Otto wird <years_after_date>\r\n</record>\r\n\r\n"));

    // "Zurück" remembers lead time, colour and the typed format as -1.
    click(&w, "GebAbbruch");
    // Going back counts as accepted too, so the dialog result does not tell whether a record was
    // entered.
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(read_text_value(f.registry, "DaysBefore"), std::optional<std::string>("5"));
    QCOMPARE(read_number_value(f.registry, "BirthdayColor"), std::optional<double>(65280));
    QCOMPARE(read_text_value(f.registry, "SelectedText"), std::optional<std::string>("-1"));
    QuickEntryWindow again(EntryKind::Birthday, f.engine(), f.registry, f.clock, &f.window());
    // The stored -1 is no valid index; the next window falls back to the first format and does not
    // open with an empty choice.
    QCOMPARE(child<QComboBox>(&again, "FormatCombo")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(&again, "VorlaufCombo")->currentText(), QString("5"));
  }

  void refused_or_failed_entries_keep_what_was_typed() {
    ProgramFixture f;
    f.make().start();
    QuickEntryWindow w(EntryKind::Appointment, f.engine(), f.registry, f.clock, &f.window());
    QCOMPARE(w.objectName(), QString("TerminForm"));
    // The window has to be shown first, as the checks of isVisible() below would otherwise see it
    // hidden from the beginning.
    w.show();
    type(&w, "NameText", "Zahnarzt");
    // A well-formed date that does not exist. It is refused before anything is written, and the
    // window stays open.
    type(&w, "DatumText", "31.2.2001");
    click(&w, "Command2");
    QCOMPARE(f.prompts.texts(), std::vector<std::string>{"Kein oder Falsches Datum"});
    QVERIFY(w.isVisible());

    type(&w, "DatumText", "1.6.2026");
    // Now the date is good but the folder is missing, so the writing itself fails. The message has
    // to name the path, and the typed name must survive.
    type(&w, "DateiText", f.path("fehlt/termine.dvx"));
    click(&w, "Command2");
    QVERIFY(w.isVisible());
    QCOMPARE(child<QLineEdit>(&w, "NameText")->text(), QString("Zahnarzt"));
    QVERIFY(QString::fromStdString(f.prompts.texts().back()).contains(f.path("fehlt/termine.dvx")));

    // Only the path is changed: name and date still stand from the failed attempts, and the record
    // comes out complete.
    type(&w, "DateiText", f.path("termine.dvx"));
    click(&w, "Command2");
    // Command2 closes the window once the record is written, while GebOK leaves it open for
    // another entry.
    QVERIFY(!w.isVisible());
    QVERIFY(
        file_bytes(f.path("termine.dvx")).contains("<group=termine>\r\n<active=once>\r\nTermin: Zahnarzt "));
  }

  void date_picker_fills_the_date() {
    ProgramFixture f;
    f.make().start();
    QuickEntryWindow w(EntryKind::Birthday, f.engine(), f.registry, f.clock, &f.window());
    type(&w, "DatumText", "3.4.2020");
    f.closer.actions["Datumseingabe"] = [](QWidget* picker) {
      // The picker opens on the date already typed, read as day before month: 3.4.2020 is 3 April.
      QCOMPARE(child<QCalendarWidget>(picker, "Calendar1")->selectedDate(), QDate(2020, 4, 3));
      child<QCalendarWidget>(picker, "Calendar1")->setSelectedDate(QDate(2020, 4, 9));
      // Command1 is the confirming button in the picker, but in the entry window the button that
      // opens the picker.
      click(picker, "Command1");
    };
    click(&w, "Command1");
    // The chosen day comes back with leading zeros, though the date was typed without them.
    QCOMPARE(child<QLineEdit>(&w, "DatumText")->text(), QString("09.04.2020"));
  }

  void missing_format_file_switches_off_its_entries_but_not_the_toolbar_key() {
    ProgramFixture f;
    // Has to go before the start, because the program looks for it then, gives the message and
    // switches off the two menu entries.
    QFile::remove(f.path("geb_text.dat"));
    f.make().start();
    QCOMPARE(f.prompts.texts(),
             std::vector<std::string>{
                 "geb_text.dat nicht gefunden!\r\nGeburtstage eingeben und importieren deaktiviert!"});
    QVERIFY(!f.window().findChild<QAction*>("GebEingabe")->isEnabled());
    QVERIFY(!f.window().findChild<QAction*>("import")->isEnabled());
    QVERIFY(f.window().findChild<QAction*>("TermEingabe")->isEnabled());
    f.closer.actions["GebForm"] = [](QWidget* w) {
      // The window must also open with no format to offer; leaving it again with an empty list
      // must not fail.
      QCOMPARE(child<QComboBox>(w, "FormatCombo")->count(), 0);
      click(w, "GebAbbruch");
    };
    f.window().dispatch_toolbar_key("geb-ein");
    f.window().dispatch_toolbar_key("geb-imp");
    // No steps are registered for the import window, yet it is listed: toolbar keys do not ask
    // whether the menu entry is enabled.
    QCOMPARE(f.closer.seen, QStringList({"GebForm", "Importform"}));
  }

  void import_writes_records_and_status() {
    ProgramFixture f;
    f.make().start();
    // Three cases in one list: a quoted name with a comma inside, a plain line, and 31 February as
    // a date that cannot be.
    f.write_file("liste.csv", "\"Meier, Nora\", 24.12.1970\r\nOtto,1.1.1970\r\nKarl,31.02.1970\r\n");
    BirthdayImportWindow w(f.engine(), f.registry, &f.window());
    QCOMPARE(w.windowTitle(), QString("Geburtstage Importieren"));
    QCOMPARE(child<QComboBox>(&w, "VorlaufCombo")->count(), 6);
    QVERIFY(child<QRadioButton>(&w, "NamDat")->isChecked());
    type(&w, "Text1", f.path("liste.csv"));
    type(&w, "DorvalenDatei", f.path("import.dvx"));
    click(&w, "Import");
    // The bad third line does not undo the two good ones before it; the status tells both the
    // error and the count.
    QCOMPARE(child<QLabel>(&w, "Statuslabel")->text(),
             QString("Fehler beim Import!  2 Datensätze importiert"));
    QCOMPARE(f.prompts.texts(),
             std::vector<std::string>{"Falsches Datum in Importdatei!\r\nZeile 3: Karl,31.02.1970"});
    // The quotes are gone and the comma inside them is kept. 1 January 1970 is day 25569, and 24
    // December lies 357 days later, at 25926. Unlike the quick entry, the import puts no empty
    // line after a record.
    QCOMPARE(file_bytes(f.path("import.dvx")),
             QByteArray("\r\n<record>\r\n<date=25926>\r\n<active_before=21>\r\n<group=geburtstage>\r\n"
                        "Geburtstag: Meier, Nora wird <years_after_date>\r\n</record>\r\n"
                        "\r\n<record>\r\n<date=25569>\r\n<active_before=21>\r\n<group=geburtstage>\r\n"
                        "Geburtstag: Otto wird <years_after_date>\r\n</record>\r\n"));

    f.write_file("liste.csv", "Anna,Berg,2.2.1970\r\n");
    // Now three columns are expected, and the two name parts are joined with a blank to "Anna
    // Berg".
    child<QRadioButton>(&w, "NamNamDat")->setChecked(true);
    click(&w, "Import");
    // The blank at the beginning belongs to the compared text.
    QCOMPARE(child<QLabel>(&w, "Statuslabel")->text(), QString(" 1 Datensätze erfolgreich importiert"));
    QVERIFY(file_bytes(f.path("import.dvx"))
                .endsWith("Geburtstag: Anna Berg wird <years_after_date>\r\n</record>\r\n"));

    // Nothing was selected: entry 1 was used and "Zurück" remembers -1.
    child<QComboBox>(&w, "VorlaufCombo")->setCurrentText("7");
    click(&w, "Zurück");
    // Lead time and format are stored under the same registry names that the quick entry uses, so
    // a choice made in one window carries over to the other.
    QCOMPARE(read_text_value(f.registry, "DaysBefore"), std::optional<std::string>("7"));
    QCOMPARE(read_text_value(f.registry, "SelectedText"), std::optional<std::string>("-1"));
    BirthdayImportWindow again(f.engine(), f.registry, &f.window());
    QCOMPARE(child<QComboBox>(&again, "FormatCombo")->currentIndex(), 0);
  }

  void new_data_file_becomes_the_main_file() {
    ProgramFixture f;
    f.make("no_logo /file=beispiel.dvx").start();
    f.write_file("c.dvx", record_text("C-Termin"));
    f.write_file("a.dvx", record_text("A-Termin"));
    f.closer.actions["FileNew"] = [&f](QWidget* w) {
      QCOMPARE(w->windowTitle(), QString("Neue Datendatei anlegen"));
      QVERIFY(child<QCheckBox>(w, "Check_StartDatei")->isChecked());
      // Typed without folder and ending; the file is created as zusammen.dvx in the data folder.
      type(w, "DateiText", "zusammen");
      // One answer is used up by each click on ZusatzBrowse, so there must be as many answers as
      // clicks. They are given out of order on purpose of the list check: c, a, b.
      f.prompts.file_answers = {FileChoice{f.path("c.dvx").toStdString()},
                                FileChoice{f.path("a.dvx").toStdString()},
                                FileChoice{f.path("b.dvx").toStdString()}};
      for (int i = 0; i < 3; ++i) click(w, "ZusatzBrowse");
      auto* list = child<QListWidget>(w, "List1");
      QCOMPARE(list->count(), 3);
      QCOMPARE(list->item(0)->text(), f.path("a.dvx"));
      // The list is sorted to a, b, c, so row 1 is b.dvx. With it removed, links to a.dvx and
      // c.dvx remain.
      list->setCurrentRow(1);
      click(w, "ZusatzRemove");
      click(w, "OKButton");
    };
    f.window().findChild<QAction*>("file_new")->trigger();
    const QString created = f.path("zusammen.dvx");
    // Files beside the new file are linked relative to it.
    QCOMPARE(file_bytes(created), QByteArray("<add_file=a.dvx>\r\n<add_file=c.dvx>\r\n"));
    // The box for the start file was left ticked, so the full path is stored as the main file for
    // later starts.
    QCOMPARE(read_text_value(f.registry, "DataFilename"), std::optional<std::string>(created.toStdString()));
    // The new file stays the main file though "/file=" was given at start.
    f.window().reload();
    QCOMPARE(f.engine().data_files[1], created.toStdString());
    const std::string shown = f.window().display_view()->plain_text();
    QVERIFY(shown.find("A-Termin") != std::string::npos && shown.find("C-Termin") != std::string::npos);
    QVERIFY(shown.find("Anna") == std::string::npos);
  }

  void new_data_file_and_conversion_follow_the_language() {
    ProgramFixture f;
    f.make().start();
    // Switched before the windows are built, which take their texts from the engine's language.
    f.engine().language = Language::English;
    NewDataFileWindow file_new(f.engine(), f.registry, &f.window());
    QCOMPARE(file_new.windowTitle(), QString("Create new Data-File"));
    QCOMPARE(child<QPushButton>(&file_new, "ZusatzBrowse")->text(), QString("Add"));
    // The file name box is still empty, so OK is answered with a message.
    click(&file_new, "OKButton");
    QCOMPARE(f.prompts.texts().back(), std::string("No Filename!"));
    FileConversionWindow convert(f.engine(), &f.window());
    QCOMPARE(convert.windowTitle(), QString("Conversion"));
    QCOMPARE(child<QPushButton>(&convert, "Konvertbutton")->text(), QString("Convert"));
    QCOMPARE(child<QLabel>(&convert, "Label2")->text(), QString("Target File:"));
  }

  void conversion_writes_numbers_and_never_its_source() {
    ProgramFixture f;
    f.make().start();
    f.write_file("alt.dvx", "<record>\r\n  <color=hellrot>\r\n\tText\r\n</record>\r\n");
    FileConversionWindow w(f.engine(), &f.window());
    w.show();
    // Source by bare name and target by full path are the same file. Comparing the typed texts
    // would miss that, so the refusal has to rest on the resolved paths.
    type(&w, "indatei", "alt.dvx");
    type(&w, "outdatei", f.path("alt.dvx"));
    click(&w, "Konvertbutton");
    QCOMPARE(f.prompts.texts().back(), std::string("Zieldatei kann nicht gleich der Quelldatei sein!"));
    QCOMPARE(f.prompts.dialogs.back(), std::string("Zieldatei")); // the target chooser opened
    QVERIFY(w.isVisible());

    type(&w, "outdatei", f.path("neu.dvx"));
    click(&w, "Konvertbutton");
    QCOMPARE(f.prompts.texts().back(), std::string("Datei erfolgreich konvertiert"));
    QVERIFY(!w.isVisible());
    // The colour name hellrot becomes 255, which is red alone in the lowest byte, and the
    // indentation before tag and text is dropped.
    QCOMPARE(file_bytes(f.path("neu.dvx")), QByteArray("<record>\r\n<color=255>\r\nText\r\n</record>\r\n"));
  }

  void quick_entry_selects_the_first_format_when_none_is_stored() {
    ProgramFixture f;
    f.make().start();
    // The registry of a new fixture holds no choice for either kind. Without the fallback to index
    // 0 the box would show nothing.
    for (const EntryKind kind : {EntryKind::Birthday, EntryKind::Appointment}) {
      QuickEntryWindow w(kind, f.engine(), f.registry, f.clock, &f.window());
      auto* format = child<QComboBox>(&w, "FormatCombo");
      QCOMPARE(format->currentIndex(), 0);
      QVERIFY(!format->currentText().isEmpty());
    }
  }

  void quick_entry_says_what_it_wrote() {
    struct Case {
      const char* what;
      EntryKind kind;
      int format;
      Language language;
      QString name;
      QString status;
    };
    // The last column is the exact status. The birthday rows differ in the format index as well,
    // since the status names the occasion according to the chosen format.
    const Case cases[] = {
        {"a birthday", EntryKind::Birthday, 0, Language::German, "Anna", "Geburtstag von Anna eingetragen"},
        {"an anniversary", EntryKind::Birthday, 1, Language::German, "Anna und Ben",
         "Jahrestag von Anna und Ben eingetragen"},
        {"an appointment", EntryKind::Appointment, 0, Language::German, "Zahnarzt",
         "Termin „Zahnarzt“ eingetragen"},
        {"a birthday in English", EntryKind::Birthday, 0, Language::English, "Anna",
         "Birthday of Anna entered"},
        {"an anniversary in English", EntryKind::Birthday, 1, Language::English, "Anna und Ben",
         "Anniversary of Anna und Ben entered"},
        {"an appointment in English", EntryKind::Appointment, 0, Language::English, "Zahnarzt",
         "Appointment “Zahnarzt” entered"},
    };
    for (const Case& c : cases) {
      ProgramFixture f;
      // Two blocks, each opened by a star line, become the formats 0 and 1 of the birthday window.
      // The file must be in place before the program starts.
      f.write_file("geb_text.dat", "*\r\nMit Alter\r\nGeburtstag:\r\nwird <years_after_date>\r\n"
                                   "*\r\nJahrestag\r\nJahrestag:\r\n(<d.m.>)\r\n");
      f.make().start();
      f.engine().language = c.language;
      QuickEntryWindow w(c.kind, f.engine(), f.registry, f.clock, &f.window());
      auto* status = child<QLabel>(&w, "Statuslabel");
      QVERIFY2(status->text().isEmpty(), c.what);
      child<QComboBox>(&w, "FormatCombo")->setCurrentIndex(c.format);
      type(&w, "NameText", c.name);
      type(&w, "DatumText", "24.12.2001");
      // Only what lies beyond this size is searched below, so a name that was in the file before
      // cannot pass for the new entry.
      const QByteArray before = file_bytes(f.path("beispiel.dvx"));
      click(&w, "GebOK");
      // QVERIFY2 with c.what names the failing row, which a plain loop would not show. The first
      // failure leaves the function, and the rows after it are not run.
      QVERIFY2(status->text() == c.status, c.what);
      QVERIFY2(file_bytes(f.path("beispiel.dvx")).mid(before.size()).contains(c.name.toUtf8()), c.what);
      // A refused entry wrote nothing, and the status no longer says it did.
      click(&w, "GebOK");
      // The entry before emptied the boxes, so this click is refused. One message in all also
      // proves that the successful entry gave none.
      QVERIFY2(f.prompts.texts().size() == 1, c.what);
      QVERIFY2(status->text().isEmpty(), c.what);
    }
  }

private:
  // Dated on the fixture's today with no lead, so the text is due at once. It stands outside the
  // slots section, so QTest does not run it as a test.
  static std::string record_text(const std::string& text) {
    return test::record(test::test_today(), 0, text);
  }
};

} // namespace dv

// Makes the application object and runs the slots. The moc file has to be included here, as the
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(dv::EntryWindowsTest)
#include "entry_windows_test.moc"
