/*
 * Opens the windows listed in windows() under one language and reports each visible text that
 * belongs only to the other. The foreign texts come from the translation file and the core
 * catalogue, paired by translation_pairs() and narrowed down by texts_only_in(). visible_texts()
 * gathers what a window displays, and check_language() compares the two sets after starting the
 * program in the wanted language. Both test slots run that same check with the languages swapped.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <memory>
#include <set>

#include "core/strings/catalogue.hpp"
#include "gui/astro/astronomy_dialog.hpp"
#include "gui/astro/year_list_window.hpp"
#include "gui/calendar/month_list_window.hpp"
#include "gui/calendar/overview_calendar.hpp"
#include "gui/records/birthday_import_window.hpp"
#include "gui/records/date_sort_dialog.hpp"
#include "gui/records/file_conversion_window.hpp"
#include "gui/records/new_data_file_window.hpp"
#include "gui/records/quick_entry_window.hpp"
#include "gui/records/record_editor_window.hpp"
#include "gui/records/record_list_window.hpp"
#include "gui/records/vcard_import_window.hpp"
#include "gui/shell/about_box.hpp"
#include "gui/shell/catch_up_window.hpp"
#include "gui/shell/date_picker.hpp"
#include "gui/shell/days_ahead_dialog.hpp"
#include "gui/shell/first_start_dialog.hpp"
#include "gui/shell/help_browser.hpp"
#include "gui/shell/main_window.hpp"
#include "gui/shell/missed_events_dialog.hpp"
#include "gui/shell/options_dialog.hpp"
#include "gui/shell/splash_screen.hpp"
#include "gui/ui/language.hpp"
#include "platform/data_folder.hpp"
#include "program_fixture.hpp"
#include "test_locale.hpp"

namespace dv {

namespace {

using Pairs = std::vector<std::pair<QString, QString>>;

// Every German text with its English one: the windows' (the .ts source) and the core's catalogue.
Pairs translation_pairs() {
  // If the translation file doesn't open, the list stays empty, without even the catalogue's
  // pairs. check_language() then fails on its count of foreign texts instead of passing with
  // nothing to compare.
  Pairs pairs;
  QFile ts(QStringLiteral(DORVALEN_RESOURCE_DIR) + "/translations/dorvalen_en.ts");
  if (!ts.open(QIODevice::ReadOnly)) return pairs;
  QXmlStreamReader xml(&ts);
  QString source;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    // readElementText() moves the reader on to the closing tag, whose name is still "source", so
    // the next test doesn't match. The text is held until the translation that follows it is read
    // in a later round.
    if (xml.name() == QLatin1String("source")) source = xml.readElementText();
    if (xml.name() == QLatin1String("translation")) pairs.emplace_back(source, xml.readElementText());
  }
  for (const auto& [german, english] : english_catalogue())
    pairs.emplace_back(QString::fromStdString(german), QString::fromStdString(english));
  return pairs;
}

QString without_accelerator(QString text) {
  // A doubled ampersand stands for a literal one, so it is parked as \x01 while the single
  // accelerator marks go: "&Save && close" becomes "Save & close".
  text.replace("&&", "\x01");
  text.remove('&');
  text.replace("\x01", "&");
  return text.trimmed();
}

// The texts only one language has: a German text whose English differs and that is no English text
// elsewhere, and the other way round.
std::set<QString> texts_only_in(const Pairs& pairs, bool german) {
  std::set<QString> sources, translations;
  for (const auto& [source, translation] : pairs) {
    // A pair spelt alike can't tell the languages apart, and an untranslated entry has no English
    // text to look for.
    if (source == translation || translation.isEmpty()) continue;
    sources.insert(without_accelerator(source));
    translations.insert(without_accelerator(translation));
  }
  // A text that occurs on both sides is dropped, because seeing it in a window proves nothing.
  // With `german` true the German-only texts remain, the ones an English window mustn't show.
  std::set<QString> only;
  for (const QString& text : german ? sources : translations)
    if (!(german ? translations : sources).count(text) && !text.isEmpty()) only.insert(text);
  return only;
}

// What a user sees of a window: titles, captions, tooltips, tab, list and header texts, menus.
QStringList visible_texts(QWidget* window) {
  QStringList texts;
  // An entry is the object's name, a tab and the text. The name is for the failure report only;
  // check_language() cuts it off before comparing.
  const auto add = [&texts](const QObject* where, const QString& text) {
    if (!text.isEmpty()) texts << where->objectName() + "\t" + without_accelerator(text);
  };
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  // findChildren() returns the descendants without the window itself, whose title and tooltip
  // count too.
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (w->isWindow()) add(w, w->windowTitle());
    add(w, w->toolTip());
    if (auto* label = qobject_cast<QLabel*>(w)) add(w, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add(w, button->text());
    if (auto* box = qobject_cast<QGroupBox*>(w)) add(w, box->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) add(w, edit->placeholderText());
    if (auto* menu = qobject_cast<QMenu*>(w)) add(w, menu->title());
    // The help's pages, line by line.
    if (auto* page = qobject_cast<QTextBrowser*>(w); page && w->objectName() == "HelpText")
      for (const QString& line : page->toPlainText().split('\n')) add(w, line);
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i) add(w, tabs->tabText(i));
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) add(w, combo->itemText(i));
    // Only column headers are read, not the cells, so the records in a list don't count as
    // interface text. A view may have no model yet, hence the second test.
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
      for (int c = 0; c < view->model()->columnCount(); ++c)
        add(w, view->model()->headerData(c, Qt::Horizontal).toString());
  }
  // Actions aren't widgets, so the loop above misses them. This search goes through all
  // descendants and also finds the entries of menus that were never opened.
  for (QAction* action : window->findChildren<QAction*>()) {
    add(action, action->text());
    add(action, action->toolTip());
  }
  return texts;
}

} // namespace

// Every window and dialog opened in one language shows no text of the other.
class InterfaceLanguageTest : public QObject {
  Q_OBJECT

public:
  // QTEST_MAIN calls initMain() before it creates the application object, so the locale is in
  // place before Qt starts up.
  static void initMain() { test::use_test_locale(); }

private:
  // The editor keeps its context by reference; the test holds it.
  using Opener = std::function<std::unique_ptr<QWidget>(test::ProgramFixture&, EditorContext&)>;

  // The openers build their windows without showing them. A null result stands for the fixture's
  // own main window, which exists since the start. A window missing from this list isn't checked.
  static std::vector<std::pair<const char*, Opener>> windows() {
    // The openers run after this function has returned, so they capture the version by value.
    const ProgramVersion version{1, 0, 0};
    return {
        {"main window", [](test::ProgramFixture&, EditorContext&) { return std::unique_ptr<QWidget>(); }},
        {"options",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<OptionsDialog>(
               OptionsParts{f.engine(), f.registry, f.autostart, f.sound, f.folder(), f.folder(), {}, {}});
         }},
        {"record list",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<RecordListWindow>(RecordListParts{
               f.engine(), f.registry, f.clock, f.folder(),
               [](QWidget*, const std::string&, int) { return std::optional<std::string>(); }});
         }},
        {"record editor",
         [](test::ProgramFixture& f, EditorContext& context) {
           return std::make_unique<RecordEditorWindow>(context, f.engine().data_files[1], 1);
         }},
        {"vCard import",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<VcardImportWindow>(f.engine(), f.registry);
         }},
        {"birthday import",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<BirthdayImportWindow>(f.engine(), f.registry);
         }},
        {"birthday entry",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<QuickEntryWindow>(EntryKind::Birthday, f.engine(), f.registry, f.clock);
         }},
        {"appointment entry",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<QuickEntryWindow>(EntryKind::Appointment, f.engine(), f.registry, f.clock);
         }},
        {"astronomy",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<AstronomyDialog>(f.engine(), f.clock, f.folder());
         }},
        {"holidays",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::unique_ptr<QWidget>(
               YearListWindow::holidays(2026, *f.engine().locale, f.engine().language));
         }},
        {"church year",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::unique_ptr<QWidget>(
               YearListWindow::church_year(2026, *f.engine().locale, f.engine().language));
         }},
        {"month list",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<MonthListWindow>(f.engine(), f.registry, f.clock);
         }},
        {"overview calendar",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<OverviewCalendar>(f.engine(), f.clock);
         }},
        {"file conversion",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<FileConversionWindow>(f.engine());
         }},
        {"new data file",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<NewDataFileWindow>(f.engine(), f.registry);
         }},
        {"date sort",
         [](test::ProgramFixture&, EditorContext&) { return std::make_unique<DateSortDialog>(); }},
        {"days ahead",
         [](test::ProgramFixture&, EditorContext&) { return std::make_unique<DaysAheadDialog>(int16_t{7}); }},
        {"missed events",
         [](test::ProgramFixture&, EditorContext&) {
           return std::make_unique<MissedEventsDialog>("01.03.2026", "Anna\r\n");
         }},
        {"missed and due",
         [](test::ProgramFixture&, EditorContext&) {
           return std::make_unique<CatchUpWindow>("", std::vector<TickableEntry>{},
                                                  std::vector<TickableEntry>{{"Anna", "", {}, false}},
                                                  [](const Tick&, bool) { return true; });
         }},
        {"help",
         [](test::ProgramFixture& f, EditorContext&) {
           auto help = std::make_unique<HelpBrowser>(help_folder(f.engine().language));
           // The page has to be loaded before the texts are gathered, since visible_texts() reads
           // it line by line.
           help->show_contents();
           return help;
         }},
        {"about",
         [version](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<AboutBox>(f.engine().language, version);
         }},
        {"first start",
         [version](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<FirstStartDialog>("", f.engine().language, version);
         }},
        {"date picker",
         [](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<DatePicker>(f.clock.today(), f.clock, f.engine().language);
         }},
        {"splash",
         [version](test::ProgramFixture& f, EditorContext&) {
           return std::make_unique<SplashScreen>(version, f.engine().language);
         }},
    };
  }

  static void check_language(Language language) {
    // In an English window the German-only texts are the foreign ones, so English passes true for
    // `german`.
    const std::set<QString> foreign = texts_only_in(translation_pairs(), language == Language::English);
    // With few or no texts to look for, the search below would pass without proving anything.
    QVERIFY(foreign.size() > 200);
    test::ProgramFixture f;
    // The language has to be stored before start(), which picks it up; the comparison below
    // confirms that it did.
    write_text_value(f.registry, "Language", language == Language::English ? "en" : "de");
    QVERIFY(f.make().start());
    QCOMPARE(f.engine().language, language);
    // Declared outside the loop so that it outlives the editor, which is destroyed at the end of
    // its round.
    EditorContext context{f.engine(), f.registry, f.clock};
    QStringList found;
    for (const auto& [what, open] : windows()) {
      std::unique_ptr<QWidget> window = open(f, context);
      QWidget* shown = window ? window.get() : &f.window();
      for (const QString& text : visible_texts(shown)) {
        // Takes everything after the first tab, so a text with tabs of its own stays whole:
        // "Label1\tDatum" gives "Datum".
        const QString seen = text.section('\t', 1);
        // Umlauts also find German that never went into the catalogues.
        const bool umlaut = language == Language::English && seen.contains(QRegularExpression("[äöüÄÖÜß]"));
        // Only whole texts match the set. A foreign word inside a longer caption goes unnoticed
        // unless it is German with an umlaut.
        if (foreign.count(seen) || umlaut) found << QString(what) + ": " + text;
      }
    }
    // Findings are collected over all windows and reported together, so one run shows the complete
    // list.
    QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
  }

private slots:
  // A failing QVERIFY in the helper returns from the helper only. That is enough here because
  // nothing follows the call.
  void english_windows_show_no_german() { check_language(Language::English); }
  void german_windows_show_no_english() { check_language(Language::German); }
};

} // namespace dv

QTEST_MAIN(dv::InterfaceLanguageTest)
#include "interface_language_test.moc"
