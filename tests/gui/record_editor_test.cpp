/*
 * Drives the record editor window as a user would, through keys, clicks and focus changes, and
 * compares what its boxes, preview, messages and saved file then hold. Apart from one test that
 * runs a whole program, the tests build an EditorFixture, open a RecordEditorWindow on its
 * main.dvx and reach the controls by object name. The third constructor argument selects the
 * record: 1 loads the one in the file, 0 starts a new one. The fixture must outlive the window,
 * which works on its engine, registry and prompts. Prompts are recorded instead of shown, so a
 * test can count them and read their text.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "cli_run.hpp"
#include "core/base/clock.hpp"
#include "gui/records/record_editor_window.hpp"
#include "gui/ui/rich_text_view.hpp"
#include "program_fixture.hpp"
#include "support/recording_prompts.hpp"
#include "test_locale.hpp"

namespace dv {

namespace {

// Reads raw bytes without text translation, so the \r\n line ends of the record format can be
// compared exactly. A file that can't be opened gives an empty array.
QByteArray file_bytes(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// An engine on a temporary data folder with one record file and an insertion texts file.
struct EditorFixture {
  // Sets up the files and settings before a window is built on them. Texts such as "31" in the
  // tests depend on the reference date of 10.3.2001 set here, not on the day the tests run.
  EditorFixture() {
    registry.registry_create_key(kProgramKey, kProgramKeyClass);
    engine.reference_date = make_date(2001, 3, 10);
    engine.group_list = {"", "Geburtstage", "Termine"};
    engine.program_folder = dir.path().toStdString();
    settings.TextFilename = "texte.dat";
    // The second line is the text that gets inserted and the third is its caption in the menu,
    // which the menu test relies on.
    write("texte.dat", "1\r\n<d.m.> ist es so weit\r\nSo weit\r\n-\r\n");
    // Serial 25926 is 24.12.1970, the date the preview tests expect for record 1.
    write("main.dvx", "<record>\r\n<date=25926>\r\n<active_before=14>\r\nHallo\r\n</record>\r\n");
  }
  void write(const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
  }
  std::string file() const { return dir.filePath("main.dvx").toStdString(); }

  // The order of these members matters: the engine is built from settings and prompts, and the
  // context from engine, registry and clock, so what is used must be declared before its user. The
  // folder comes first and is therefore removed last.
  QTemporaryDir dir;
  Settings settings;
  test::RecordingPrompts prompts;
  MemoryRegistry registry;
  FixedClock clock{make_datetime(make_date(2001, 3, 10), 9, 0)};
  Engine engine{settings, prompts};
  EditorContext context{engine, registry, clock};
};

// The lines of a text box written in red.
QStringList red_lines(const QPlainTextEdit& box) {
  // Looks at the colour of each text fragment and accepts any clear red instead of one exact
  // shade. An empty line has no fragments and so can't be reported.
  QStringList red;
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
    for (auto part = block.begin(); !part.atEnd(); ++part)
      if (const QColor c = part.fragment().charFormat().foreground().color();
          c.red() >= 128 && c.green() < 64 && c.blue() < 64) {
        red << block.text();
        // One red fragment is enough; without leaving the loop here, a line with several red
        // fragments would be listed more than once.
        break;
      }
  return red;
}

// Searches the whole tree below the window for an object of that type and name. A missing one ends
// the test run through qFatal, so callers use the result without a null check. Names are read as
// UTF-8 because some, such as "einfügen", have umlauts.
template <typename T> T* child(QWidget& w, const char* name) {
  T* c = w.findChild<T*>(QString::fromUtf8(name));
  if (!c) qFatal("no child %s", name);
  return c;
}

} // namespace

// Qt Test runs the private slots one after the other as tests. They share no members; each builds
// its own fixture, so their order doesn't matter. A slot ending in _data isn't a test but supplies
// the rows for the test of the same name.
class RecordEditorTest : public QObject {
  Q_OBJECT

public:
  // QTEST_MAIN calls initMain before it creates the application object, so the locale is in place
  // before any widget exists. That is why it is static and not a slot.
  static void initMain() { test::use_test_locale(); }

private slots:
  void the_keyboard_reaches_the_insertion_menu_and_saves() {
    EditorFixture f;
    RecordEditorWindow w(f.context, f.file(), 1);
    w.show();
    w.activateWindow();
    // Focus and key shortcuts depend on an active window, so the test waits for that before
    // sending keys.
    QVERIFY(QTest::qWaitForWindowActive(&w, 5000));
    auto* text = child<QPlainTextEdit>(w, "RTBox1");
    auto* menu = child<QMenu>(w, "einfügen");
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"the context-menu key", [text] { QTest::keyClick(text, Qt::Key_Menu); }},
        {"Shift+F10", [text] { QTest::keyClick(text, Qt::Key_F10, Qt::ShiftModifier); }},
        {"the button beside the text", [&w] { child<QAbstractButton>(w, "InsertMenuButton")->click(); }},
    };
    for (const auto& [name, open] : openings) {
      // The button or the menu of the previous round may have taken the focus, so each way of
      // opening starts again from the text box.
      text->setFocus();
      open();
      QVERIFY2(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000), name);
      // At the caret, where the text goes.
      const QPoint caret = text->viewport()->mapToGlobal(text->cursorRect().bottomLeft());
      // Allows a few pixels of difference, added up over both axes, between the menu's corner and
      // the lower end of the caret.
      QVERIFY2((menu->pos() - caret).manhattanLength() <= 4, name);
      // Must be hidden before the next round, or the wait for a visible menu would succeed at once
      // without the next way of opening having worked.
      menu->hide();
    }

    // Ctrl+S saves as "Speichern" does.
    text->selectAll();
    // With everything selected, the first key replaces "Hallo", so the saved record holds the
    // typed text alone.
    QTest::keyClicks(text, "Neu gesagt");
    QTest::keyClick(text, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(w.wrote_file());
    QVERIFY(file_bytes(f.dir.filePath("main.dvx")).contains("Neu gesagt"));
  }

  void every_box_has_a_name_for_screen_readers() {
    EditorFixture f;
    RecordEditorWindow w(f.context, f.file(), 0);
    w.show();
    for (QWidget* box : w.findChildren<QWidget*>()) {
      // Only boxes that take input are checked; labels, buttons and helper widgets are passed
      // over.
      if (!qobject_cast<QLineEdit*>(box) && !qobject_cast<QComboBox*>(box) &&
          !qobject_cast<QPlainTextEdit*>(box))
        continue;
      if (qobject_cast<QComboBox*>(box->parentWidget())) continue; // a combo box's own line edit
      QAccessibleInterface* item = QAccessible::queryAccessibleInterface(box);
      QVERIFY2(item && !item->text(QAccessible::Name).isEmpty(), qPrintable(box->objectName()));
    }
    // A name that isn't empty could still be the wrong one, so the date box is checked for its
    // exact label.
    QCOMPARE(QAccessible::queryAccessibleInterface(child<QLineEdit>(w, "Text3"))->text(QAccessible::Name),
             QString("Datum:"));
  }

  // Walks through the kinds of record and checks that a box which doesn't apply is emptied and
  // disabled, while its value is remembered and comes back once a kind that uses it is chosen.
  void options_empty_and_restore_the_boxes() {
    EditorFixture f;
    RecordEditorWindow w(f.context, f.file(), 0);
    auto* date = child<QLineEdit>(w, "Text3");
    auto* lead = child<QComboBox>(w, "Combo2");
    auto* period = child<QComboBox>(w, "Combo3");
    auto* day = child<QLineEdit>(w, "Text1");
    auto* weekday = child<QComboBox>(w, "Combo4");
    QVERIFY(child<QRadioButton>(w, "Option2")->isChecked());
    QCOMPARE(lead->currentText(), QString("21"));
    QVERIFY(!period->isEnabled() && period->currentText().isEmpty());
    QVERIFY(!day->isEnabled() && !child<QLabel>(w, "Label6")->isEnabled());

    // This value has to survive two rounds of being emptied: it is expected back under
    // "OptionPeriodisch" and again under "Option3" at the end.
    QTest::keyClicks(date, "24.12.1970");
    child<QRadioButton>(w, "OptionMonatlich")->click();
    QVERIFY(!date->isEnabled() && date->text().isEmpty());
    QVERIFY(!child<QPushButton>(w, "Command1")->isEnabled());
    QVERIFY(day->isEnabled());
    QCOMPARE(day->text(), QString("1"));
    QCOMPARE(weekday->currentText(), QString("des Monats"));
    // Index 1 is "Sonntag". Together with day 2 it differs from the defaults "1" and "des Monats",
    // so the later check can tell remembered values from freshly set defaults.
    weekday->setCurrentIndex(1);
    day->setText("2");

    child<QRadioButton>(w, "OptionPeriodisch")->click();
    QCOMPARE(date->text(), QString("24.12.1970"));
    QVERIFY(period->isEnabled());
    QCOMPARE(period->currentText(), QString("14"));
    QCOMPARE(weekday->currentIndex(), -1);
    child<QRadioButton>(w, "Option1")->click();
    QVERIFY(!lead->isEnabled() && lead->currentText().isEmpty());
    child<QRadioButton>(w, "OptionMonatlich")->click();
    QCOMPARE(lead->currentText(), QString("21"));
    QCOMPARE(day->text(), QString("2"));
    QCOMPARE(weekday->currentText(), QString("Sonntag"));
    child<QRadioButton>(w, "Option3")->click();
    QCOMPARE(date->text(), QString("24.12.1970"));
  }

  // Shows that the editor doesn't hold the file locked while its message waits: another writer
  // must get through in that time, and its record must not be overwritten afterwards.
  void a_message_about_the_file_keeps_no_other_program_waiting() {
    EditorFixture f;
    RecordEditorWindow w(f.context, f.file(), 1);
    const QByteArray changed = "<record>\r\n<active=always>\r\nVom Cron\r\n</record>\r\n";
    // The window has already loaded record 1, so this rewrite makes the file differ from what the
    // editor read, and the save has to stop with a message.
    f.write("main.dvx", changed);
    child<QPlainTextEdit>(w, "RTBox1")->setPlainText("Hallo Welt");
    // While "Die Datei wurde inzwischen geändert" waits for OK, a cron job adds a record.
    int cron_exit = -2;
    // Runs inside the prompt call, before the click on save returns. The exit code starts at -2,
    // so the check for 0 also fails if the prompt never came up.
    f.prompts.while_shown = [&f, &cron_exit](const std::string&) {
      cron_exit = test::run_cli({"add", "--kind", "always", "--text", "Noch ein Cron", "--file",
                                 QString::fromStdString(f.file()), "--home", f.dir.path()});
    };
    child<QPushButton>(w, "Button_Speichern")->click();
    QCOMPARE(f.prompts.texts(),
             std::vector<std::string>{"Die Datei wurde inzwischen geändert:\n" + f.file()});
    QCOMPARE(cron_exit, 0);
    const QByteArray now = file_bytes(QString::fromStdString(f.file()));
    // The file must be the outside change plus the cron job's record, with nothing of the editor's
    // own text.
    QVERIFY(now.startsWith(changed));
    QVERIFY(now.contains("Noch ein Cron"));
    QVERIFY(!now.contains("Hallo Welt"));
  }

  void preview_follows_the_text_and_the_date() {
    EditorFixture f;
    RecordEditorWindow w(f.context, f.file(), 1);
    auto* text = child<QPlainTextEdit>(w, "RTBox1");
    auto* preview = child<QPlainTextEdit>(w, "TextVorschau");
    QCOMPARE(text->toPlainText(), QString("Hallo"));
    QCOMPARE(preview->toPlainText(), QString("Hallo"));
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, " am <d.m.yyyy>");
    QCOMPARE(preview->toPlainText(), QString("Hallo am 24. 12. 1970"));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "<years_after_date>");
    // The years count to the next anniversary: seen from 10.3.2001 that is 24.12.2001, and 2001 -
    // 1970 = 31. In the same way 1.1.2000 below gives 2, from 1.1.2002.
    QCOMPARE(preview->toPlainText(), QString("Hallo am 24. 12. 1970\n31"));

    // The date box counts when it loses the focus; a wrong date keeps the preview and says so.
    w.show();
    // The date is taken over on loss of focus, and focus only moves between boxes in an active
    // window, so the window has to be shown from here on.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* date = child<QLineEdit>(w, "Text3");
    date->setFocus();
    date->setText("1.1.2000");
    text->setFocus();
    QCOMPARE(preview->toPlainText(), QString("Hallo am 1. 1. 2000\n2"));
    date->setFocus();
    // February has no 31st, so the date can't be used. The preview then puts the fault above the
    // text built from the last right date.
    date->setText("31.2.2000");
    text->setFocus();
    QCOMPARE(preview->toPlainText(),
             QString("Falsches Datum in einem Datensatz, bitte korrigieren\nHallo am 1. 1. 2000\n2"));
    QCOMPARE(f.prompts.texts(),
             std::vector<std::string>{"Falsches Datum in einem Datensatz, bitte korrigieren"});
  }

  // A placeholder is incomplete until its ">" is typed. Up to then the preview must not change or
  // report anything, even where another placeholder follows and its ">" could be taken for the
  // missing one.
  void preview_keeps_the_last_good_text_while_a_placeholder_is_typed() {
    struct Case {
      const char* what;
      QString text;
      int at; // where the placeholder is typed, -1 at the end
      QString typed;
      QString shown_after;
    };
    const Case cases[] = {
        {"at the end", "Anna wird ", -1, "<years_after_date>", "Anna wird 31"},
        {"before another placeholder", "Anna wird <years_after_date>", 0, "<d.m.>", "24. 12.Anna wird 31"},
        {"a line above another", "\n<years_after_date>", 0, "<d.m.>", "24. 12.\n31"},
        {"between two words", "Anna  wird <years_after_date>", 5, "<d.m.>", "Anna 24. 12. wird 31"},
    };
    for (const Case& c : cases) {
      EditorFixture f;
      RecordEditorWindow w(f.context, f.file(), 1);
      auto* text = child<QPlainTextEdit>(w, "RTBox1");
      auto* preview = child<QPlainTextEdit>(w, "TextVorschau");
      text->setPlainText(c.text);
      const QString before = preview->toPlainText();
      QTextCursor cursor = text->textCursor();
      cursor.setPosition(c.at < 0 ? int(c.text.size()) : c.at);
      text->setTextCursor(cursor);
      // Types everything but the last character, one at a time, and compares the preview after
      // each. For "<d.m.>" that is five keys without a change; the sixth, the ">", brings "24.
      // 12.".
      for (qsizetype i = 0; i + 1 < c.typed.size(); ++i) {
        QTest::keyClicks(text, c.typed.mid(i, 1));
        QVERIFY2(preview->toPlainText() == before, c.what);
      }
      QTest::keyClicks(text, c.typed.right(1));
      QVERIFY2(preview->toPlainText() == c.shown_after, c.what);
      // Half-typed placeholders must not raise a message box either.
      QVERIFY(f.prompts.messages.empty());
    }
  }

  // A message box comes once when a wrong date is newly met, not again for each key or for the
  // same date entered twice. A right or emptied date in between resets that, so the same wrong
  // date is then reported anew. The steps build on each other in one window, so their order can't
  // be changed.
  void a_wrong_date_is_told_once_per_date_and_stays_red_in_the_preview() {
    const QString fault = "Falsches Datum in einem Datensatz, bitte korrigieren";
    struct Step {
      const char* what;
      // A date typed into the date box, which then loses the focus; or a button to click; or
      // empty: a key in the text.
      QString action;
      size_t boxes; // message boxes so far
      QStringList red_lines;
      QString shown;
    };
    // While the date is wrong the text below the red line stays what it was.
    const Step steps[] = {
        {"a wrong date", "31.2.2000", 1, {fault}, fault + "\nHallo am 24. 12. 1970"},
        {"a key in the text", "", 1, {fault}, fault + "\nHallo am 24. 12. 1970"},
        {"another key", "", 1, {fault}, fault + "\nHallo am 24. 12. 1970"},
        {"the same date again", "31.2.2000", 1, {fault}, fault + "\nHallo am 24. 12. 1970"},
        {"another wrong date", "30.2.2000", 2, {fault}, fault + "\nHallo am 24. 12. 1970"},
        {"a key in the text", "", 2, {fault}, fault + "\nHallo am 24. 12. 1970"},
        {"a right date", "1.1.2000", 2, {}, "Hallo am 1. 1. 2000!!!"},
        {"a key in the text", "", 2, {}, "Hallo am 1. 1. 2000!!!!"},
        {"the first wrong date once more", "31.2.2000", 3, {fault}, fault + "\nHallo am 1. 1. 2000!!!!"},
        {"monatlich empties the date box", "OptionMonatlich", 3, {}, "Hallo am 10. 3. 2001!!!!"},
        {"jährlich brings the wrong date back", "Option2", 4, {fault}, fault + "\nHallo am 10. 3. 2001!!!!"},
        {"Standard keeps it", "Command13", 4, {fault}, fault + "\nHallo am 10. 3. 2001!!!!"},
    };
    EditorFixture f;
    RecordEditorWindow w(f.context, f.file(), 1);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* text = child<QPlainTextEdit>(w, "RTBox1");
    auto* date = child<QLineEdit>(w, "Text3");
    auto* preview = child<QPlainTextEdit>(w, "TextVorschau");
    text->setPlainText("Hallo am <d.m.yyyy>");
    text->moveCursor(QTextCursor::End);
    text->setFocus();
    // The kind of step follows from its action: empty types a key, the name of an existing button
    // clicks it, and anything else is entered as a date. The "!" keys add up over the steps, which
    // is why the text first shows three of them after the right date: those typed while it was
    // wrong appear only then.
    for (const Step& s : steps) {
      if (s.action.isEmpty()) {
        QTest::keyClicks(text, "!");
      } else if (auto* button = w.findChild<QAbstractButton*>(s.action)) {
        button->click();
      } else {
        // The box must get the focus first; otherwise it has none to lose and the new date isn't
        // looked at.
        date->setFocus();
        date->setText(s.action);
        text->setFocus();
      }
      QVERIFY2(f.prompts.messages.size() == s.boxes, s.what);
      QVERIFY2(preview->toPlainText() == s.shown, s.what);
      QVERIFY2(red_lines(*preview) == s.red_lines, s.what);
    }
  }

  void menu_inserts_at_the_caret_and_over_the_selection() {
    EditorFixture f;
    RecordEditorWindow w(f.context, f.file(), 1);
    auto* text = child<QPlainTextEdit>(w, "RTBox1");
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(2);
    text->setTextCursor(cursor);

    // A right click opens the menu and leaves the caret where it was.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The event goes straight to the viewport, the part of the text box that receives mouse
    // events. Its position lies away from the caret, so a caret moved by the click would show.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            text->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(text->viewport(), &click);
    auto* menu = child<QMenu>(w, "einfügen");
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(text->textCursor().position(), 2);
    menu->close();

    // Inserting the three characters of "<d>" at position 2 leaves the caret at 5, behind them.
    child<QAction>(w, "tag1")->trigger();
    QCOMPARE(text->toPlainText(), QString("Ha<d>llo"));
    QCOMPARE(text->textCursor().position(), 5);
    cursor = text->textCursor();
    cursor.setPosition(5);
    // Selects positions 5 to 8, the remaining "llo", so the next entry has to replace it.
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    child<QAction>(w, "ber_jnd")->trigger();
    QCOMPARE(text->toPlainText(), QString("Ha<d><years_after_date>"));
    // The two placeholders give 24 for the day and 31 for the years, with nothing between them.
    QCOMPARE(child<QPlainTextEdit>(w, "TextVorschau")->toPlainText(), QString("Ha2431"));

    auto* texts = child<QMenu>(w, "texteinfügen");
    // The single entry comes from the fixture's texte.dat: it shows the caption "So weit" but
    // inserts the longer text.
    QCOMPARE(texts->actions().size(), 1);
    QCOMPARE(texts->actions()[0]->text(), QString("So weit"));
    texts->actions()[0]->trigger();
    QCOMPARE(text->toPlainText(), QString("Ha<d><years_after_date><d.m.> ist es so weit"));
  }

  void placeholders_are_marked_while_typing() {
    EditorFixture f;
    RecordEditorWindow w(f.context, f.file(), 1);
    auto* text = child<QPlainTextEdit>(w, "RTBox1");
    text->setPlainText("a <d> b <oops\nzweite Zeile");
    const auto formats = [&](int block) {
      // The marks are read from the layout of the line, where they lie over the text without being
      // part of the document's own formats.
      return text->document()->findBlockByNumber(block).layout()->formats();
    };
    QList<QTextLayout::FormatRange> first = formats(0);
    QCOMPARE(first.size(), 2);
    // In "a <d> b <oops" the closed placeholder covers positions 2 to 4, and the open bracket
    // stands at 8. The closed one gets a colour of its own, the open one a wavy underline.
    QCOMPARE(first[0].start, 2);
    QCOMPARE(first[0].length, 3);
    QVERIFY(first[0].format.foreground().color() != text->palette().color(QPalette::Text));
    QCOMPARE(first[1].start, 8);
    QCOMPARE(first[1].format.underlineStyle(), QTextCharFormat::WaveUnderline);

    // Closing the bracket on the next line changes the first line's marks as well.
    QTextCursor end = text->textCursor();
    end.movePosition(QTextCursor::End);
    // The placeholder now runs from "<oops" to the end of the second line. The first line must
    // lose its wavy underline although only the second was edited, and the second gets a mark for
    // its part.
    end.insertText(">");
    first = formats(0);
    QCOMPARE(first.size(), 2);
    QCOMPARE(first[1].format.underlineStyle(), QTextCharFormat::NoUnderline);
    QCOMPARE(formats(1).size(), 1);
  }

  void colour_dialog_and_standard() {
    EditorFixture f;
    // Has to be set before the window is built. Red is the lowest byte of a colour number, so 128
    // is a dark red, and 255 * 256 in the next byte is pure green.
    f.settings.RecordColor = 128;
    RecordEditorWindow w(f.context, f.file(), 1);
    auto* colour = child<QLabel>(w, "FarbeLabel");
    QCOMPARE(colour->palette().color(QPalette::Window), QColor(128, 0, 0));
    // One answer for each click: the first chooses green, the second is a cancelled dialog, which
    // must leave the colour as it is.
    f.prompts.color_answers = {255 * 256, std::nullopt};
    child<QPushButton>(w, "FarbeButton")->click();
    QCOMPARE(colour->palette().color(QPalette::Window), QColor(0, 255, 0));
    child<QPushButton>(w, "FarbeButton")->click();
    QCOMPARE(colour->palette().color(QPalette::Window), QColor(0, 255, 0));

    // Kind and group are moved away from their defaults first, so that "Command13" has something
    // to set back besides the colour.
    child<QRadioButton>(w, "Option1")->click();
    child<QComboBox>(w, "Combo5")->setCurrentIndex(2);
    child<QPushButton>(w, "Command13")->click();
    QVERIFY(child<QRadioButton>(w, "Option2")->isChecked());
    QCOMPARE(colour->palette().color(QPalette::Window), QColor(128, 0, 0));
    QCOMPARE(child<QComboBox>(w, "Combo2")->currentText(), QString("21"));
    QCOMPARE(child<QComboBox>(w, "Combo5")->currentText(), QString("keine"));
  }

  void save_appends_a_new_record_to_the_file() {
    EditorFixture f;
    const QByteArray before = file_bytes(f.dir.filePath("main.dvx"));
    RecordEditorWindow w(f.context, f.file(), 0);
    QCOMPARE(w.windowTitle(), QString("Datensatzeditor"));
    QTest::keyClicks(child<QLineEdit>(w, "Text3"), "1.4.2001");
    child<QComboBox>(w, "Combo2")->setEditText("3");
    child<QComboBox>(w, "Combo5")->setCurrentIndex(1);
    QTest::keyClicks(child<QPlainTextEdit>(w, "RTBox1"), "Neu");
    child<QPushButton>(w, "Button_Speichern")->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QVERIFY(w.wrote_file());
    // The old bytes must stay untouched, with the new record after them behind an empty line.
    // Serial 36982 is 1.4.2001, and index 1 of the group box is "Geburtstage".
    QCOMPARE(file_bytes(f.dir.filePath("main.dvx")),
             before + "\r\n<record>\r\n<date=36982>\r\n<active_before=3>\r\n<group=Geburtstage>\r\nNeu\r\n</"
                      "record>\r\n");
    // Saving also stores the lead time in the registry.
    QCOMPARE(read_text_value(f.registry, "DaysBefore"), std::optional<std::string>("3"));
  }

  void in_english_no_group_reads_none_and_writes_no_group_line() {
    EditorFixture f;
    // Set before the window is built, so that its boxes are filled with the English words.
    f.engine.language = Language::English;
    const QByteArray before = file_bytes(f.dir.filePath("main.dvx"));
    RecordEditorWindow w(f.context, f.file(), 0);
    QCOMPARE(w.windowTitle(), QString("Datensatzeditor")); // no translations loaded here
    auto* group = child<QComboBox>(w, "Combo5");
    QCOMPARE(group->itemText(0), QString("none"));
    QCOMPARE(group->currentText(), QString("none"));
    QCOMPARE(child<QComboBox>(w, "Combo4")->itemText(0), QString("of the month"));
    // Choosing a group and going back makes sure that "none" picked by hand is also treated as no
    // group and not saved as a group of that name.
    group->setCurrentIndex(1);
    group->setCurrentIndex(0);
    QTest::keyClicks(child<QLineEdit>(w, "Text3"), "1.4.2001");
    QTest::keyClicks(child<QPlainTextEdit>(w, "RTBox1"), "New");
    child<QPushButton>(w, "Button_Speichern")->click();
    QVERIFY(w.wrote_file());
    // Looks at the added bytes only, so that the record already in the file can't affect the
    // result.
    const QByteArray added = file_bytes(f.dir.filePath("main.dvx")).mid(before.size());
    QVERIFY2(!added.contains("<group="), added.constData());
    QVERIFY(added.contains("New"));
  }

  void date_picker_and_append_keep_the_window_open() {
    EditorFixture f;
    RecordEditorWindow w(f.context, f.file(), 1);
    test::ModalCloser closer;
    // Has to be registered before the click on "Command1", which returns only when the date window
    // is closed. The action runs from the closer's timer in the meantime and takes the place of
    // its default reject.
    closer.actions["Datumseingabe"] = [](QWidget* picker) {
      picker->findChild<QCalendarWidget*>("Calendar1")->setSelectedDate(QDate(2000, 2, 29));
      picker->findChild<QPushButton*>("Command1")->click();
    };
    child<QPushButton>(w, "Command1")->click();
    QCOMPARE(closer.seen, QStringList({"Datumseingabe"}));
    QCOMPARE(child<QLineEdit>(w, "Text3")->text(), QString("29.02.2000"));

    child<QPushButton>(w, "Anfügen_button")->click();
    QVERIFY(w.wrote_file());
    // After appending, the editor stands on the new record, so a later save would concern record 2
    // and not the one it was opened with.
    QCOMPARE(w.editor().current_record(), 2);
    // Serial 36585 is 29.2.2000, the day picked in the calendar; lead time and text are carried
    // over from record 1.
    QVERIFY(file_bytes(f.dir.filePath("main.dvx"))
                .endsWith("\r\n<record>\r\n<date=36585>\r\n<active_before=14>\r\nHallo\r\n</record>\r\n"));
  }

  void refused_save_keeps_the_window_open() {
    EditorFixture f;
    RecordEditorWindow w(f.context, f.file(), 1);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Written to the file, this text would end the record early, so the save is refused with one
    // message.
    child<QPlainTextEdit>(w, "RTBox1")->setPlainText("</record>");
    child<QPushButton>(w, "Button_Speichern")->click();
    QVERIFY(w.isVisible());
    QVERIFY(!w.wrote_file());
    QCOMPARE(f.prompts.messages.size(), size_t{1});
  }

  // The rows cover a new record, a changed one and an appended one, since each has to survive a
  // failed write.
  void failed_write_keeps_the_window_on_the_file_data() {
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("button");
    QTest::newRow("Speichern, new record") << 0 << "Button_Speichern";
    QTest::newRow("Speichern, record 1") << 1 << "Button_Speichern";
    QTest::newRow("Anfügen") << 1 << "Anfügen_button";
  }
  void failed_write_keeps_the_window_on_the_file() {
    QFETCH(int, record);
    QFETCH(QString, button);
    EditorFixture f;
    const QString main = f.dir.filePath("main.dvx");
    const QByteArray before = file_bytes(main);
    RecordEditorWindow w(f.context, f.file(), record);
    w.show();
    child<QLineEdit>(w, "Text3")->setText("1.4.2001");
    child<QPlainTextEdit>(w, "RTBox1")->setPlainText("Neu gesetzt");
    // Without write permission the save fails on the real file and not through a test double.
    QFile::setPermissions(main, QFile::ReadOwner);
    child<QPushButton>(w, button.toUtf8().constData())->click();
    QCOMPARE(f.prompts.messages.size(), size_t{1});
    QCOMPARE(f.prompts.messages[0].icon, Icon::Critical);
    QVERIFY(f.prompts.messages[0].text.find("schreibgeschützt") != std::string::npos);
    QCOMPARE(file_bytes(main), before);
    QVERIFY(w.isVisible());
    QVERIFY(!w.wrote_file());

    // The same click writes the same record once the file can be written.
    QFile::setPermissions(main, QFile::ReadOwner | QFile::WriteOwner);
    // Nothing is entered again before this click: the window must still hold the date and text
    // from before the failure.
    child<QPushButton>(w, button.toUtf8().constData())->click();
    QVERIFY(w.wrote_file());
    const QByteArray after = file_bytes(main);
    // Saving record 1 replaces it and leaves one record; a new or appended one makes two. A failed
    // first try that had left something behind would change these counts.
    QCOMPARE(after.count("<record>"), record == 0 || button == "Anfügen_button" ? 2 : 1);
    QVERIFY(after.contains("\r\n<date=36982>\r\n"));
    QVERIFY(after.contains("\r\nNeu gesetzt\r\n</record>\r\n"));
    QCOMPARE(f.prompts.messages.size(), size_t{1});
  }

  // Goes the whole way through the program: the menu key opens the editor as a modal window, the
  // closer's action fills it in and saves, and the main window then shows the new record.
  void menu_entry_opens_the_editor_for_a_new_record_of_the_main_file() {
    test::ProgramFixture f;
    QVERIFY(f.make().start());
    MainWindow& main = f.window();
    // Set before the key is dispatched, because that call doesn't return until the editor is
    // closed.
    f.closer.actions["RecordEdit"] = [](QWidget* w) {
      QTest::keyClicks(w->findChild<QLineEdit*>("Text3"), "10.5.2000");
      QTest::keyClicks(w->findChild<QPlainTextEdit*>("RTBox1"), "Neu eingegeben");
      w->findChild<QPushButton*>("Button_Speichern")->click();
    };
    main.dispatch_toolbar_key("dat-ein");
    QCOMPARE(f.closer.seen, QStringList({"RecordEdit"}));
    QVERIFY(file_bytes(f.path("beispiel.dvx")).endsWith("\r\nNeu eingegeben\r\n</record>\r\n"));
    // The display must have been refreshed after the save. The record is due at once, since its
    // yearly day, 10 May, is the fixture's today.
    QVERIFY(QString::fromStdString(main.display_view()->plain_text()).contains("Neu eingegeben"));
  }

  void untouched_special_characters_stay() {
    EditorFixture f;
    // A no-break space, a line separator and a paragraph separator. QPlainTextEdit's toPlainText()
    // turns the first into a blank and the others into line breaks, so text read back that way
    // would alter the record on saving.
    const std::string kept = "A\u00a0B\u2028C\u2029D";
    f.write("main.dvx",
            QByteArray::fromStdString("<record>\r\n<date=25926>\r\n" + kept + "\r\n</record>\r\n"));
    RecordEditorWindow w(f.context, f.file(), 1);
    auto* text = child<QPlainTextEdit>(w, "RTBox1");
    QTextCursor end = text->textCursor();
    end.movePosition(QTextCursor::End);
    // A change elsewhere in the text makes the editor take over its content, while the special
    // characters themselves stay untouched.
    end.insertText("!");
    QCOMPARE(w.editor().values().text, kept + "!");
    child<QPushButton>(w, "Button_Speichern")->click();
    QVERIFY(file_bytes(f.dir.filePath("main.dvx")).contains(QByteArray::fromStdString(kept + "!\r\n")));
  }
};

} // namespace dv

// Defines main() with a full application object, which widgets need. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(dv::RecordEditorTest)
#include "record_editor_test.moc"
