/*
 * Fills a text view from formatted runs or from plain text, and reads the text back. Both ways in
 * reduce line ends to LF, which the document takes as a paragraph break; the way out restores CR
 * LF.
 */
#include "gui/ui/rich_text_view.hpp"

#include <QTextBlock>
#include <QTextCursor>

namespace dv {

namespace {

QString line_breaks_to_lf(const std::string& text) {
  QString s = QString::fromStdString(text);
  // CR LF must go first: replacing lone CRs before it would turn each CR LF into two breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

} // namespace

QColor color_from_value(int32_t value) {
  // Red is the lowest byte: 255 is pure red, 65280 green; the top byte is ignored.
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setAcceptRichText(false);
  setUndoRedoEnabled(false);
}

double RichTextView::pixels_from_twips(int twips) const { return twips * logicalDpiX() / 1440.0; }

void RichTextView::set_formatted_text(const FormattedText& text) {
  QPalette p = palette();
  p.setColor(QPalette::Base, color_from_value(text.background));
  setPalette(p);

  clear();
  QTextCursor cursor(document());
  QTextBlockFormat block;
  // The hanging indent moves every line but the first of a paragraph further right.
  block.setLeftMargin(pixels_from_twips(text.left_indent + text.hanging_indent));
  block.setTextIndent(-pixels_from_twips(text.hanging_indent));
  // Set before any text goes in, since the paragraphs that insertText starts at line breaks take
  // over this block format.
  cursor.setBlockFormat(block);

  for (const TextRun& run : text.runs) {
    const TextAttributes& a = run.attributes;
    QTextCharFormat format;
    format.setForeground(color_from_value(a.color));
    format.setFontWeight(a.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(a.italic);
    format.setFontUnderline(a.underline);
    // An empty name or a size of 0 stays unset, so the view's own font applies.
    if (!a.font_name.empty()) format.setFontFamilies({QString::fromStdString(a.font_name)});
    if (a.font_size > 0) format.setFontPointSize(a.font_size);
    cursor.insertText(line_breaks_to_lf(run.text), format);
  }
  moveCursor(QTextCursor::Start);
}

void RichTextView::set_plain_text(const std::string& text) {
  // setPlainText inserts with the current character format, so without this reset the look of
  // earlier runs could carry over.
  setCurrentCharFormat(QTextCharFormat());
  setPlainText(line_breaks_to_lf(text));
  moveCursor(QTextCursor::Start);
}

std::string RichTextView::plain_text() const {
  QString s = toPlainText();
  s.replace(QChar('\n'), QStringLiteral("\r\n"));
  return s.toStdString();
}

} // namespace dv
