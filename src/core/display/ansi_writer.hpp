#pragma once
// The formatted text for a terminal, and as plain text with "\n" line ends.
#include <string>

#include "core/display/formatted_text.hpp"

namespace dv {

// Each run in its colour on the text's background (24-bit colour escapes), bold, italic and
// underlined as set; attributes are reset before every "\n" and at the end.
std::string write_ansi(const FormattedText& text);

// The plain text with "\n" line ends (CR LF and a lone CR become "\n").
std::string write_plain_text(const FormattedText& text);

} // namespace dv
