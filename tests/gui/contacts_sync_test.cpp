// The options page "Adressbuch" and the address-book sync of the desktop program, on a folder of
// .vcf files and, for closing during a run, against a server that never answers.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QtTest>

#include "gui/shell/contact_syncing.hpp"
#include "gui/ui/rich_text_view.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

using test::ProgramFixture;

namespace {

// Milliseconds, and only an upper limit: the QTRY macros go on as soon as their condition holds. A
// sync reports after the call that began it has returned, so results are polled for and not read
// at once.
constexpr int kPatience = 20000;

// Looks through the whole widget tree by object name. qFatal ends the test program on a wrong
// name, so callers may use the pointer without a check.
template <typename T> T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  if (!c) qFatal("no child %s", name);
  return c;
}

QString stored(Registry& registry, const char* name) {
  return QString::fromStdString(read_text_value(registry, name).value_or("<none>"));
}

QString status_of(ProgramFixture& f) { return f.window().statusBar()->currentMessage(); }

// A folder of the data folder holding one card, Clara born on 12 May 1990 (two days after the
// fixture's today).
QString card_folder(ProgramFixture& f) {
  QDir(f.path("")).mkdir("karten");
  f.write_file("karten/clara.vcf",
               "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Clara Berg\r\nBDAY:1990-05-12\r\nEND:VCARD\r\n");
  return f.path("karten");
}

// Searches the text of the main display, not the files, so a hit also proves that the new record
// was read in and is due for display.
bool shows(ProgramFixture& f, const std::string& text) {
  return f.window().display_view()->plain_text().find(text) != std::string::npos;
}

} // namespace

class ContactsSyncTest : public QObject {
  Q_OBJECT

public:
  // QTest calls initMain before it makes the application object, so the locale is set before any
  // widget exists.
  static void initMain() { test::use_test_locale(); }

private:
  // Writes the place file before the program starts. A second call on the same fixture stands for
  // the next start, with registry and data folder as the first left them.
  static bool start(ProgramFixture& f) {
    f.write_file("orte.dat", "1\r\n\"Bremen\",8,48,0,\"O\",53,5,0,\"N\",1,12\r\n");
    return f.make().start();
  }
  // The action has to be registered before the trigger, since the dialog opens and is worked on
  // while trigger() runs. What the action captures by reference can therefore be read right after
  // this call.
  static void with_dialog(ProgramFixture& f, const std::function<void(QWidget*)>& action) {
    f.closer.actions["FormOptions"] = action;
    f.window().findChild<QAction*>("options")->trigger();
  }
  // Finds the page through its check box and not by a tab number. This holds as long as the check
  // box is a direct child of the page; inside a group box its parent would be no tab and nothing
  // would switch.
  static void show_page(QWidget* d) {
    auto* tabs = child<QTabWidget>(d, "TabStrip1");
    tabs->setCurrentWidget(child<QCheckBox>(d, "ContactsSync")->parentWidget());
  }

private slots:
  void the_page_is_taken_with_ok_and_the_sync_follows() {
    ProgramFixture f;
    const QString folder = card_folder(f);
    QVERIFY(start(f));
    // Clara must be missing first, otherwise her later appearance would prove nothing about the
    // sync.
    QVERIFY(!shows(f, "Clara Berg"));
    // A failing check in here returns from the lambda only; the failure is recorded, but the test
    // goes on after with_dialog.
    with_dialog(f, [&](QWidget* d) {
      show_page(d);
      auto* tabs = child<QTabWidget>(d, "TabStrip1");
      QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Adressbuch"));
      QCOMPARE(child<QCheckBox>(d, "ContactsSync")->text(),
               QString("Geburtstage aus dem Adressbuch übernehmen"));
      QCOMPARE(child<QPushButton>(d, "ContactsPassword")->text(), QString("Passwort…"));
      QCOMPARE(child<QPushButton>(d, "ContactsSyncNow")->text(), QString("Jetzt abgleichen"));
      QCOMPARE(child<QLineEdit>(d, "ContactsFile")->text(), QString("adressbuch.dvx"));
      QVERIFY(child<QLabel>(d, "ContactsNote")->text().contains("gelten bis zum nächsten Abgleich"));
      child<QLineEdit>(d, "ContactsSource")->setText(folder);
      child<QCheckBox>(d, "ContactsSync")->setChecked(true);
      // Clara's birthday on 12 May is two days after the fixture's 10 May, well within seven days
      // of lead.
      child<QComboBox>(d, "ContactsLead")->setCurrentText("7");
      // The page as the user sees it, for the documentation.
      d->grab().save("options_adressbuch.png");
      child<QPushButton>(d, "OK")->click();
    });
    QVERIFY(f.prompts.messages.empty());
    QCOMPARE(stored(f.registry, "ContactsSource"), folder);
    QCOMPARE(stored(f.registry, "ContactsSync"), QString("1"));
    QCOMPARE(stored(f.registry, "ContactsLead"), QString("7"));
    QTRY_COMPARE_WITH_TIMEOUT(status_of(f), QString("Adressbuch: 1 neu, 0 geändert, 0 entfernt"), kPatience);
    // The file is linked from the main file and read again at once.
    QTRY_VERIFY_WITH_TIMEOUT(shows(f, "Clara Berg"), kPatience);
    QFile main(f.path("beispiel.dvx"));
    QVERIFY(main.open(QIODevice::ReadOnly));
    // Exactly one link: a missing one would keep the records out of the display, a second one
    // would name the same file twice.
    QCOMPARE(main.readAll().count("<add_file=adressbuch.dvx>"), 1);

    // The next start syncs again: nothing changed.
    QVERIFY(start(f));
    QTRY_COMPARE_WITH_TIMEOUT(status_of(f), QString("Adressbuch: 0 neu, 0 geändert, 0 entfernt"), kPatience);
    QVERIFY(shows(f, "Clara Berg"));
  }

  void a_new_day_syncs_again() {
    ProgramFixture f;
    const QString folder = card_folder(f);
    write_number_value(f.registry, "Intervall", 100000); // the interval refresh stays away
    write_text_value(f.registry, "ContactsSource", folder.toStdString());
    write_number_value(f.registry, "ContactsSync", 1);
    QVERIFY(start(f));
    // The first run has to be over before Ida's card is written, or it could already count her and
    // leave nothing new for the next day.
    QTRY_COMPARE_WITH_TIMEOUT(status_of(f), QString("Adressbuch: 1 neu, 0 geändert, 0 entfernt"), kPatience);
    f.write_file("karten/ida.vcf",
                 "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ida Lang\r\nBDAY:1985-05-15\r\nEND:VCARD\r\n");
    // Five seconds past midnight on 11 May. The tick is called by hand, so the test waits for no
    // real timer; Ida's birthday on 15 May is then four days away.
    f.clock.set(make_datetime(test::test_today() + 1, 0, 0, 5));
    f.window().timer1_tick();
    QTRY_VERIFY_WITH_TIMEOUT(shows(f, "Ida Lang"), kPatience);
    // The first run left the very same text, so waiting for it would succeed at once. Ida in the
    // display shows that the second run is through, and the count of 1 is hers alone, as Clara is
    // already known.
    QCOMPARE(status_of(f), QString("Adressbuch: 1 neu, 0 geändert, 0 entfernt"));
  }

  void sync_now_takes_the_page_as_it_stands() {
    ProgramFixture f;
    const QString folder = card_folder(f);
    QVERIFY(start(f));
    with_dialog(f, [&](QWidget* d) {
      child<QLineEdit>(d, "ContactsSource")->setText(folder);
      child<QPushButton>(d, "ContactsSyncNow")->click();
      // Leaves the dialog without OK: the run works with the source typed on the page, while the
      // registry keeps no trace of it.
      static_cast<QDialog*>(d)->reject();
    });
    QTRY_COMPARE_WITH_TIMEOUT(status_of(f), QString("Adressbuch: 1 neu, 0 geändert, 0 entfernt"), kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(shows(f, "Clara Berg"), kPatience);
    QCOMPARE(stored(f.registry, "ContactsSource"), QString("<none>"));
  }

  void an_address_or_folder_the_sync_cannot_use_is_refused_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<QString>("message");
    // Refused even with the sync switched off, so the address is checked whenever OK is clicked.
    QTest::newRow("plain http elsewhere")
        << "http://example.org/kontakte/" << false
        << "Adressbuch: Nur https://-Adressen oder http:// zu diesem Rechner";
    QTest::newRow("a folder that is not there")
        << "/nirgends/karten" << true << "Adressbuch: Ordner nicht gefunden: /nirgends/karten";
  }

  void an_address_or_folder_the_sync_cannot_use_is_refused() {
    QFETCH(QString, source);
    QFETCH(bool, sync);
    QFETCH(QString, message);
    ProgramFixture f;
    QVERIFY(start(f));
    bool still_open = false;
    with_dialog(f, [&](QWidget* d) {
      child<QLineEdit>(d, "ContactsSource")->setText(source);
      child<QCheckBox>(d, "ContactsSync")->setChecked(sync);
      child<QPushButton>(d, "OK")->click();
      // A refused page stays open and has to be closed by the test. The flag is checked outside,
      // after the dialog is gone.
      still_open = d->isVisible();
      if (still_open) static_cast<QDialog*>(d)->reject();
    });
    QVERIFY(still_open);
    QCOMPARE(f.prompts.texts(), std::vector<std::string>({message.toStdString()}));
    QCOMPARE(stored(f.registry, "ContactsSource"), QString("<none>"));
  }

  void closing_never_waits_for_a_run() {
    // A server that takes the connection and never answers.
    QTcpServer silent;
    // Without a port argument the system picks a free one, which serverPort() gives for the
    // address below.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    ProgramFixture f;
    QVERIFY(start(f));
    // Held by a plain pointer so that the test itself picks the moment of destruction, in the
    // middle of a run.
    auto* syncing = new ContactSyncing(f.engine());
    QSignalSpy status(syncing, &ContactSyncing::status);
    Settings settings = f.engine().settings;
    settings.ContactsSource = "http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/kontakte/";
    syncing->run_now(settings, std::string("geheim"));
    // The first status is sent from within run_now, before the event loop runs again.
    QCOMPARE(status.count(), 1);
    // Gives the run time to connect and to be waiting for an answer when it is cut off.
    QTest::qWait(300);
    QElapsedTimer closing;
    closing.start();
    delete syncing;
    QVERIFY2(closing.elapsed() < 5000, qPrintable(QString::number(closing.elapsed())));
    // A run that was cut off must leave no address-book file behind.
    QVERIFY(!QFileInfo::exists(f.path("adressbuch.dvx")));
  }
};

} // namespace dv

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(dv::ContactsSyncTest)
#include "contacts_sync_test.moc"
