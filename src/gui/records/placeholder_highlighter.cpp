#include "gui/records/placeholder_highlighter.hpp"

#include <QTextDocument>

namespace dv {

namespace {

QTextCharFormat format_of(TemplateMarkKind kind) {
  QTextCharFormat f;
  switch (kind) {
  case TemplateMarkKind::Placeholder:
    f.setForeground(QColor(0x1f, 0x4f, 0xc0));
    break;
  case TemplateMarkKind::Unknown:
    f.setForeground(QColor(0xb0, 0x60, 0x00));
    break;
  case TemplateMarkKind::Broken:
    f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    f.setUnderlineColor(Qt::red);
    break;
  }
  return f;
}

} // namespace

PlaceholderHighlighter::PlaceholderHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(static_cast<QObject*>(document)) {
  // The marks are found before the highlighter formats the changed lines, and every line is
  // formatted again after: a bracket typed on one line can change the marks of others.
  connect(document, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    if (removed || added) find_spans();
  });
  find_spans();
  setDocument(document);
  connect(document, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    if (removed || added) rehighlight();
  });
}

void PlaceholderHighlighter::find_spans() {
  spans_.clear();
  const QString text = static_cast<QTextDocument*>(parent())->toPlainText();
  const QByteArray utf8 = text.toUtf8();
  // Offsets in UTF-8 bytes to offsets in UTF-16 characters.
  std::vector<int> position(static_cast<size_t>(utf8.size()) + 1, 0);
  int chars = 0;
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    position[static_cast<size_t>(i)] = chars;
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if ((byte & 0xC0) != 0x80) chars += byte >= 0xF0 ? 2 : 1;
  }
  position.back() = static_cast<int>(text.size());
  for (const TemplateMark& m :
       template_marks(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()))))
    spans_.push_back({position[m.begin], position[m.end], m.kind});
}

void PlaceholderHighlighter::highlightBlock(const QString& text) {
  const int start = currentBlock().position();
  const int end = start + static_cast<int>(text.size());
  for (const Span& s : spans_) {
    const int from = std::max(s.begin, start);
    const int to = std::min(s.end, end);
    if (from < to) setFormat(from - start, to - from, format_of(s.kind));
  }
}

} // namespace dv
