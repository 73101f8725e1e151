#pragma once
// The rich-text box: shows a FormattedText built by the core, gives back its plain text.
#include <QColor>
#include <QTextEdit>
#include <string>

#include "core/display/formatted_text.hpp"

namespace dv {

// A colour value red + 256 * green + 65536 * blue.
QColor color_from_value(int32_t value);

class RichTextView : public QTextEdit {
  Q_OBJECT
public:
  // Read-only, as the displays need it; an editor switches that off with setReadOnly(false).
  explicit RichTextView(QWidget* parent = nullptr);

  // Replaces the whole content; the caret ends at the start.
  void set_formatted_text(const FormattedText& text);
  // Replaces the whole content with plain text in the view's own attributes; CR LF, LF or CR end lines.
  void set_plain_text(const std::string& text);
  // The content as plain text, lines separated by CR LF.
  std::string plain_text() const;
  // Twips for this view's screen (1 pixel = 1440 / logical DPI twips).
  double pixels_from_twips(int twips) const;
};

} // namespace dv
