/*
 * Checks how a rich text view turns formatted runs and plain text into a Qt document, and how it
 * gives the text back. The tests fill a view, then read character formats, block margins and
 * palette straight from the widget and its document. Colour values hold red in the lowest byte,
 * and indents are in twips, 1440 to the inch.
 */
#include <QTextBlock>
#include <QtTest>

#include "gui/ui/rich_text_view.hpp"
#include "test_locale.hpp"

namespace dv {

class RichTextViewTest : public QObject {
  Q_OBJECT

public:
  static void initMain() { test::use_test_locale(); }

private:
  static QTextCharFormat format_at(RichTextView& view, int position) {
    QTextCursor c(view.document());
    c.setPosition(position + 1); // the format of the character before the cursor
    return c.charFormat();
  }

private slots:
  void renders_runs_with_their_attributes() {
    FormattedText text;
    text.background = 0xE0FFFF; // light yellow: red 255, green 255, blue 224
    text.left_indent = 100;
    text.hanging_indent = 300;
    text.append("Montag\r\n", {.color = 0, .bold = true});
    text.append("Anna ", {.color = 255, .italic = true});
    text.append("Ben\r\n", {.color = 16711680, .underline = true, .font_name = "Serif", .font_size = 14});

    RichTextView view;
    view.resize(400, 300);
    view.set_formatted_text(text);
    QVERIFY(view.isReadOnly());
    QCOMPARE(view.textCursor().position(), 0);
    QCOMPARE(view.palette().color(QPalette::Base), QColor(255, 255, 224));
    QCOMPARE(view.plain_text(), std::string("Montag\r\nAnna Ben\r\n"));

    QVERIFY(format_at(view, 0).font().bold());
    QCOMPARE(format_at(view, 0).foreground().color(), QColor(0, 0, 0));
    // The document keeps the \r\n after Montag as one block separator, so Anna begins at 6 + 1 = 7
    // and Ben at 7 + 5 = 12, not at the offsets of the input strings.
    const QTextCharFormat anna = format_at(view, 7);
    QCOMPARE(anna.foreground().color(), QColor(255, 0, 0));
    QVERIFY(anna.fontItalic());
    QVERIFY(!anna.font().bold());
    const QTextCharFormat ben = format_at(view, 12);
    QCOMPARE(ben.foreground().color(), QColor(0, 0, 255));
    QVERIFY(ben.fontUnderline());
    QCOMPARE(ben.fontFamilies().toStringList(), QStringList{"Serif"});
    QCOMPARE(ben.fontPointSize(), 14.0);
    // Runs without a font keep the view's own.
    QVERIFY(!anna.hasProperty(QTextFormat::FontFamilies));

    // Hanging indent: later lines of a paragraph start 300 twips right of its first line.
    const QTextBlockFormat block = view.document()->findBlockByNumber(1).blockFormat();
    // The left margin is the sum 100 + 300 = 400 twips; the negative indent pulls the first line
    // back to 100.
    QCOMPARE(block.leftMargin(), view.pixels_from_twips(400));
    QCOMPARE(block.textIndent(), -view.pixels_from_twips(300));
    QCOMPARE(view.pixels_from_twips(1440), double(view.logicalDpiX()));
  }

  void refilling_replaces_everything() {
    RichTextView view;
    FormattedText first;
    first.append("alt\r\n", {.color = 255, .bold = true});
    view.set_formatted_text(first);
    // A lone \n or \r ends a line just as \r\n does, and plain_text() gives them all back as \r\n.
    // Nothing of the bold run set before may survive.
    view.set_plain_text("eins\r\nzwei\ndrei\rvier");
    QCOMPARE(view.plain_text(), std::string("eins\r\nzwei\r\ndrei\r\nvier"));
    QVERIFY(!format_at(view, 0).font().bold());
    QCOMPARE(view.textCursor().position(), 0);
    view.set_formatted_text(FormattedText{});
    QCOMPARE(view.plain_text(), std::string());
  }

  void colour_values() {
    QCOMPARE(color_from_value(0), QColor(0, 0, 0));
    QCOMPARE(color_from_value(255), QColor(255, 0, 0));
    QCOMPARE(color_from_value(65280), QColor(0, 255, 0));
    QCOMPARE(color_from_value(16711680), QColor(0, 0, 255));
    // Three different bytes prove the order: 0x99 is the lowest and so red, 0x66 is green, 0x33 is
    // blue.
    QCOMPARE(color_from_value(0x336699), QColor(0x99, 0x66, 0x33));
  }
};

} // namespace dv

QTEST_MAIN(dv::RichTextViewTest)
#include "rich_text_view_test.moc"
