// The window of missed and due entries: today's due entries with their check
// boxes, a tick written to erledigt.txt without personal text and taken back by unticking, a
// tick that cannot be written refused, and the texts of both languages.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QtTest>

#include "core/strings/string_table.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

using test::ProgramFixture;
using test::record;

namespace {

QWidget* shown_window(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

QString file_text(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// As the notification's action opens it, beside the main window.
QWidget* open_window(ProgramFixture& f) {
  f.window().show_catch_up();
  return shown_window("CatchUpList");
}

QStringList texts_of(QWidget* window) {
  QStringList texts;
  for (QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
  for (QCheckBox* box : window->findChildren<QCheckBox*>()) texts << box->text();
  return texts;
}

} // namespace

class CatchUpWindowTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private slots:
  void todays_entries_are_ticked_and_unticked() {
    ProgramFixture f;
    f.write_file("beispiel.dvx",
                 record(make_date(1990, 5, 10), 3, "Anna hat heute Geburtstag", "Geburtstage") +
                     record(make_date(1985, 5, 11), 3, "Carl hat morgen Geburtstag", "Geburtstage") +
                     record(make_date(1980, 5, 14), 7, "Ben hat bald Geburtstag", "Geburtstage"));
    QVERIFY(f.make().start());
    QCOMPARE(f.window().findChild<QAction*>("erledigt")->text(), QString("Verpasst und fällig…"));
    QWidget* w = open_window(f);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Verpasst und fällig"));
    // Nothing missed on a first start; Ben is days away, not due today under NotifyWhen.
    QCOMPARE(texts_of(w),
             (QStringList{"Abhaken, was erledigt ist:", "Verpasst", "Nichts", "Heute fällig",
                          "Geburtstage:", "Anna hat heute Geburtstag", "Carl hat morgen Geburtstag"}));
    QCheckBox* carl = w->findChildren<QCheckBox*>()[1];
    carl->setChecked(true);
    const QString ticks = file_text(f.path("erledigt.txt"));
    QVERIFY2(QRegularExpression("^11\\.05\\.2026 [0-9a-f]{16}\\r\\n$").match(ticks).hasMatch(),
             qPrintable(ticks));
    w->close();

    w = open_window(f);
    QVERIFY(w);
    carl = w->findChildren<QCheckBox*>()[1];
    QVERIFY(carl->isChecked());
    QVERIFY(!w->findChildren<QCheckBox*>()[0]->isChecked());
    carl->setChecked(false);
    QCOMPARE(file_text(f.path("erledigt.txt")), QString());

    // A tick that cannot be written is told and not shown as done.
    QFile::remove(f.path("erledigt.txt"));
    QVERIFY(QFile::link(f.path("elsewhere"), f.path("erledigt.txt")));
    f.prompts.messages.clear();
    carl->setChecked(true);
    QVERIFY(!carl->isChecked());
    QCOMPARE(f.prompts.messages.size(), size_t(1));
    QVERIFY(QString::fromStdString(f.prompts.messages[0].text).contains("erledigt.txt"));
    QVERIFY(!QFile::exists(f.path("elsewhere")));
    w->close();
  }

  void english_texts_with_the_english_interface() {
    ProgramFixture f;
    write_text_value(f.registry, "Language", "en");
    QVERIFY(f.make().start());
    QCOMPARE(f.window().findChild<QAction*>("erledigt")->text(), QString("Missed and due…"));
    QWidget* w = open_window(f);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Missed and due"));
    QCOMPARE(texts_of(w).mid(0, 4), (QStringList{"Tick what is done:", "Missed", "Nothing", "Due today"}));
    w->close();
  }
};

} // namespace dv

QTEST_MAIN(dv::CatchUpWindowTest)
#include "catch_up_window_test.moc"
