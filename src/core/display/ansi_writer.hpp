#pragma once
// The formatted text for a terminal, and as plain text with "\n" line ends.
#include <string>

#include "core/display/formatted_text.hpp"

namespace dv {

// Each run in its colour (24-bit foreground escapes; black as the terminal's own text colour), bold
// and underlined as set, never with a background; attributes are reset before every "\n" and at
// the end.
std::string write_ansi(const FormattedText& text);

// The plain text with "\n" line ends (CR LF and a lone CR become "\n").
std::string write_plain_text(const FormattedText& text);

} // namespace dv
