/*
 * Checks that a date survives the way from a window's text box into the calculation or the data
 * file, whatever order the locale writes day and month in. Each test runs once per row of
 * locale_rows(), puts that row's names into the engine and only then builds the window.
 * pick_on_open() must be called before the "..." button is clicked, since the picker is handled
 * while that click is still running. Files are compared by the day's serial number, which does not
 * depend on the locale, and the closing check on f.prompts shows that no date was refused.
 */
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "core/base/date_box.hpp"
#include "gui/astro/astronomy_dialog.hpp"
#include "gui/records/quick_entry_window.hpp"
#include "gui/records/record_editor_window.hpp"
#include "gui/ui/qt_date.hpp"
#include "platform/system_locale.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

namespace {

using test::ProgramFixture;

// Locales whose short dates differ: dotted, and day/month/year with slashes.
const std::map<QString, LocaleNames>& locales() {
  // Static because the tests give the engine a pointer to one of these entries, which has to
  // outlive every window that uses it.
  static const std::map<QString, LocaleNames> names = {
      {"Deutsch", german_names()},
      {"English", english_names()},
      {"Français", locale_names(QLocale(QLocale::French, QLocale::France))}};
  return names;
}

// One row for each locale.
void locale_rows() {
  // The column name must be the one QFETCH asks for; the row name doubles as the key into
  // locales().
  QTest::addColumn<QString>("locale");
  for (const auto& [name, names] : locales()) QTest::newRow(name.toUtf8().constData()) << name;
}

// Day and month are both 12 or less, so reading them in the wrong order would give a valid but
// different date, 3 September, and a different serial number.
const Date kPicked = make_date(2001, 3, 9);

template <typename T> T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(QString::fromUtf8(name));
  if (!c) qFatal("no child %s", name);
  return c;
}

// Picks kPicked in the date picker the next time it opens.
void pick_on_open(ProgramFixture& f) {
  f.closer.actions["Datumseingabe"] = [](QWidget* picker) {
    child<QCalendarWidget>(picker, "Calendar1")->setSelectedDate(to_qdate(kPicked));
    child<QPushButton>(picker, "Command1")->click();
  };
}

// Read without text mode, so line ends stay as written. A file that cannot be opened gives an
// empty text, and the searches for a date line then fail.
std::string file_text(const ProgramFixture& f, const QString& name) {
  QFile file(f.path(name));
  file.open(QIODevice::ReadOnly);
  return file.readAll().toStdString();
}

// The date line as the data file holds it; 24 December 1970, for example, is <date=25926>.
std::string date_line(Date d) { return "<date=" + std::to_string(d.serial()) + ">"; }

} // namespace

// Each date box reads back what it shows and what its "..." picker writes, in every locale.
class DateBoxesTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private slots:
  // QtTest calls the slot with the _data ending first and then runs the test of the same name once
  // for each row.
  void record_editor_keeps_and_takes_dates_data() { locale_rows(); }
  void record_editor_keeps_and_takes_dates() {
    QFETCH(QString, locale);
    const LocaleNames& names = locales().at(locale);
    ProgramFixture f;
    f.write_file("daten.dvx", test::record(make_date(1970, 12, 24), 3, "Hallo"));
    f.write_file("texte.dat", "1\r\n<d.m.>\r\nDatum\r\n-\r\n");
    QVERIFY(f.make().start());
    // Set before any window is built, so the first date shown is already in this locale's form.
    f.engine().locale = &names;
    f.prompts.messages.clear();
    EditorContext context{f.engine(), f.registry, f.clock};
    const std::string file = f.path("daten.dvx").toStdString();
    {
      // Only the text is changed here. The date box is shown and read back untouched, so the old
      // date must return exactly. The block closes this window before the next one opens the same
      // record.
      RecordEditorWindow w(context, file, 1);
      child<QPlainTextEdit>(&w, "RTBox1")->setPlainText("Neu");
      child<QPushButton>(&w, "Button_Speichern")->click();
      QVERIFY(w.wrote_file());
    }
    QVERIFY(file_text(f, "daten.dvx").find(date_line(make_date(1970, 12, 24))) != std::string::npos);
    {
      RecordEditorWindow w(context, file, 1);
      pick_on_open(f);
      // Command1 of the editor opens the picker; the Command1 clicked inside pick_on_open() is the
      // picker's own button.
      child<QPushButton>(&w, "Command1")->click();
      QCOMPARE(child<QLineEdit>(&w, "Text3")->text().toStdString(), date_box_text(kPicked, names));
      child<QPushButton>(&w, "Button_Speichern")->click();
      QVERIFY(w.wrote_file());
    }
    QVERIFY(file_text(f, "daten.dvx").find(date_line(kPicked)) != std::string::npos);
    QCOMPARE(f.prompts.texts(), std::vector<std::string>());
  }

  void astronomy_dialog_calculates_for_its_own_and_the_picked_date_data() { locale_rows(); }
  void astronomy_dialog_calculates_for_its_own_and_the_picked_date() {
    QFETCH(QString, locale);
    const LocaleNames& names = locales().at(locale);
    ProgramFixture f;
    f.write_file("orte.dat", "1\r\n\"Nordkap\",25,47,0,\"O\",71,10,0,\"N\",1,300\r\n");
    f.write_file("texte.dat", "1\r\n<d.m.>\r\nDatum\r\n-\r\n");
    QVERIFY(f.make().start());
    f.engine().locale = &names;
    f.prompts.messages.clear();
    AstronomyDialog dialog(f.engine(), f.clock, f.folder());
    auto* sunrise = child<QLineEdit>(&dialog, "Text4");
    QVERIFY(!sunrise->text().isEmpty());
    // Emptied by hand, so that a sunrise afterwards can only come from a new calculation for the
    // picked date.
    sunrise->clear();
    pick_on_open(f);
    child<QPushButton>(&dialog, "Command3")->click();
    QCOMPARE(child<QLineEdit>(&dialog, "Text3")->text().toStdString(), date_box_text(kPicked, names));
    QVERIFY(!sunrise->text().isEmpty());
    QCOMPARE(f.prompts.texts(), std::vector<std::string>());
  }

  void quick_entry_saves_the_picked_date_data() { locale_rows(); }
  void quick_entry_saves_the_picked_date() {
    QFETCH(QString, locale);
    const LocaleNames& names = locales().at(locale);
    ProgramFixture f;
    f.write_file("texte.dat", "1\r\n<d.m.>\r\nDatum\r\n-\r\n");
    QVERIFY(f.make().start());
    f.engine().locale = &names;
    f.prompts.messages.clear();
    QuickEntryWindow w(EntryKind::Birthday, f.engine(), f.registry, f.clock, &f.window());
    // A name without a folder is saved in the data folder, where file_text() looks for it.
    child<QLineEdit>(&w, "DateiText")->setText("neu.dvx");
    child<QLineEdit>(&w, "NameText")->setText("Nora");
    pick_on_open(f);
    child<QPushButton>(&w, "Command1")->click();
    QCOMPARE(child<QLineEdit>(&w, "DatumText")->text().toStdString(), date_box_text(kPicked, names));
    child<QPushButton>(&w, "GebOK")->click();
    QVERIFY(file_text(f, "neu.dvx").find(date_line(kPicked)) != std::string::npos);
    QCOMPARE(f.prompts.texts(), std::vector<std::string>());
  }
};

} // namespace dv

// The application is created here, after initMain() has set the locale.
QTEST_MAIN(dv::DateBoxesTest)
#include "date_boxes_test.moc"
