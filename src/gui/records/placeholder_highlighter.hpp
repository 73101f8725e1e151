#pragma once
// Shows the placeholders of a template in colour while it is typed; a "<" without its ">" is
// underlined in red, so the mistake is seen before the preview reports it.
#include <QSyntaxHighlighter>
#include <vector>

#include "core/engine/template_marks.hpp"

namespace dv {

class PlaceholderHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
public:
  explicit PlaceholderHighlighter(QTextDocument* document);

protected:
  void highlightBlock(const QString& text) override;

private:
  // A mark in characters of the document.
  struct Span {
    int begin;
    int end;
    TemplateMarkKind kind;
  };
  void find_spans();
  // A number for the marks a line has; kept as the line's state.
  int marks_key(const QTextBlock& block) const;

  std::vector<Span> spans_;
};

} // namespace dv
