/*
 * Checks how dates are read from and written to text under different regional short-date patterns.
 * The first two tests cover read_date_box and date_box_text, which must agree: whatever is written
 * has to read back as the same date. The third covers parse_typed_date, which follows other rules
 * for day numbers and missing years.
 */
#include <gtest/gtest.h>

#include "core/base/date_box.hpp"

namespace dv {
namespace {

// Only the pattern varies; the other names stay English.
LocaleNames with_pattern(const char* pattern) {
  LocaleNames names = english_names();
  names.short_date_pattern = pattern;
  return names;
}

// Besides the regional pattern, dotted dates and yyyy-MM-dd are accepted, and a plain number
// counts days, with 25926 being 24 December 1970. Day and month are not swapped to rescue a text:
// "24/12/1970" fails under M/d/yyyy.
TEST(DateBox, ReadsTheProgramsFormsAndTheRegionalShortDate) {
  struct Case {
    const char* pattern;
    const char* text;
    std::optional<Date> date;
  } cases[] = {
      {"dd/MM/yyyy", "24/12/1970", make_date(1970, 12, 24)},
      {"dd/MM/yyyy", " 4/2/1970 ", make_date(1970, 2, 4)},
      {"dd/MM/yyyy", "24.12.1970", make_date(1970, 12, 24)},
      {"dd/MM/yyyy", "1970-12-24", make_date(1970, 12, 24)},
      {"dd/MM/yyyy", "25926", make_date(1970, 12, 24)},
      {"dd/MM/yyyy", "24/12/70", make_date(1970, 12, 24)},
      {"dd/MM/yyyy", "31/02/1970", std::nullopt},
      {"dd/MM/yyyy", "24/12", std::nullopt},
      {"dd/MM/yyyy", "24/12/1970x", std::nullopt},
      {"dd/MM/yyyy", "24-12-1970", std::nullopt},
      {"M/d/yyyy", "12/24/1970", make_date(1970, 12, 24)},
      {"M/d/yyyy", "24/12/1970", std::nullopt},
      {"yyyy. MM. dd.", "1970. 12. 24.", make_date(1970, 12, 24)},
      {"dd.MM.yyyy", "24.12.1970", make_date(1970, 12, 24)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.text);
    // The 1999 does not complete a date here: "24/12" stays unreadable.
    EXPECT_EQ(read_date_box(c.text, with_pattern(c.pattern), 1999), c.date);
  }
}

// When the pattern would lose information, dd.MM.yyyy is written instead. 1870 under dd/MM/yy
// would come out as "70" and read back as 1970.
TEST(DateBox, WritesTheRegionalShortDateOnlyWhenItReadsBack) {
  struct Case {
    const char* pattern;
    Date date;
    const char* text;
  } cases[] = {
      {"dd.MM.yyyy", make_date(1970, 12, 24), "24.12.1970"},
      {"dd/MM/yyyy", make_date(1970, 12, 24), "24/12/1970"},
      {"M/d/yyyy", make_date(1970, 2, 4), "2/4/1970"},
      {"yyyy-MM-dd", make_date(1970, 12, 24), "1970-12-24"},
      {"yyyy. MM. dd.", make_date(2024, 1, 5), "2024. 01. 05."},
      // Two-digit years read back within 1930..2029 only.
      {"dd/MM/yy", make_date(2001, 3, 9), "09/03/01"},
      {"dd/MM/yy", make_date(1870, 12, 24), "24.12.1870"},
      // Numbers that run together without their leading zeros cannot be told apart.
      {"dMyyyy", make_date(1970, 2, 4), "04.02.1970"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    const LocaleNames names = with_pattern(c.pattern);
    EXPECT_EQ(date_box_text(c.date, names), c.text);
    // Holds for the fallback form too, so the reader must accept it under every pattern listed.
    EXPECT_EQ(read_date_box(date_box_text(c.date, names), names, 1999), c.date);
  }
}

// A missing year is taken from the last argument, so "24.12." is in 1999. Two-digit years split
// between 29 (2029) and 30 (1930). Unlike the date box, a bare day number is refused: 37249 would
// be 24 December 2001.
TEST(TypedDates, AsTheDateFieldReadsThem) {
  struct Case {
    const char* text;
    std::optional<Date> date;
  } cases[] = {
      {"24.12.2001", make_date(2001, 12, 24)},
      {" 24.12.01 ", make_date(2001, 12, 24)},
      {"24.12.29", make_date(2029, 12, 24)},
      {"24.12.30", make_date(1930, 12, 24)},
      {"24.12.", make_date(1999, 12, 24)},
      {"24.12", make_date(1999, 12, 24)},
      {"2001-12-24", make_date(2001, 12, 24)},
      {"37249", std::nullopt},
      {"-5", std::nullopt},
      {"29.2.2001", std::nullopt},
      {"", std::nullopt},
      {"morgen", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_typed_date(c.text, german_names(), 1999), c.date);
  }
}

} // namespace
} // namespace dv
