#include "core/base/locale.hpp"

#include <cstdio>

namespace dv {

std::string LocaleNames::short_date(Date d) const {
  const Ymd p = to_ymd(d);
  std::string out;
  const std::string& f = short_date_pattern;
  for (size_t i = 0; i < f.size();) {
    size_t run = 1;
    while (i + run < f.size() && f[i + run] == f[i]) ++run;
    const char c = f[i];
    char buf[16];
    if (c == 'd' || c == 'M') {
      const int v = c == 'd' ? p.day : p.month;
      std::snprintf(buf, sizeof buf, run >= 2 ? "%02d" : "%d", v);
      out += buf;
    } else if (c == 'y') {
      if (run >= 3)
        std::snprintf(buf, sizeof buf, "%04d", p.year);
      else
        std::snprintf(buf, sizeof buf, "%02d", p.year % 100);
      out += buf;
    } else {
      out.append(run, c);
    }
    i += run;
  }
  return out;
}

const LocaleNames& german_names() {
  static const LocaleNames names{
      {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
      {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
      {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
       "November", "Dezember"},
      {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
      "dd.MM.yyyy"};
  return names;
}

const LocaleNames& english_names() {
  static const LocaleNames names{
      {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
      {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
      {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
       "November", "December"},
      {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
      "dd/MM/yyyy"};
  return names;
}

const LocaleNames* built_in_names(std::string_view language) {
  if (language.empty() || language == "C" || language == "POSIX" || language == "de") return &german_names();
  if (language == "en") return &english_names();
  return nullptr;
}

} // namespace dv
