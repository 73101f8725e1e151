#pragma once
// Whole-day dates as serial day numbers (days since 30 December 1899), as stored in record files.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/base/failure.hpp"

namespace dv {

// Raised when a date computation leaves the supported range (years 100..9999).
struct DateRangeError : std::range_error, Failure {
  DateRangeError() : std::range_error("date out of range") {}
};

struct Ymd {
  int year = 0;
  int month = 0;
  int day = 0;
};

class Date {
public:
  constexpr Date() = default;
  constexpr explicit Date(int32_t serial) : serial_(serial) {}
  constexpr int32_t serial() const { return serial_; }
  constexpr auto operator<=>(const Date&) const = default;
  constexpr Date operator+(int days) const { return Date(serial_ + days); }
  constexpr Date operator-(int days) const { return Date(serial_ - days); }
  constexpr int operator-(Date other) const { return serial_ - other.serial_; }

private:
  int32_t serial_ = 0;
};

constexpr int32_t kFirstSerial = -657434; // 1 January 100
constexpr int32_t kLastSerial = 2958465;  // 31 December 9999

bool in_range(Date d);
// Builds a date, carrying out-of-range months and days (31 April is 1 May, day 0 the last day of
// the previous month, month 13 January of the next year). Throws DateRangeError outside 100..9999.
Date make_date(int year, int month, int day);
// Same without the range check, for callers that only compare.
Date make_date_unchecked(int year, int month, int day);
Ymd to_ymd(Date d);
int year_of(Date d);
int month_of(Date d);
int day_of(Date d);
// Sunday = 1 .. Saturday = 7.
int weekday(Date d);
int day_of_year(Date d);
int quarter(Date d);
bool is_leap_year(int year);
int days_in_month(int year, int month);
// ISO 8601 week (Monday-based), 1..53.
int iso_week(Date d);
// Week "ww": Sunday-to-Saturday weeks, week 1 the first with at least four days in the new year.
int sunday_week(Date d);

// "dd.mm.yyyy".
std::string format_ddmmyyyy(Date d);

// Date texts as users type them: a serial day number, d.m.yyyy, d.m.yy (years 1930..2029),
// d.m / d.m. (in reference_year) and ISO yyyy-mm-dd. Impossible dates give nothing.
std::optional<Date> parse_date_text(std::string_view text, int reference_year);

} // namespace dv
