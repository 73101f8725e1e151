#include <QTableView>
#include <QtTest>

#include "gui/records/record_list_window.hpp"
#include "gui/ui/rich_text_view.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

// A desktop set to American English: the program takes English day names and the M/d/yyyy date, where
// every other GUI test runs in the C locale and sees the German ones.
class EnglishLocaleTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_locale("en_US.UTF-8"); }

private slots:
  void windows_show_english_names_and_dates() {
    test::ProgramFixture f;
    QVERIFY(f.make().start());
    const QString shown = QString::fromStdString(f.window().display_view()->plain_text());
    QVERIFY2(shown.startsWith("Sunday, 10.5.2026"), qPrintable(shown));

    RecordListWindow list(
        RecordListParts{f.engine(), f.registry, f.clock, f.folder(),
                        [](QWidget*, const std::string&, int) { return std::optional<std::string>(); }});
    const QAbstractItemModel* rows = list.findChild<QTableView*>("Tabelle")->model();
    // The American order of month and day, as the date boxes show it.
    QCOMPARE(rows->index(0, 2).data().toString(), QString("5/10/1990"));
    QCOMPARE(rows->index(1, 2).data().toString(), QString("5/14/1980"));
  }
};

} // namespace dv

QTEST_MAIN(dv::EnglishLocaleTest)
#include "english_locale_test.moc"
