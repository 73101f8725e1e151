/*
 * Joins a month's texts into one string in day order, putting the prefix from month_day_prefix
 * before each text, so several records of one day repeat their date.
 */
#include "core/calendar/month_list.hpp"

namespace dv {

std::string month_day_prefix(const LocaleNames& names, int year, int month, int day) {
  const int shown = day_of(make_date(year, month, day));
  std::string out;
  // Pads to two digits: day 7 gives "07.".
  if (shown < 10) out += '0';
  out += std::to_string(shown);
  out += '.';
  out += names.time_separator;
  out += ' ';
  return out;
}

std::string month_list_text(const MonthView& view, const LocaleNames& names) {
  std::string out;
  for (int k = 1; k <= 31; ++k)
    for (const std::string& text : view.month_entries[k]) {
      if (text.empty()) continue;
      out += month_day_prefix(names, view.view_year, view.view_month, k);
      out += text;
      out += "\r\n";
    }
  return out;
}

} // namespace dv
