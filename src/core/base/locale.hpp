#pragma once
// Weekday and month names and the short date, as the user's regional settings give them.
#include <array>
#include <string>
#include <string_view>

#include "core/base/date.hpp"

namespace dv {

struct LocaleNames {
  std::array<std::string, 7> weekday_long;  // index 0 = Sunday
  std::array<std::string, 7> weekday_short; // index 0 = Sunday
  std::array<std::string, 12> month_long;   // index 0 = January
  std::array<std::string, 12> month_short;
  // Short date pattern with the codes d, dd, M, MM, yy, yyyy; other characters are copied.
  std::string short_date_pattern = "dd.MM.yyyy";
  std::string time_separator = ":";

  const std::string& weekday_name(Date d) const { return weekday_long[weekday(d) - 1]; }
  const std::string& weekday_abbr(Date d) const { return weekday_short[weekday(d) - 1]; }
  const std::string& month_name(int month) const { return month_long[month - 1]; }
  const std::string& month_abbr(int month) const { return month_short[month - 1]; }
  std::string short_date(Date d) const;
};

const LocaleNames& german_names();
const LocaleNames& english_names();

// The built-in names for the system's language code ("de", "en"); a locale without a language
// ("", "C", "POSIX": what cron gives) counts as the program's default language, German. Nothing for
// other languages, whose names come from the system.
const LocaleNames* built_in_names(std::string_view language);

} // namespace dv
