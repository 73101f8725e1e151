#pragma once
// Weekday and month names and the short date of the user's language.
#include <QLocale>

#include "core/base/language.hpp"
#include "core/base/locale.hpp"

namespace dv {

// German and English systems, and a locale without a language, get the built-in tables (see
// built_in_names); any other language takes its names from the system, with a four-digit year in
// the short date.
LocaleNames locale_names(const QLocale& locale);
// The names of the system's locale.
LocaleNames system_locale_names();
// The locale Qt's own widgets (date picker, file dialogs) speak: the system's, German for a locale
// without a language (C, POSIX), which counts as the program's default language.
QLocale program_locale(const QLocale& system);
// The language the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language desktop_language();

} // namespace dv
