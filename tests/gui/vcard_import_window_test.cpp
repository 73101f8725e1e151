/*
 * Takes the address book import from the menu entry to the written file. ProgramFixture starts the
 * program, answers its file prompts and closes its modal windows, while the second test builds the
 * import window itself and works its widgets by object name. That test depends on its order:
 * preview, leave one out, import, and then a second preview that reads what the import wrote.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "core/strings/string_table.hpp"
#include "gui/records/vcard_import_window.hpp"
#include "gui/ui/language.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

using test::ProgramFixture;

namespace {

// A file that cannot be opened reads as empty, so the comparison with the expected bytes fails.
QByteArray file_bytes(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

template <typename T> T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  if (!c) qFatal("no child %s", name);
  return c;
}

// Gives the row texts only; whether a row is ticked does not show.
QStringList rows(QWidget* w) {
  QStringList out;
  const auto* list = child<QListWidget>(w, "Vorschau");
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// One card for each case: a full date, a date without a year, 1604 as the year, which the preview
// shows as no year, a date that cannot be read, and no date at all.
const std::string kCards = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nora Berg\r\nBDAY:1970-12-24\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Otto\r\nBDAY:--0315\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Lea\r\nBDAY:1604-02-29\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Kaputt\r\nBDAY:gestern\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ohne\r\nEND:VCARD\r\n";

} // namespace

class VcardImportWindowTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private slots:
  void menu_entry_opens_the_window_in_both_languages() {
    ProgramFixture f;
    QVERIFY(f.make().start());
    QAction* entry = f.window().findChild<QAction*>("import_vcard");
    QCOMPARE(entry->text(), QString("Geburtstage aus Adressbuch importieren…"));
    QVERIFY(entry->isEnabled());
    switch_language(f.engine(), Language::English);
    QCOMPARE(entry->text(), QString("Import birthdays from address book…"));
    switch_language(f.engine(), Language::German);
    // Set before trigger(), because the window is opened and closed again within that call.
    f.closer.actions["VcardImport"] = [](QWidget* w) {
      QCOMPARE(w->windowTitle(), QString("Geburtstage aus Adressbuch importieren"));
      child<QPushButton>(w, "Zurück")->click();
    };
    entry->trigger();
    QCOMPARE(f.closer.seen, QStringList({"VcardImport"}));
  }

  void preview_leave_one_out_and_import() {
    ProgramFixture f;
    QVERIFY(f.make().start());
    f.write_file("karten.vcf", kCards);
    VcardImportWindow w(f.engine(), f.registry, &f.window());
    QCOMPARE(child<QLineEdit>(&w, "TextOhneJahr")->text(),
             QString("hat <days_before_event_text> Geburtstag"));
    // The file prompt takes its answer from here, so it must be filled before the button is
    // clicked.
    f.prompts.file_answers = {FileChoice{f.path("karten.vcf").toStdString()}};
    child<QPushButton>(&w, "VcardSuchen")->click();
    child<QLineEdit>(&w, "DorvalenDatei")->setText(f.path("import.dvx"));
    w.show_preview();
    QCOMPARE(rows(&w), QStringList({"24.12.1970  Nora Berg", "15.03.  Otto", "29.02.  Lea"}));
    QCOMPARE(child<QPlainTextEdit>(&w, "Unlesbar")->toPlainText(),
             QString("Kaputt: Datum nicht lesbar: gestern"));

    // Row 1 is Otto, who must then be absent from the file.
    child<QListWidget>(&w, "Vorschau")->item(1)->setCheckState(Qt::Unchecked);
    child<QLineEdit>(&w, "TextOhneJahr")->setText("feiert <days_before_event_text>");
    child<QComboBox>(&w, "VorlaufCombo")->setCurrentText("7");
    child<QPushButton>(&w, "Importieren")->click();
    // The counts add up to four of the five cards; Otto, left out by hand, appears in none of
    // them.
    QCOMPARE(child<QLabel>(&w, "Statuslabel")->text(),
             QString("2 Geburtstage importiert, 0 schon vorhanden, 1 Karte ohne Datum, 1 Karte unlesbar"));
    // 24.12.1970 is written as 25926, the days since 30.12.1899, while the date from 1604 stays
    // text. Nora's year is known, so the text typed for dates without a year reaches only Lea.
    QCOMPARE(file_bytes(f.path("import.dvx")),
             QByteArray("\r\n<record>\r\n<date=25926>\r\n<active_before=7>\r\n<group=geburtstage>\r\n"
                        "Geburtstag: Nora Berg wird <years_after_date>\r\n</record>\r\n"
                        "\r\n<record>\r\n<date=29.02.1604>\r\n<active_before=7>\r\n<group=geburtstage>\r\n"
                        "Lea feiert <days_before_event_text>\r\n</record>\r\n"));

    // Again: the two written are present now, the one left out is offered.
    w.show_preview();
    QCOMPARE(rows(&w), QStringList({"15.03.  Otto"}));
    QCOMPARE(child<QLabel>(&w, "Statuslabel")->text(), QString("1 neue Daten gefunden, 2 schon vorhanden"));
  }
};

} // namespace dv

QTEST_MAIN(dv::VcardImportWindowTest)
#include "vcard_import_window_test.moc"
