/*
 * Turns a Qt locale into the program's own day and month names and date pattern, preferring
 * built-in tables and asking Qt where there are none, and picks the program's locale and language
 * from the system.
 */
#include "platform/system_locale.hpp"

#include "core/settings/language_setting.hpp"

namespace dv {

namespace {

// The regional short date, with a four-digit year.
std::string short_date_pattern(const QLocale& locale) {
  QString pattern = locale.dateFormat(QLocale::ShortFormat);
  // The check comes first, as replacing yy inside yyyy would double it: dd.MM.yy becomes
  // dd.MM.yyyy, while d/M/yyyy stays.
  if (!pattern.contains("yyyy")) pattern.replace("yy", "yyyy");
  return pattern.toStdString();
}

} // namespace

LocaleNames locale_names(const QLocale& locale) {
  const QString code = locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage
                           ? QString()
                           : QLocale::languageToCode(locale.language());
  if (const LocaleNames* names = built_in_names(code.toStdString())) {
    if (code != "en") return *names;
    // English regions put day and month in different orders (1/15/1980, 15/01/1980).
    LocaleNames english = *names;
    english.short_date_pattern = short_date_pattern(locale);
    return english;
  }
  LocaleNames names;
  for (int i = 0; i < 7; ++i) {
    // The arrays start with Sunday, so index 0 asks Qt for day 7, and 1 to 6 match.
    const int qt_day = i == 0 ? 7 : i; // Qt counts Monday = 1 .. Sunday = 7
    names.weekday_long[static_cast<size_t>(i)] = locale.dayName(qt_day, QLocale::LongFormat).toStdString();
    names.weekday_short[static_cast<size_t>(i)] = locale.dayName(qt_day, QLocale::ShortFormat).toStdString();
  }
  for (int m = 0; m < 12; ++m) {
    names.month_long[static_cast<size_t>(m)] = locale.monthName(m + 1, QLocale::LongFormat).toStdString();
    names.month_short[static_cast<size_t>(m)] = locale.monthName(m + 1, QLocale::ShortFormat).toStdString();
  }
  names.short_date_pattern = short_date_pattern(locale);
  return names;
}

LocaleNames system_locale_names() { return locale_names(QLocale::system()); }

QLocale program_locale(const QLocale& system) {
  // A system with no real locale set gets German for Germany instead of Qt's C locale.
  if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage)
    return QLocale(QLocale::German, QLocale::Germany);
  return system;
}

Language desktop_language() {
  std::vector<std::string> values;
  // LANGUAGE goes in first and LANG last; an unset variable still adds an empty entry, so each
  // position keeps its meaning.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    values.push_back(qEnvironmentVariable(name).toStdString());
  return dv::desktop_language(values);
}

} // namespace dv
