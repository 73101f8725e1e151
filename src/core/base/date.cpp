/*
 * Converts between day serials, calendar dates and date texts. serial_of carries excess months
 * into years and counts the days, to_ymd goes the other way, and both pass through days since
 * 1970-01-01, with kEpochOffset as the distance to serial 0. Fast 32-bit formulas cover the usual
 * span, and the wide versions take over beyond it. Weeks, quarters and day numbers build on these
 * conversions. parse_date_text tries one text form after another, and checked lets only real dates
 * through to make_date.
 */
#include "core/base/date.hpp"

#include <cctype>
#include <cstdio>

namespace dv {
namespace {

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar for any year (H. Hinnant's algorithm).
constexpr int64_t days_from_civil_wide(int64_t y, int64_t m, int64_t d) {
  // Years begin in March here, so January and February belong to the year before and a leap day
  // comes last.
  y -= m <= 2;
  // Division truncates toward zero; the -399 makes it round down, so year -1 falls in era -1.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 days make 400 years, and 719468 lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + doe - 719468;
}

Ymd civil_from_days_wide(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp + (mp < 10 ? 3 : -9);
  return Ymd{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Conversions between day numbers and calendar dates with C. Neri and L. Schneider's Euclidean
// affine functions: unsigned 32-bit arithmetic only, as every record read needs several of them.
// Days are counted from 1 March of year -kShiftYears, which keeps everything unsigned.
constexpr uint32_t kShiftCycles = 82; // 400-year cycles
constexpr uint32_t kShiftYears = 400 * kShiftCycles;
constexpr int64_t kShiftDays = 719468 + int64_t{146097} * kShiftCycles;

// Days from 1970-01-01 to y-m-d for months 1..12 (days may be any).
constexpr int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
  // Within these limits the shifted year stays positive and the products fit 32 bits.
  if (y < -30000 || y > 30000) return days_from_civil_wide(y, m, d);
  const uint32_t j = m <= 2;
  const uint32_t year = static_cast<uint32_t>(y + kShiftYears) - j;
  const uint32_t month = j ? static_cast<uint32_t>(m) + 12 : static_cast<uint32_t>(m);
  const uint32_t century = year / 100;
  const uint32_t year_days = 1461 * year / 4 - century + century / 4;
  // Days before the month, counted from March: month 3 gives 18 / 32 = 0, month 4 gives 997 / 32 =
  // 31.
  const uint32_t month_days = (979 * month - 2919) / 32;
  return int64_t{year_days} + month_days + (d - 1) - kShiftDays;
}

constexpr int64_t kEpochOffset = days_from_civil(1899, 12, 30);

// The date of day z counted from 1970-01-01.
Ymd civil_from_days(int64_t z) {
  if (z < -10000000 || z > 10000000) return civil_from_days_wide(z);
  const uint32_t n = static_cast<uint32_t>(z + kShiftDays);
  const uint32_t n1 = 4 * n + 3;
  const uint32_t century = n1 / 146097;
  const uint32_t n2 = n1 % 146097 / 4 * 4 + 3;
  // 2939745 is about 2^32 / 1461, so the high half of the product is the year in the century and
  // the low half holds the day of the year.
  const uint64_t p2 = uint64_t{2939745} * n2;
  const uint32_t year_in_century = static_cast<uint32_t>(p2 >> 32);
  const uint32_t day_of_year = static_cast<uint32_t>(p2) / 2939745 / 4;
  // The high 16 bits become the month, the low ones the day: day 31 gives 264284, which is month 4
  // with 2140 left, so 1 April.
  const uint32_t n3 = 2141 * day_of_year + 197913;
  const uint32_t month = n3 >> 16;
  const uint32_t day = (n3 & 0xFFFF) / 2141 + 1;
  // March to December have 306 days; from there on months 13 and 14 become 1 and 2 of the next
  // year.
  const uint32_t j = day_of_year >= 306;
  return Ymd{static_cast<int>(100 * century + year_in_century + j) - static_cast<int>(kShiftYears),
             static_cast<int>(j ? month - 12 : month), static_cast<int>(day)};
}

int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t serial_of(int64_t year, int64_t month, int64_t day) {
  // Month 13 becomes January of the next year, month 0 December of the year before.
  if (month < 1 || month > 12) {
    const int64_t m0 = month - 1;
    year += floor_div(m0, 12);
    month = m0 - floor_div(m0, 12) * 12 + 1;
  }
  // The day is added apart, so day 0 is the last day of the month before.
  return days_from_civil(year, month, 1) - kEpochOffset + day - 1;
}

} // namespace

bool in_range(Date d) { return d.serial() >= kFirstSerial && d.serial() <= kLastSerial; }

Date make_date(int year, int month, int day) {
  const int64_t s = serial_of(year, month, day);
  // Tested in 64 bits, before the cast could cut the number off.
  if (s < kFirstSerial || s > kLastSerial) throw DateRangeError();
  return Date(static_cast<int32_t>(s));
}

Date make_date_unchecked(int year, int month, int day) {
  return Date(static_cast<int32_t>(serial_of(year, month, day)));
}

Ymd to_ymd(Date d) { return civil_from_days(static_cast<int64_t>(d.serial()) + kEpochOffset); }
int year_of(Date d) { return to_ymd(d).year; }
int month_of(Date d) { return to_ymd(d).month; }
int day_of(Date d) { return to_ymd(d).day; }

int weekday(Date d) {
  // Serial 0 (30 December 1899) was a Saturday.
  const int64_t w = (static_cast<int64_t>(d.serial()) + 6) % 7;
  // Sunday is 1 and Saturday 7; the correction serves serials below -6, where the remainder can be
  // negative.
  return static_cast<int>(w < 0 ? w + 7 : w) + 1;
}

int day_of_year(Date d) { return d - make_date_unchecked(year_of(d), 1, 1) + 1; }
int quarter(Date d) { return (month_of(d) - 1) / 3 + 1; }

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1..12, as it indexes the table.
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

namespace {
// Week number where weeks start on first_weekday (Sunday = 1) and week 1 holds the fourth day of
// the year; days before week 1 belong to the previous year's last week.
int week_number(Date d, int first_weekday) {
  const int offset = (weekday(d) - first_weekday + 7) % 7;
  const Date week_start = d - offset;
  const Date fourth_day = week_start + 3;
  // The year of the fourth day decides: 1 January 2021, a Friday, has Thursday 31 December 2020 as
  // fourth day and falls in ISO week 365 / 7 + 1 = 53.
  const Date jan1 = make_date_unchecked(year_of(fourth_day), 1, 1);
  return (fourth_day - jan1) / 7 + 1;
}
} // namespace

int iso_week(Date d) { return week_number(d, 2); }
int sunday_week(Date d) { return week_number(d, 1); }

std::string format_ddmmyyyy(Date d) {
  const Ymd p = to_ymd(d);
  char buf[40]; // room for any int the compiler cannot rule out
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", p.day, p.month, p.year);
  return buf;
}

namespace {

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Expects digits only, and few enough for an int; the callers pass at most eight.
int to_int(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

std::optional<Date> checked(int y, int m, int d) {
  if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 || d > days_in_month(y, m)) return std::nullopt;
  return make_date(y, m, d);
}

int window_year(std::string_view digits) {
  const int y = to_int(digits);
  if (digits.size() > 2) return y;
  // "29" means 2029 and "30" means 1930; longer digit groups are years as written.
  return y < 30 ? 2000 + y : 1900 + y;
}

} // namespace

std::optional<Date> parse_date_text(std::string_view text, int reference_year) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;

  std::string_view digits = text;
  bool negative = false;
  if (digits.front() == '-' || digits.front() == '+') {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (all_digits(digits)) {
    if (digits.size() > 8) return std::nullopt;
    // A bare number is a serial, not a date without dots: "36526" is 1 January 2000.
    const Date d(negative ? -to_int(digits) : to_int(digits));
    if (!in_range(d)) return std::nullopt;
    return d;
  }

  // dd.mm.yyyy, the form most texts have, without the general split below.
  if (text.size() == 10 && text[2] == '.' && text[5] == '.' && all_digits(text.substr(0, 2)) &&
      all_digits(text.substr(3, 2)) && all_digits(text.substr(6)))
    return checked(to_int(text.substr(6)), to_int(text.substr(3, 2)), to_int(text.substr(0, 2)));

  // ISO yyyy-mm-dd
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    const auto y = text.substr(0, 4), m = text.substr(5, 2), d = text.substr(8, 2);
    if (!all_digits(y) || !all_digits(m) || !all_digits(d)) return std::nullopt;
    return checked(to_int(y), to_int(m), to_int(d));
  }

  // d.m[.[y]]
  std::string_view parts[3];
  int count = 0;
  std::string_view rest = text;
  while (true) {
    const auto dot = rest.find('.');
    if (count == 3) return std::nullopt;
    parts[count++] = rest.substr(0, dot);
    if (dot == std::string_view::npos) break;
    rest = rest.substr(dot + 1);
    // A final dot adds no empty part: "24.12." has two parts and takes the reference year.
    if (rest.empty()) break;
  }
  if (count < 2) return std::nullopt;
  if (!all_digits(parts[0]) || !all_digits(parts[1]) || parts[0].size() > 2 || parts[1].size() > 2)
    return std::nullopt;
  int year = reference_year;
  if (count == 3) {
    if (!all_digits(parts[2]) || parts[2].size() > 4 || parts[2].size() == 3) return std::nullopt;
    year = window_year(parts[2]);
  }
  return checked(year, to_int(parts[1]), to_int(parts[0]));
}

} // namespace dv
