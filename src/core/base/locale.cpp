/*
 * Formats dates by a locale's short pattern and supplies built-in German and English names.
 * short_date walks the pattern in runs of equal characters, and the length of a run decides the
 * padding or the number of year digits. The name tables are built once, on first use, and shared
 * by reference afterwards.
 */
#include "core/base/locale.hpp"

#include <algorithm>
#include <cstdio>

namespace dv {

namespace {

// Appends v with at least `width` digits, as printf's "%0*d" does; lists print many dates.
void append_number(std::string& out, int v, int width) {
  // Only 0..9999 takes the quick way below; other values, negative ones included, go through
  // snprintf.
  if (v < 0 || v > 9999) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    out += buf;
    return;
  }
  // One append of digits already padded with zeros: appending char by char costs more than the rest.
  char digits[8] = {'0', '0', '0', '0', '0', '0', '0', '0'};
  // Digits are written from the end backwards, at least one even for 0. With v = 7 and width 2,
  // first ends at 7 and length is 2, so the prefilled zero in front is included: "07".
  int first = sizeof digits;
  do {
    digits[--first] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  const int length = std::max(static_cast<int>(sizeof digits) - first, std::min(width, 8));
  out.append(digits + sizeof digits - length, static_cast<size_t>(length));
}

} // namespace

std::string LocaleNames::short_date(Date d) const {
  const Ymd p = to_ymd(d);
  std::string out;
  const std::string& f = short_date_pattern;
  for (size_t i = 0; i < f.size();) {
    size_t run = 1;
    while (i + run < f.size() && f[i + run] == f[i]) ++run;
    const char c = f[i];
    if (c == 'd' || c == 'M')
      append_number(out, c == 'd' ? p.day : p.month, run >= 2 ? 2 : 1);
    else if (c == 'y')
      append_number(out, run >= 3 ? p.year : p.year % 100, run >= 3 ? 4 : 2);
    else
      out.append(run, c);
    i += run;
  }
  return out;
}

// The static object lives until the program ends, so callers may keep the reference. The list
// stops at the pattern, leaving time_separator at its default.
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

// Matches the bare code exactly: "de_DE" gives null, which callers must handle. The pointer refers
// to a shared static and must not be deleted.
const LocaleNames* built_in_names(std::string_view language) {
  if (language.empty() || language == "C" || language == "POSIX" || language == "de") return &german_names();
  if (language == "en") return &english_names();
  return nullptr;
}

} // namespace dv
