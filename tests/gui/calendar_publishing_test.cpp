// The options page "Kalender" and publishing from the desktop program, run by ctest on a private
// session bus (tests/support/with_secret_service.sh) against a Radicale server on 127.0.0.1
// (tests/support/with_radicale.sh: $CALDAV_URL, $CALDAV_COLLECTION).
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <sys/stat.h>

#include "core/ics/calendar_events.hpp"
#include "platform/password_store.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

using test::ProgramFixture;
using test::record;

namespace {

// Publishing runs against a real server; a slow machine may take its time.
constexpr int kPatience = 15000;
// The status bar shows exactly this text while a run is under way. Tests wait for it to catch a
// run in progress, or check that it is absent to show that none started.
const char* const kPublishing = "Kalender wird veröffentlicht…";

// A missing child aborts the whole test program through qFatal, so callers can use the result
// without a null check. That matters inside the lambdas below, where a failed QVERIFY would leave
// just the lambda and not the test.
template <typename T> T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  if (!c) qFatal("no child %s", name);
  return c;
}

QString stored(Registry& registry, const char* name) {
  return QString::fromStdString(read_text_value(registry, name).value_or("<none>"));
}

// The registry value and the password entry are both made from this string. The password is looked
// up by URL and user, so the two have to match exactly.
std::string caldav_url() { return qEnvironmentVariable("CALDAV_URL").toStdString(); }

// The server's calendar files, and what they hold together.
QStringList collection_files() {
  // Sorting by name gives two listings of an unchanged collection the same order, so tests can
  // compare them directly.
  return QDir(qEnvironmentVariable("CALDAV_COLLECTION")).entryList({"*.ics"}, QDir::Files, QDir::Name);
}
// Joins the contents in file name order. Two results are equal when the files hold the same text,
// which is how tests show that a publish left the server alone.
QString collection_text() {
  QString all;
  const QDir folder(qEnvironmentVariable("CALDAV_COLLECTION"));
  for (const QString& name : collection_files()) {
    QFile f(folder.filePath(name));
    f.open(QIODevice::ReadOnly);
    all += QString::fromUtf8(f.readAll());
  }
  return all;
}
// Each test starts from an empty collection, so that counts do not depend on the tests before.
void empty_collection() {
  // The files are deleted from the server's folder on disk and not through the server, so this
  // needs no password and no started program.
  const QDir folder(qEnvironmentVariable("CALDAV_COLLECTION"));
  for (const QString& name : collection_files()) QFile::remove(folder.filePath(name));
}

// The events the program publishes for its files now.
int event_count(Engine& engine) {
  // The count follows the engine's present files and reference date, so it has to be taken after a
  // change to see its effect. Tests also compare it with the number of .ics files, one for each
  // event.
  return static_cast<int>(
      collect_calendar_events(engine, engine.reference_date - kExportDaysBack, kExportDays, "test")
          .events.size());
}

// Builds the whole status line, so waiting for it checks all three counts at once: summary(5, 0,
// 0) is "Kalender veröffentlicht: 5 neu, 0 geändert, 0 entfernt". A run with other counts lets the
// wait time out.
QString summary(int created, int updated, int removed) {
  return QString("Kalender veröffentlicht: %1 neu, %2 geändert, %3 entfernt")
      .arg(created)
      .arg(updated)
      .arg(removed);
}

QString status_of(ProgramFixture& f) { return f.window().statusBar()->currentMessage(); }

// The mask drops the file type and keeps the permission bits: 0100600 becomes 0600. A file that
// cannot be examined gives 0, which fails a comparison with 0600.
unsigned mode_of(const QString& path) {
  struct stat st {};
  if (::stat(path.toLocal8Bit().constData(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// Publishing on, to the test server as anna.
void publish_to_server(ProgramFixture& f, const std::string& password) {
  // These values have to be in the registry before the program starts, since the tests expect the
  // first publish from the start itself. The password is saved under the same URL and user that
  // are written here.
  write_text_value(f.registry, "CalendarUrl", caldav_url());
  write_text_value(f.registry, "CalendarUser", "anna");
  write_number_value(f.registry, "CalendarPublish", 1);
  QVERIFY(PasswordStore().save(password, caldav_url(), "anna"));
}

// Enters `password` in the password dialog the page's button opens.
void enter_password(QWidget* page_dialog, const QString& password) {
  // The password dialog is modal inside the options dialog's own modal loop.
  QTimer::singleShot(0, page_dialog, [password] {
    // This runs once the event loop of the password dialog is turning, so the active modal widget
    // is that dialog and no longer the options dialog.
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QString("PasswordDialog"));
    QCOMPARE(dialog->textEchoMode(), QLineEdit::Password);
    dialog->setTextValue(password);
    dialog->accept();
  });
  // The click does not return until the password dialog is closed. The timer above therefore has
  // to be set first; set afterwards, it would never get its turn and the test would hang.
  child<QPushButton>(page_dialog, "CalendarPassword")->click();
}

} // namespace

// Each test builds its own ProgramFixture, writes registry values and files, and then starts the
// program. Publishing runs in the background, so results are awaited through the status bar text
// before the collection is read.
class CalendarPublishingTest : public QObject {
  Q_OBJECT

public:
  // Qt Test calls initMain before it creates the application object, so the locale is in place
  // before any Qt code reads it.
  static void initMain() { test::use_test_locale(); }

private:
  // The options dialog wants its list of places.
  static bool start(ProgramFixture& f) {
    // The file has to be there before the program starts. Its first line is the number of places,
    // here 1, followed by one line for each.
    f.write_file("orte.dat", "1\r\n\"Bremen\",8,48,0,\"O\",53,5,0,\"N\",1,12\r\n");
    return f.make().start();
  }

  // Opens the options dialog and runs `action` while it is open. The trigger returns after the
  // dialog has closed, so callers can read variables the action filled right afterwards. The
  // action has to close the dialog itself, with OK or reject().
  static void with_dialog(ProgramFixture& f, const std::function<void(QWidget*)>& action) {
    f.closer.actions["FormOptions"] = action;
    f.window().findChild<QAction*>("options")->trigger();
  }

private slots:
  // Qt Test calls init before each test function and again before each data row, so rows do not
  // share calendar files either.
  void init() { empty_collection(); }

  void the_calendar_page_stores_its_fields_and_shows_them_again() {
    ProgramFixture f;
    QVERIFY(start(f));
    const std::string url = caldav_url();
    with_dialog(f, [&](QWidget* d) {
      auto* tabs = child<QTabWidget>(d, "TabStrip1");
      // The calendar page is expected to be the last tab; the refusal test below finds it by the
      // same position.
      QCOMPARE(tabs->tabText(tabs->count() - 1), QString("Kalender"));
      QVERIFY(child<QLineEdit>(d, "CalendarUrl")->text().isEmpty());
      QVERIFY(!child<QCheckBox>(d, "CalendarPublish")->isChecked());
      QCOMPARE(child<QCheckBox>(d, "CalendarPublish")->text(),
               QString("nach jeder Änderung und täglich veröffentlichen"));
      child<QLineEdit>(d, "CalendarUrl")->setText(QString::fromStdString(url));
      child<QLineEdit>(d, "CalendarUser")->setText("anna");
      child<QCheckBox>(d, "CalendarPublish")->setChecked(true);
      child<QPushButton>(d, "OK")->click();
    });
    QCOMPARE(stored(f.registry, "CalendarUrl"), QString::fromStdString(url));
    QCOMPARE(stored(f.registry, "CalendarUser"), QString("anna"));
    QCOMPARE(stored(f.registry, "CalendarPublish"), QString("1"));
    QVERIFY(f.prompts.messages.empty());
    // Without a password the server refuses: the options were taken, and publishing tried them.
    QTRY_COMPARE_WITH_TIMEOUT(status_of(f), QString("Kalender nicht veröffentlicht: Anmeldung abgelehnt"),
                              kPatience);

    // The next start reads them back into the page.
    write_number_value(f.registry, "CalendarPublish", 0);
    // A second start on the same fixture keeps the registry, so the texts found in the page now
    // come from the stored values. Publishing was switched off just before, so the unticked box is
    // a stored value as well.
    QVERIFY(start(f));
    with_dialog(f, [&](QWidget* d) {
      QCOMPARE(child<QLineEdit>(d, "CalendarUrl")->text(), QString::fromStdString(url));
      QCOMPARE(child<QLineEdit>(d, "CalendarUser")->text(), QString("anna"));
      QVERIFY(!child<QCheckBox>(d, "CalendarPublish")->isChecked());
      static_cast<QDialog*>(d)->reject();
    });
  }

  // Plain http is accepted for a loopback host alone, https for any host. An empty URL is fine as
  // long as publishing is off. `refused` says whether OK has to keep the dialog open.
  void a_url_publishing_could_not_go_to_is_refused_naming_the_field_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("publish");
    QTest::addColumn<bool>("refused");
    QTest::newRow("plain http elsewhere") << "http://example.org/cal/" << false << true;
    QTest::newRow("another scheme") << "ftp://127.0.0.1/cal/" << false << true;
    QTest::newRow("no scheme") << "kalender.example.org/anna" << false << true;
    QTest::newRow("loopback behind a user name") << "http://127.0.0.1@example.org/cal/" << false << true;
    QTest::newRow("loopback by name, its port") << "http://localhost:5232/anna/cal/" << false << false;
    QTest::newRow("IPv6 loopback") << "http://[::1]/cal/" << false << false;
    QTest::newRow("https anywhere") << "https://cal.example.org/remote.php/dav/" << false << false;
    QTest::newRow("none, publishing off") << "" << false << false;
    QTest::newRow("none, publishing on") << "" << true << true;
  }

  void a_url_publishing_could_not_go_to_is_refused_naming_the_field() {
    QFETCH(QString, url);
    QFETCH(bool, publish);
    QFETCH(bool, refused);
    ProgramFixture f;
    // An earlier address is stored first, so that a refusal can be seen to leave it in place and
    // an accepted address to replace it.
    write_text_value(f.registry, "CalendarUrl", "https://vorher.example.org/");
    QVERIFY(start(f));
    bool still_open = false;
    bool calendar_shown = false;
    with_dialog(f, [&](QWidget* d) {
      child<QLineEdit>(d, "CalendarUrl")->setText(url);
      child<QCheckBox>(d, "CalendarPublish")->setChecked(publish);
      child<QPushButton>(d, "OK")->click();
      // An accepted OK hides the dialog, a refused one leaves it visible. The state is read here
      // because the dialog is closed in either case by the time with_dialog returns.
      still_open = d->isVisible();
      auto* tabs = child<QTabWidget>(d, "TabStrip1");
      calendar_shown = tabs->currentIndex() == tabs->count() - 1;
      // After a refusal the dialog is still in its modal loop; without this reject() the loop
      // would not end and the test would hang.
      if (still_open) static_cast<QDialog*>(d)->reject();
    });
    QCOMPARE(still_open, refused);
    if (refused) {
      QVERIFY(calendar_shown);
      // Comparing the whole list also shows that the refusal gave exactly one message.
      QCOMPARE(
          f.prompts.texts(),
          std::vector<std::string>({"Kalender-URL: Nur https://-Adressen oder http:// zu diesem Rechner"}));
      QCOMPARE(stored(f.registry, "CalendarUrl"), QString("https://vorher.example.org/"));
    } else {
      QVERIFY(f.prompts.messages.empty());
      QCOMPARE(stored(f.registry, "CalendarUrl"), url);
    }
  }

  void the_password_is_stored_with_ok_for_its_url_and_user_where_the_page_says() {
    // The private bus of this run has a secret service when $EXPECT_SECRET_SERVICE is set.
    const bool service = qEnvironmentVariableIsSet("EXPECT_SECRET_SERVICE");
    // The expected label depends on where the password store can put the password: the desktop's
    // secret service if the run has one, otherwise a file whose path the label names.
    const QString there =
        service ? QString("Das Passwort liegt im Schlüsselbund des Desktops.")
                : "Das Passwort liegt in einer nur für Sie lesbaren Datei: " + password_file_path();
    const std::string url = caldav_url();
    ProgramFixture f;
    write_text_value(f.registry, "CalendarUrl", url);
    write_text_value(f.registry, "CalendarUser", "anna");
    QVERIFY(start(f));
    QString before, entered;
    // "Abbrechen" stores nothing.
    with_dialog(f, [&](QWidget* d) {
      before = child<QLabel>(d, "CalendarPasswordPlace")->text();
      enter_password(d, "geheim");
      // The label changes as soon as the password is entered, but nothing is stored yet; the two
      // checks after "Abbrechen" look in the store and for the file.
      entered = child<QLabel>(d, "CalendarPasswordPlace")->text();
      static_cast<QDialog*>(d)->reject();
    });
    QCOMPARE(before, QString("Kein Passwort gespeichert."));
    QCOMPARE(entered, QString("Das Passwort wird mit OK gespeichert."));
    QCOMPARE(PasswordStore().load(url, "anna"), std::string());
    QVERIFY(!QFileInfo::exists(password_file_path()));

    // OK stores it for the address and user on the page, and the page says where it is.
    with_dialog(f, [&](QWidget* d) {
      // The password is entered while the page still says "anna", and the user is changed
      // afterwards. What counts is the user on the page when OK is pressed, so "ben" gets the
      // password and "anna" stays without one.
      enter_password(d, "geheim");
      child<QLineEdit>(d, "CalendarUser")->setText("ben");
      child<QPushButton>(d, "OK")->click();
    });
    QVERIFY(f.prompts.messages.empty());
    QCOMPARE(PasswordStore().load(url, "ben"), std::string("geheim"));
    QCOMPARE(PasswordStore().load(url, "anna"), std::string());
    QString after;
    with_dialog(f, [&](QWidget* d) {
      after = child<QLabel>(d, "CalendarPasswordPlace")->text();
      static_cast<QDialog*>(d)->reject();
    });
    QCOMPARE(after, there);
    if (service)
      QVERIFY(!QFileInfo::exists(password_file_path()));
    else
      QCOMPARE(mode_of(password_file_path()), 0600u);
  }

  void a_file_opened_for_a_look_is_not_published() {
    ProgramFixture f;
    publish_to_server(f, "geheim");
    QVERIFY(start(f));
    // The first run has to be finished before the collection is recorded, otherwise its own files
    // would show up as a change later.
    QTRY_COMPARE_WITH_TIMEOUT(status_of(f), summary(event_count(f.engine()), 0, 0), kPatience);
    const QString before = collection_text();
    const QStringList files_before = collection_files();

    f.write_file("feiertage-2027.dvx", record(make_date(2027, 1, 1), 0, "Neujahr"));
    const std::string look = f.path("feiertage-2027.dvx").toStdString();
    f.prompts.file_answers.push_back(FileChoice{look, 1});
    f.window().findChild<QAction*>("file_open")->trigger();
    // The chosen file has taken the place of data file 1, so the following reload works with the
    // file opened for a look.
    QCOMPARE(f.engine().data_files[1], look);
    // A new day asks for a publish too; neither goes out while the other file is shown.
    f.window().reload();
    // That nothing happens cannot be awaited by a condition. Half a second of running event loop
    // gives an unwanted publish time to start and show itself.
    QTest::qWait(500);
    QVERIFY(status_of(f) != QString(kPublishing));
    QCOMPARE(collection_files(), files_before);
    QCOMPARE(collection_text(), before);
  }

  void closing_does_not_wait_for_a_server_that_does_not_answer() {
    // A server that takes the connection and never answers.
    QTcpServer silent;
    // No port is given, so the system picks a free one, and the URL below takes it from
    // serverPort(). The server is declared before the fixture and therefore outlives the program,
    // even when a check returns early.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    std::vector<QTcpSocket*> held;
    connect(&silent, &QTcpServer::newConnection, [&] { held.push_back(silent.nextPendingConnection()); });
    ProgramFixture f;
    write_text_value(f.registry, "CalendarUrl",
                     "http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/cal/");
    write_text_value(f.registry, "CalendarUser", "anna");
    write_number_value(f.registry, "CalendarPublish", 1);
    QVERIFY(start(f));
    QTRY_COMPARE_WITH_TIMEOUT(status_of(f), QString(kPublishing), kPatience);
    // The status text alone shows that a run began. Waiting for the connection as well makes sure
    // the program is closed in the middle of a request.
    QTRY_VERIFY_WITH_TIMEOUT(!held.empty(), kPatience);
    QElapsedTimer closing;
    closing.start();
    // Destroying the program is the step being timed. The limit of 5000 ms lies well above the one
    // second closing may take and well below the twenty seconds of the silence limit.
    f.program.reset();
    // The silence limit is twenty seconds; closing waits a second at most.
    QVERIFY2(closing.elapsed() < 5000, qPrintable(QString::number(closing.elapsed())));
  }

  void a_write_from_a_window_publishes_in_the_background() {
    ProgramFixture f;
    publish_to_server(f, "geheim");
    QVERIFY(start(f));
    const int first = event_count(f.engine());
    // With no events at first, the counts below would match trivially.
    QVERIFY(first > 0);
    QTRY_COMPARE_WITH_TIMEOUT(status_of(f), summary(first, 0, 0), kPatience);
    QCOMPARE(collection_files().size(), first);

    f.closer.actions["GebForm"] = [](QWidget* w) {
      child<QLineEdit>(w, "NameText")->setText("Nora");
      child<QLineEdit>(w, "DatumText")->setText("12.5.1990");
      child<QPushButton>(w, "Command2")->click();
    };
    f.window().findChild<QAction*>("GebEingabe")->trigger();
    // The window is back while the run goes on.
    QCOMPARE(status_of(f), QString(kPublishing));
    // The difference is what the new birthday adds. The summary then has to show exactly these as
    // new and none as changed, so events already on the server are left as they are.
    const int added = event_count(f.engine()) - first;
    QVERIFY(added > 0);
    QTRY_COMPARE_WITH_TIMEOUT(status_of(f), summary(added, 0, 0), kPatience);
    QCOMPARE(collection_files().size(), first + added);
    // The birth year is 1990 and the program's date lies in 2026, so the text says 36.
    QVERIFY(collection_text().contains("Nora wird 36"));
  }

  void a_request_during_a_run_makes_one_more_run_after_it() {
    ProgramFixture f;
    publish_to_server(f, "geheim");
    QVERIFY(start(f));
    QTRY_COMPARE_WITH_TIMEOUT(status_of(f), summary(event_count(f.engine()), 0, 0), kPatience);

    // The spy is set up after the first run has reported, so message 0 is the start of the run
    // that the first reload asks for.
    QSignalSpy messages(f.window().statusBar(), &QStatusBar::messageChanged);
    f.write_file("beispiel.dvx", record(make_date(1990, 5, 10), 3, "Anna wird <years_after_date>"));
    f.window().reload();
    f.write_file("beispiel.dvx", record(make_date(1990, 5, 10), 3, "Anna wird bald <years_after_date>"));
    f.window().reload();
    // Two runs give four messages: start, result, start, result. The second reload comes while the
    // first run is going, and its request is kept until that run has ended.
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 4, kPatience);
    QCOMPARE(messages[0][0].toString(), QString(kPublishing));
    QVERIFY(messages[1][0].toString().startsWith("Kalender veröffentlicht: "));
    QCOMPARE(messages[2][0].toString(), QString(kPublishing));
    QVERIFY(messages[3][0].toString().startsWith("Kalender veröffentlicht: "));
    // The second run published the files as they are now.
    QCOMPARE(collection_files().size(), event_count(f.engine()));
    QVERIFY(collection_text().contains("Anna wird bald 36"));
    // "Anna wird bald 36" does not contain "Anna wird 36", so this finds leftovers of the first
    // version without tripping over the second.
    QVERIFY(!collection_text().contains("Anna wird 36"));
  }

  void a_wrong_password_shows_the_error_and_changes_nothing() {
    ProgramFixture f;
    publish_to_server(f, "geheim");
    QVERIFY(start(f));
    QTRY_COMPARE_WITH_TIMEOUT(status_of(f), summary(event_count(f.engine()), 0, 0), kPatience);
    const QString before = collection_text();

    // Saving again for the same URL and user replaces the good password; the next run reads the
    // wrong one.
    QVERIFY(PasswordStore().save("falsch", caldav_url(), "anna"));
    // The changed record gives the run something to send, so an unchanged collection afterwards is
    // due to the refused login and not to a lack of changes.
    f.write_file("beispiel.dvx", record(make_date(1990, 5, 10), 3, "Anna ist weg"));
    f.window().reload();
    QTRY_COMPARE_WITH_TIMEOUT(status_of(f), QString("Kalender nicht veröffentlicht: Anmeldung abgelehnt"),
                              kPatience);
    QCOMPARE(collection_text(), before);
  }
};

} // namespace dv

// Supplies main() with a QApplication. The moc file is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(dv::CalendarPublishingTest)
#include "calendar_publishing_test.moc"
