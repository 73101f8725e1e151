#pragma once
// The formatted text as an RTF document, for the rich-text export of the main display.
#include <string>

#include "core/display/formatted_text.hpp"

namespace dv {

// A complete RTF document in 7-bit ASCII: font and colour tables, the background, the indents,
// each run with its colour, font, size, bold, italic and underline; line ends as paragraphs and
// characters beyond ASCII as \uN with a Windows-1252 fallback.
std::string write_rtf(const FormattedText& text);

} // namespace dv
