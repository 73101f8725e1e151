// The RTF, ANSI and plain-text writers over any formatted text: RTF stays 7-bit with balanced
// groups, and the ANSI text without its escapes is the plain text.
#include <string>

#include "core/display/ansi_writer.hpp"
#include "core/display/rtf_writer.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

// The text with every "ESC [ ... m" removed.
std::string without_escapes(const std::string& ansi) {
  std::string out;
  for (size_t i = 0; i < ansi.size(); ++i) {
    if (ansi[i] == '\x1b' && i + 1 < ansi.size() && ansi[i + 1] == '[') {
      i = ansi.find('m', i);
      if (i == std::string::npos) break;
      continue;
    }
    out += ansi[i];
  }
  return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  dv::fuzz::Input input(data, size);
  dv::FormattedText text;
  text.background = input.in_range(0, 0xFFFFFF);
  text.left_indent = static_cast<int16_t>(input.in_range(-32768, 32767));
  text.hanging_indent = static_cast<int16_t>(input.in_range(-32768, 32767));
  while (!input.rest().empty()) {
    const uint8_t flags = input.byte();
    dv::TextAttributes a;
    a.color = input.in_range(-1, 0xFFFFFF);
    a.bold = flags & 1, a.italic = flags & 2, a.underline = flags & 4;
    if (flags & 8) a.font_name = std::string(input.piece());
    if (flags & 16) a.font_size = input.in_range(0, 2000) / 4.0;
    text.append(std::string(input.piece()), a);
  }

  const std::string rtf = dv::write_rtf(text);
  int depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    check(static_cast<unsigned char>(rtf[i]) < 0x80, "RTF is 7-bit");
    if (rtf[i] == '\\')
      ++i;
    else if (rtf[i] == '{')
      ++depth;
    else if (rtf[i] == '}')
      check(--depth >= 0, "RTF groups close after they open");
  }
  check(depth == 0, "RTF groups balanced");

  const std::string plain = dv::write_plain_text(text);
  check(plain.find('\r') == std::string::npos, "plain text has LF line ends");
  // A CR LF split across two runs counts as two line ends in the ANSI text; the display never
  // splits one, so such texts are left out here.
  bool split_line_end = false;
  for (const dv::TextRun& run : text.runs) split_line_end |= !run.text.empty() && run.text.back() == '\r';
  if (!split_line_end && text.plain_text().find('\x1b') == std::string::npos)
    check(without_escapes(dv::write_ansi(text)) == plain, "ANSI text is the plain text with colours");
  return 0;
}
