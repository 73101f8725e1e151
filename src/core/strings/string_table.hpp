#pragma once
// The numbered texts of the language switch: German strings 1 to 83, their English texts at the
// same number + 1000. The English texts come from the core's catalogue.
#include <string>

#include "core/base/language.hpp"

namespace dv {

inline constexpr int kLastStringNumber = 83;

// The text of a string number (1 to 83 German, 1001 to 1083 English); empty for an unknown number.
std::string string_text(int number);
// German string `number` in `language`.
std::string string_text(int number, Language language);
// The number under which German string `number` is listed in `language`.
int string_number(int number, Language language);
// A label's string as the title of the dialog it opens: without its closing colon.
std::string title_of_label(int number, Language language);

// The main window's close button: "Stand By" in stand-by mode, else "Ende" (a German string number).
int close_button_string(bool standby);

} // namespace dv
