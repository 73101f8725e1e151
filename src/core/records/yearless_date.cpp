/*
 * Writes a day and month as a record's date value, tells such a value from a full date when it is
 * read back, and formats it for display.
 */
#include "core/records/yearless_date.hpp"

#include <algorithm>

#include "core/base/text.hpp"

namespace dv {

namespace {

constexpr int kNoYear = 1604;

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

} // namespace

std::string yearless_date_value(int month, int day) {
  const std::string day_and_month = two_digits(day) + "." + two_digits(month) + ".";
  return month == 2 && day == 29 ? day_and_month + std::to_string(kNoYear) : day_and_month;
}

bool is_yearless_date_value(std::string_view value) {
  value = trim_blanks(value);
  const std::optional<Date> date = parse_date_text(value, 2000);
  if (!date) return false;
  if (year_of(*date) == kNoYear) return true;
  // "24.12.2024" has two dots as well but ends in a digit, so two dots count only when the last
  // one closes the text.
  const size_t dots = static_cast<size_t>(std::count(value.begin(), value.end(), '.'));
  return dots == 1 || (dots == 2 && value.back() == '.');
}

std::string yearless_date_text(Date date) {
  const Ymd parts = to_ymd(date);
  return two_digits(parts.day) + "." + two_digits(parts.month) + ".";
}

} // namespace dv
