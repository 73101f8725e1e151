#pragma once
// Formatted text built in memory: runs of text with their attributes, as the rich-text views show
// it and the exports write it.
#include <cstdint>
#include <string>
#include <vector>

namespace dv {

struct TextAttributes {
  int32_t color = 0; // red + 256 * green + 65536 * blue
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::string font_name; // empty: the view's own font
  double font_size = 0;  // points; 0: the view's own size
  bool operator==(const TextAttributes&) const = default;
};

struct TextRun {
  std::string text; // UTF-8, lines separated by CR LF
  TextAttributes attributes;
};

struct FormattedText {
  int32_t background = 16777215;
  int16_t left_indent = 0;    // twips (paragraph layout value A)
  int16_t hanging_indent = 0; // twips (paragraph layout value B)
  std::vector<TextRun> runs;

  // Appends text with the given attributes (merged into the last run when they are equal).
  void append(const std::string& text, const TextAttributes& attributes);
  // The content as plain text, lines separated by CR LF.
  std::string plain_text() const;
  bool empty() const { return runs.empty(); }
};

} // namespace dv
