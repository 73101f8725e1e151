/*
 * Derives the feasts of a year from Easter and fixed calendar days and presents them as the name
 * of one day or as list lines. easter_sunday gives the anchor, compute_year_dates counts days from
 * it and steps to weekdays from calendar dates, and the name lookup and the list both read the
 * resulting YearDates. Nothing is kept between calls, so naming many days of one year is cheaper
 * with one YearDates passed in. The year range is checked by the list, not by the computation.
 */
#include "core/astro/holidays.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include "core/base/number.hpp"

namespace dv {
namespace {

// Weekday numbers as weekday() returns them.
constexpr int kSunday = 1;
constexpr int kWednesday = 4;

// Returns `day` itself when it already has the weekday, else goes back at most six days. A number
// weekday() never returns would loop forever.
Date step_back_to(Date day, int wanted_weekday) {
  while (weekday(day) != wanted_weekday) day = day - 1;
  return day;
}

Date step_forward_to(Date day, int wanted_weekday) {
  while (weekday(day) != wanted_weekday) day = day + 1;
  return day;
}

} // namespace

// Integer computus: h places the spring full moon, l moves on to the Sunday, and s counts days
// from the start of March. For 2025, a = 11, h = 23, l = 6 and m = 0 give s = 51, which is 20
// April; for 2024, s = 31 is 31 March.
Date easter_sunday(int year) {
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  // With h at most 29 and k at most 3, the 32 keeps the dividend from going negative, where %
  // would give a negative remainder.
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  // m is 0 or 1 and takes the latest dates back a week: h = 29 with l = 6 would give s = 57, 26
  // April, but m = 1 makes it 50, 19 April.
  const int m = (a + 11 * h + 22 * l) / 451;
  const int s = h + l - 7 * m + 22;
  return s > 31 ? make_date_unchecked(year, 4, s - 31) : make_date_unchecked(year, 3, s);
}

// Later dates build on earlier ones, the last Sundays of the church year on advent[0] and that on
// christmas_eve, so the assignments cannot be reordered freely.
YearDates compute_year_dates(int year) {
  YearDates y;
  const Date e = easter_sunday(year);

  y.new_year = make_date_unchecked(year, 1, 1);
  y.epiphany = make_date_unchecked(year, 1, 6);
  y.valentines_day = make_date_unchecked(year, 2, 14);
  // Easter - 40 is a Tuesday, so the step back ends at Easter - 46.
  y.ash_wednesday = step_back_to(e - 40, kWednesday);
  y.palm_sunday = e - 7;
  y.maundy_thursday = e - 3;
  y.good_friday = e - 2;
  y.easter_sunday = e;
  y.easter_monday = e + 1;
  y.white_sunday = e + 7;
  y.may_day = make_date_unchecked(year, 5, 1);
  y.ascension = e + 39;
  y.whit_sunday = e + 49;
  y.whit_monday = e + 50;
  y.corpus_christi = e + 60;
  y.assumption = make_date_unchecked(year, 8, 15);
  y.harvest_festival = step_forward_to(make_date_unchecked(year, 10, 1), kSunday);
  y.german_unity = make_date_unchecked(year, 10, 3);
  y.all_saints = make_date_unchecked(year, 11, 1);
  y.christmas_eve = make_date_unchecked(year, 12, 24);
  // The last Sunday up to and including 24 December, so the fourth Advent can fall on Christmas
  // Eve, as in 2023.
  y.advent[3] = step_back_to(y.christmas_eve, kSunday);
  y.advent[0] = y.advent[3] - 21;
  y.advent[1] = y.advent[0] + 7;
  y.advent[2] = y.advent[0] + 14;
  // From a Sunday the step back is four days, so the result is 11 days before the first Advent: 1
  // December 2024 gives 20 November.
  y.repentance_day = step_back_to(y.advent[0], kWednesday) - 7;
  y.christmas_day = y.christmas_eve + 1;
  y.boxing_day = y.christmas_eve + 2;
  y.st_nicholas = make_date_unchecked(year, 12, 6);
  y.new_years_eve = make_date_unchecked(year, 12, 31);

  // 24 December of the year before + 8 is 1 January, so the search starts on New Year's Day.
  y.first_sunday_of_year = step_forward_to(make_date_unchecked(year - 1, 12, 24) + 8, kSunday);
  y.last_sunday_after_epiphany = e - 70;
  y.sundays_after_epiphany[0] = step_forward_to(y.epiphany + 1, kSunday);
  for (size_t n = 1; n < y.sundays_after_epiphany.size(); ++n)
    y.sundays_after_epiphany[n] = y.sundays_after_epiphany[n - 1] + 7;
  y.epiphany_sunday_count = 0;
  // Needs last_sunday_after_epiphany from above. In 2024 that is 21 January, so 7 and 14 January
  // count and the result is 2.
  for (const Date sunday : y.sundays_after_epiphany)
    if (sunday < y.last_sunday_after_epiphany) ++y.epiphany_sunday_count;
  for (size_t n = 0; n < y.sundays_before_easter.size(); ++n)
    y.sundays_before_easter[n] = e - 63 + 7 * static_cast<int>(n);
  for (size_t n = 0; n < y.sundays_after_easter.size(); ++n)
    y.sundays_after_easter[n] = e + 7 + 7 * static_cast<int>(n);
  y.third_last_sunday = y.advent[0] - 21;
  y.second_last_sunday = y.advent[0] - 14;
  y.sunday_of_eternity = y.advent[0] - 7;
  y.trinity_sunday_count = 0;
  // The entries run on into the next year; the count keeps the last index before the third-last
  // Sunday. In 2024 Trinity is 26 May and that Sunday 10 November, so the count is 23, for 3
  // November.
  for (size_t i = 0; i < y.trinity_sundays.size(); ++i) {
    y.trinity_sundays[i] = e + 49 + 7 + 7 * static_cast<int>(i);
    if (y.trinity_sundays[i] < y.third_last_sunday) y.trinity_sunday_count = static_cast<int>(i);
  }
  y.first_sunday_after_christmas = y.advent[3] + 7;
  return y;
}

// `y` must belong to the year of `day`, as whole dates are compared.
std::string holiday_name_of(const YearDates& y, Date day) {
  // Later entries win over earlier ones on the same day.
  const std::pair<Date, const char*> order[] = {
      {y.ash_wednesday, "Aschermittwoch"},
      {y.new_year, "Neujahr"},
      {y.epiphany, "Dreikönigstag"},
      {y.may_day, "Maifeiertag"},
      {y.assumption, "Maria Himmelfahrt"},
      {y.advent[0], "1. Advent"},
      {y.advent[1], "2. Advent"},
      {y.advent[2], "3. Advent"},
      {y.advent[3], "4. Advent"},
      {y.christmas_eve, "Heiliger Abend"},
      {y.repentance_day, "Buss und Bettag"},
      {y.new_years_eve, "Sylvester"},
      {y.all_saints, "Allerheiligen"},
      {y.german_unity, "Tag der deutschen Einheit"},
      {y.valentines_day, "Valentinstag"},
      {y.palm_sunday, "Palmsonntag"},
      {y.good_friday, "Karfreitag"},
      {y.easter_sunday, "Ostersonntag"},
      {y.easter_monday, "Ostermontag"},
      {y.white_sunday, "Weisser Sonntag"},
      {y.ascension, "Christi Himmelfahrt"},
      {y.whit_sunday, "Pfingstsonntag"},
      {y.whit_monday, "Pfingstmontag"},
      {y.corpus_christi, "Fronleichnam"},
      {y.christmas_day, "1. Weihnachtsfeiertag"},
      {y.boxing_day, "2. Weihnachtsfeiertag"},
      {y.st_nicholas, "Nikolaustag"},
  };
  std::string name;
  // No early exit, so that the last match wins: 14 February 2024 is both Ash Wednesday and
  // Valentine's Day and gives "Valentinstag".
  for (const auto& [date, text] : order)
    if (date == day) name = text;
  return name;
}

std::string holiday_name_of(Date day) { return holiday_name_of(compute_year_dates(year_of(day)), day); }

int list_year_of_text(std::string_view text) {
  const double value = std::trunc(leading_number(text));
  // The negated test also catches NaN, and it has to precede the cast, which is undefined for
  // values outside int. The 0 lies outside the covered years, so the lists come back empty.
  if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) return 0;
  return static_cast<int>(value);
}

std::string list_date_text(Date day, const LocaleNames& names) {
  return names.weekday_name(day) + ", " + std::to_string(day_of(day)) + ". " +
         names.month_name(month_of(day));
}

std::vector<std::string> holiday_list(int year, const LocaleNames& names) {
  if (!holiday_year_supported(year)) return {};
  const YearDates y = compute_year_dates(year);
  // The order is fixed, not sorted: in 2024 Erntedank on 6 October stands before 3 October.
  const std::pair<const char*, Date> lines[] = {
      {"Neujahr: ", y.new_year},
      {"Hl. 3 Könige: ", y.epiphany},
      {"Valentinstag: ", y.valentines_day},
      {"Aschermittwoch: ", y.ash_wednesday},
      {"Palmsonntag: ", y.palm_sunday},
      {"Gründonnerstag: ", y.maundy_thursday},
      {"Karfreitag: ", y.good_friday},
      {"Ostersonntag: ", y.easter_sunday},
      {"Ostermontag: ", y.easter_monday},
      {"Weißer Sonntag: ", y.white_sunday},
      {"Maifeiertag: ", y.may_day},
      {"Christi Himmelfahrt: ", y.ascension},
      {"Pfingstsonntag: ", y.whit_sunday},
      {"Pfingstmontag: ", y.whit_monday},
      {"Fronleichnam: ", y.corpus_christi},
      {"Maria Himmelfahrt: ", y.assumption},
      {"Erntedank: ", y.harvest_festival},
      {"Tag der dt. Einheit: ", y.german_unity},
      {"Allerheiligen: ", y.all_saints},
      {"Buß- und Bettag: ", y.repentance_day},
      {"1. Advent: ", y.advent[0]},
      {"2. Advent: ", y.advent[1]},
      {"3. Advent: ", y.advent[2]},
      {"4. Advent: ", y.advent[3]},
      {"Hl. Abend: ", y.christmas_eve},
      {"1. Weihnachtstfeiertag: ", y.christmas_day},
      {"2. Weihnachtstfeiertag: ", y.boxing_day},
      {"Sylvester: ", y.new_years_eve},
  };
  std::vector<std::string> out;
  for (const auto& [label, date] : lines) out.push_back(label + list_date_text(date, names));
  return out;
}

// Built from the same constants as holiday_year_supported, so text and check stay in step.
std::string list_years_text() {
  return "Berechnet werden die Jahre " + std::to_string(kFirstListYear) + " bis " +
         std::to_string(kLastListYear);
}

} // namespace dv
