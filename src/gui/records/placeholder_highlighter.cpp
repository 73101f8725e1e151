#include "gui/records/placeholder_highlighter.hpp"

#include <QTextBlock>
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
  // The marks are found before the highlighter formats the changed lines; after it, every other line
  // whose marks changed is formatted again: a bracket typed on one line can change the marks of others.
  connect(document, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    if (removed || added) find_spans();
  });
  find_spans();
  setDocument(document);
  connect(document, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    if (!removed && !added) return;
    for (QTextBlock block = this->document()->begin(); block.isValid(); block = block.next())
      if (block.userState() != marks_key(block)) rehighlightBlock(block);
  });
}

int PlaceholderHighlighter::marks_key(const QTextBlock& block) const {
  const int start = block.position();
  const int end = start + block.length() - 1;
  size_t key = 1;
  for (const Span& s : spans_) {
    if (s.begin >= end) break;
    if (s.end > start)
      key = key * 31 + static_cast<size_t>(std::max(s.begin, start) - start) * 7919 +
            static_cast<size_t>(std::min(s.end, end) - start) * 131 + static_cast<size_t>(s.kind);
  }
  return static_cast<int>(key & 0x3FFFFFFF);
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
    if (s.begin >= end) break;
    const int from = std::max(s.begin, start);
    const int to = std::min(s.end, end);
    if (from < to) setFormat(from - start, to - from, format_of(s.kind));
  }
  // Which marks the line shows, so that a change elsewhere formats it again only when they differ.
  setCurrentBlockState(marks_key(currentBlock()));
}

} // namespace dv
