#pragma once
// The German public and church holidays of a year and the church-year Sundays, all derived from
// Easter and fixed dates; the holiday names for the main display and the holiday list.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.hpp"
#include "core/base/locale.hpp"

namespace dv {

struct YearDates {
  // Holidays.
  Date new_year;
  Date epiphany;
  Date valentines_day;
  Date ash_wednesday;
  Date palm_sunday;
  Date maundy_thursday;
  Date good_friday;
  Date easter_sunday;
  Date easter_monday;
  Date white_sunday;
  Date may_day;
  Date ascension;
  Date whit_sunday;
  Date whit_monday;
  Date corpus_christi;
  Date assumption;
  Date harvest_festival;
  Date german_unity;
  Date all_saints;
  Date repentance_day;
  std::array<Date, 4> advent; // first to fourth Advent Sunday
  Date christmas_eve;
  Date christmas_day;
  Date boxing_day;
  Date st_nicholas;
  Date new_years_eve;

  // Church-year Sundays.
  Date first_sunday_of_year;
  std::array<Date, 10> sundays_after_epiphany;
  int epiphany_sunday_count = 0; // how many of them come before the last Sunday after Epiphany
  Date last_sunday_after_epiphany;
  std::array<Date, 8> sundays_before_easter; // Septuagesimä (Easter - 63) to Judika (Easter - 14)
  std::array<Date, 6> sundays_after_easter;  // Quasimodogeniti (Easter + 7) to Exaudi (Easter + 42)
  std::array<Date, 41> trinity_sundays;      // entry 0 Trinity Sunday, entry i the i-th Sunday after
  int trinity_sunday_count = 0;              // the last Sunday after Trinity before the third-last Sunday
  Date third_last_sunday;
  Date second_last_sunday;
  Date sunday_of_eternity;
  Date first_sunday_after_christmas;
};

// Easter Sunday of the Gregorian calendar.
Date easter_sunday(int year);
YearDates compute_year_dates(int year);

// The name of the holiday on `day` for the date line of the main display; empty when none.
std::string holiday_name_of(const YearDates& dates, Date day);
std::string holiday_name_of(Date day);

// Years the holiday and church-year lists cover.
inline constexpr int kFirstListYear = 1901;
inline constexpr int kLastListYear = 2098;
inline bool holiday_year_supported(int year) { return year >= kFirstListYear && year <= kLastListYear; }
// What the lists show for a year they do not cover.
std::string list_years_text();

// The year typed into the year box of the holiday and church-year lists: the integer part of its
// leading number (0 when it does not fit).
int list_year_of_text(std::string_view text);
// The holiday list of a year, 28 lines; empty outside 1901..2098.
std::vector<std::string> holiday_list(int year, const LocaleNames& names);

// "Sonntag, 15. April": the date part of every line of both lists.
std::string list_date_text(Date day, const LocaleNames& names);

} // namespace dv
