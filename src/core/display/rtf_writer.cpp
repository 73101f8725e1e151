#include "core/display/rtf_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/base/text.hpp"

namespace dv {
namespace {

// The view's own font and size, for runs that do not name one.
constexpr const char* kDefaultFont = "Arial";
constexpr double kDefaultFontSize = 10;

// Decodes the UTF-8 character at `pos` (not ASCII) and advances past it; a malformed one gives U+FFFD.
char32_t next_code_point(const std::string& s, size_t& pos) {
  const auto c = static_cast<unsigned char>(s[pos]);
  const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
  if (c < 0xC2 || c > 0xF4 || pos + extra >= s.size()) {
    ++pos;
    return 0xFFFD;
  }
  char32_t cp = c & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

void append_unicode(std::string& out, char32_t cp, const std::string& utf8) {
  if (cp > 0xFFFF) {
    cp -= 0x10000;
    append_unicode(out, 0xD800 + (cp >> 10), "?");
    append_unicode(out, 0xDC00 + (cp & 0x3FF), "?");
    return;
  }
  // RTF writes the code unit as a signed 16-bit number, followed by one fallback character.
  out += "\\u" + std::to_string(cp > 0x7FFF ? static_cast<int>(cp) - 0x10000 : static_cast<int>(cp));
  const std::string ansi = utf8_to_cp1252(utf8);
  const auto b = static_cast<unsigned char>(ansi.empty() ? '?' : ansi[0]);
  if (b < 0x80) {
    out += '?';
  } else {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\'%02x", b);
    out += hex;
  }
}

// Text with RTF's special characters escaped; line ends become paragraphs.
std::string escape(const std::string& text) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '\r' || c == '\n') {
      out += "\\par \r\n";
      pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
    } else if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
      ++pos;
    } else if (c == '\t') {
      out += "\\tab ";
      ++pos;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      ++pos;
    } else if (static_cast<unsigned char>(c) < 0x80) {
      out += c;
      ++pos;
    } else {
      const size_t start = pos;
      const char32_t cp = next_code_point(text, pos);
      append_unicode(out, cp, text.substr(start, pos - start));
    }
  }
  return out;
}

template <class T> int index_of(std::vector<T>& table, const T& value) {
  auto it = std::find(table.begin(), table.end(), value);
  if (it == table.end()) it = table.insert(table.end(), value);
  return static_cast<int>(it - table.begin());
}

std::string font_name_of(const TextAttributes& a) { return a.font_name.empty() ? kDefaultFont : a.font_name; }

} // namespace

std::string write_rtf(const FormattedText& text) {
  std::vector<std::string> fonts = {kDefaultFont};
  std::vector<int32_t> colors = {text.background};
  for (const TextRun& run : text.runs) {
    index_of(fonts, font_name_of(run.attributes));
    index_of(colors, run.attributes.color);
  }

  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
  for (size_t i = 0; i < fonts.size(); ++i) {
    std::string name = fonts[i];
    std::erase(name, ';');
    out += "{\\f" + std::to_string(i) + "\\fnil " + escape(name) + ";}";
  }
  // Entry 0 of the colour table is the reader's automatic colour; ours start at 1.
  out += "}\r\n{\\colortbl;";
  for (const int32_t c : colors)
    out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
           std::to_string((c >> 16) & 0xFF) + ";";
  out += "}\r\n";
  // The page background; its fill colour has the same red + 256 * green + 65536 * blue form.
  out += "\\viewbksp1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn fillType}{\\sv 0}}{\\sp{\\sn "
         "fillColor}{\\sv " +
         std::to_string(text.background) + "}}}}}\r\n";
  // The hanging indent moves every line but the first of a paragraph further right.
  out += "\\pard\\li" + std::to_string(text.left_indent + text.hanging_indent) + "\\fi" +
         std::to_string(-text.hanging_indent) + "\\plain\r\n";

  for (const TextRun& run : text.runs) {
    const TextAttributes& a = run.attributes;
    const double size = a.font_size > 0 ? a.font_size : kDefaultFontSize;
    out += "{\\f" + std::to_string(index_of(fonts, font_name_of(a))) + "\\fs" +
           std::to_string(static_cast<int>(std::lround(size * 2))) + "\\cf" +
           std::to_string(index_of(colors, a.color) + 1);
    if (a.bold) out += "\\b";
    if (a.italic) out += "\\i";
    if (a.underline) out += "\\ul";
    out += " " + escape(run.text) + "}";
  }
  out += "}\r\n";
  return out;
}

} // namespace dv
