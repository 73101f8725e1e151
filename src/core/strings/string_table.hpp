#pragma once
// The translatable texts: German strings 1 to 83, their English texts at the same number + 1000.
#include <string>

namespace dv {

inline constexpr int kGermanOffset = 0;
inline constexpr int kEnglishOffset = 1000;
inline constexpr int kLastStringNumber = 83;

// The text of a string number (German number plus the language offset); empty for an unknown number.
const std::string& string_text(int number);
// A label's string as the title of the dialog it opens: without its closing colon.
std::string title_of_label(int number);

// The main window's close button: "Stand By" in stand-by mode, else "Ende", in the language of the offset.
int close_button_string(bool standby, int language_offset);

} // namespace dv
