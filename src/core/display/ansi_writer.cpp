#include "core/display/ansi_writer.hpp"

#include "core/base/text.hpp"

namespace dv {
namespace {

std::string rgb(int32_t color) {
  return std::to_string(color & 0xFF) + ";" + std::to_string((color >> 8) & 0xFF) + ";" +
         std::to_string((color >> 16) & 0xFF);
}

// Terminals may be dark or light: no background, which shows as ragged stripes on a dark one, and
// black, the default text colour of records, as the terminal's own text colour.
std::string select_graphic(const TextAttributes& a) {
  std::string sgr = a.color == 0 ? "\x1b[0" : "\x1b[0;38;2;" + rgb(a.color);
  if (a.bold) sgr += ";1";
  if (a.underline) sgr += ";4";
  return sgr + "m";
}

// Calls `piece` for each stretch between line ends and `line_end` for each CR LF, CR or LF.
template <class Piece, class LineEnd>
void split_lines(const std::string& text, Piece piece, LineEnd line_end) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    if (i > start) piece(text.substr(start, i - start));
    line_end();
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) piece(text.substr(start));
}

} // namespace

std::string write_ansi(const FormattedText& text) {
  std::string out;
  for (const TextRun& run : text.runs) {
    const std::string sgr = select_graphic(run.attributes);
    // Reset before each line end, so no colour runs on to the end of the terminal line.
    split_lines(
        run.text, [&](const std::string& piece) { out += sgr + piece + "\x1b[0m"; }, [&] { out += '\n'; });
  }
  return out;
}

std::string write_plain_text(const FormattedText& text) { return lf_line_ends(text.plain_text()); }

} // namespace dv
