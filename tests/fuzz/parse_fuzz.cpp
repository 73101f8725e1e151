// Dates and numbers as users type them: a parsed date prints and parses back to itself, calendar
// fields of any date in range agree with the date they came from, and numbers either fit or are
// refused with NumberRangeError.
#include <cmath>
#include <string>

#include "core/base/date.hpp"
#include "core/base/number.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

using dv::fuzz::check;

// Expects a date within the supported range; callers pass one drawn from that range or one already
// checked with in_range.
void check_date(dv::Date d) {
  const dv::Ymd ymd = dv::to_ymd(d);
  check(dv::make_date(ymd.year, ymd.month, ymd.day) == d, "date from its own year, month and day");
  check(dv::weekday(d) >= 1 && dv::weekday(d) <= 7, "weekday 1..7");
  check(dv::iso_week(d) >= 1 && dv::iso_week(d) <= 53, "ISO week 1..53");
  check(dv::sunday_week(d) >= 1 && dv::sunday_week(d) <= 53, "week 1..53");
  check(dv::day_of_year(d) >= 1 && dv::day_of_year(d) <= 366, "day of year 1..366");
  // The round trip must hold with the reference year fixed at 2000, whatever the year of the date.
  check(dv::parse_date_text(dv::format_ddmmyyyy(d), 2000) == d, "dd.mm.yyyy parses back");
}

// The conversion comes in as a function pointer, so one check serves both integer widths. It
// passes in two ways: the result equals the rounded value, or the number is refused and was not
// small.
template <class Int> void check_integer(double value, Int (*convert)(double)) {
  try {
    const Int n = convert(value);
    // Halves go to the even neighbour: 2.5 must give 2 and 3.5 must give 4.
    check(static_cast<double>(n) == dv::round_half_even(value), "integer is the rounded value");
  } catch (const dv::NumberRangeError&) {
    // NaN, infinities and large values may be refused. The bound is that of the 16-bit type and
    // applies to both widths.
    check(!(std::isfinite(value) && std::abs(value) < 32767), "small numbers fit");
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dv::fuzz::Input input(data, size);
  // The five numbers take four bytes each, so the text starts at byte 20. A shorter input supplies
  // zeros, which give the lower end of each range.
  const int reference_year = input.in_range(100, 9999);
  const dv::Date any = dv::Date(input.in_range(dv::kFirstSerial, dv::kLastSerial));
  const int year = input.in_range(-20000, 20000), month = input.in_range(-400, 400),
            day = input.in_range(-5000, 5000);
  const std::string_view text = input.rest();

  check_date(any);
  try {
    // Months and days far outside the calendar are passed on purpose. A DateRangeError is an
    // accepted answer, but a date that does come back must be in range and match the unchecked
    // calculation.
    const dv::Date made = dv::make_date(year, month, day);
    check(dv::in_range(made), "make_date stays in range");
    check(made == dv::make_date_unchecked(year, month, day), "checked and unchecked agree");
  } catch (const dv::DateRangeError&) {
  }

  // Text that gives no date is fine; only a parsed one has to satisfy the checks.
  if (const auto parsed = dv::parse_date_text(text, reference_year)) {
    check(dv::in_range(*parsed), "parsed dates are in range");
    check_date(*parsed);
  }
  const double number = dv::leading_number(text);
  check_integer<int16_t>(number, dv::to_int16);
  check_integer<int32_t>(number, dv::to_int32);
  return 0;
}
