#pragma once
// Weekday and month names and the short date of the user's language.
#include "core/base/locale.hpp"

namespace dv {

// German and English systems, and a locale without a language, get the built-in tables (see
// built_in_names); any other language takes its names from the system, with a four-digit year in
// the short date.
LocaleNames system_locale_names();

} // namespace dv
