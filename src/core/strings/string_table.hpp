#pragma once
// The translatable texts: German strings 1 to 83, their English texts at the same number + 1000.
#include <string>

namespace dv {

inline constexpr int kGermanOffset = 0;
inline constexpr int kEnglishOffset = 1000;

// The text of a string number (German number plus the language offset); empty for an unknown number.
const std::string& string_text(int number);

} // namespace dv
