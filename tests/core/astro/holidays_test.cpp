/*
 * Checks the holiday dates of a year, the name given to a single day, the year read from typed
 * text and the printed holiday list. Easter is tested twice, against literal dates and against a
 * second algorithm over the whole range of list years, because other feasts lie at fixed distances
 * from it. The remaining tests then use literal dates and texts, chosen where rules meet: two
 * feasts on one day, Advent on Christmas Eve, and the first and last list year.
 */
#include <gtest/gtest.h>

#include "core/astro/holidays.hpp"

namespace dv {
namespace {

// Easter by the Lilian epact (Clavius' tables as Knuth states them), independent of the computus
// under test.
Date easter_by_epact(int year) {
  // Worked for 2001: golden 7, century 21, solar 3, lunar 1, sunday 2488, epact 95 % 30 = 5,
  // full_moon 39, day 46, which is 15 April. The divisions must stay integer divisions, since the
  // method relies on their truncation.
  const int golden = year % 19 + 1;
  const int century = year / 100 + 1;
  const int solar = 3 * century / 4 - 12;
  const int lunar = (8 * century + 5) / 25 - 5;
  const int sunday = 5 * year / 4 - solar - 10;
  int epact = (11 * golden + 20 + lunar - solar) % 30;
  // Must come before full_moon is derived. In 1943 the epact 24 becomes 25, which puts the full
  // moon at 18 April and Easter at 25 April.
  if ((epact == 25 && golden > 11) || epact == 24) ++epact;
  int full_moon = 44 - epact;
  // Days count from 1 March, and the Easter full moon may not fall before the 21st; an earlier one
  // is replaced by the next, 30 days on.
  if (full_moon < 21) full_moon += 30;
  // Moves on by 1 to 7 days, never 0: in 2001 the full moon, 8 April, is a Sunday, and Easter is
  // the Sunday after it.
  const int day = full_moon + 7 - (sunday + full_moon) % 7;
  return day > 31 ? make_date(year, 4, day - 31) : make_date(year, 3, day);
}

TEST(Holidays, EasterSundayOfListedYears) {
  // Includes 23 March and 25 April, an early and a late Easter, twice each.
  const std::tuple<int, int, int> cases[] = {{1901, 4, 7},  {1913, 3, 23}, {1943, 4, 25}, {2000, 4, 23},
                                             {2001, 4, 15}, {2008, 3, 23}, {2038, 4, 25}, {2098, 4, 20}};
  for (const auto& [year, month, day] : cases)
    EXPECT_EQ(easter_sunday(year), make_date(year, month, day)) << year;
}

TEST(Holidays, EasterAgreesWithTheEpactComputusForEveryListYear) {
  // Both end years are included, and the ASSERT stops at the first year that disagrees instead of
  // reporting a long run of them.
  for (int year = kFirstListYear; year <= kLastListYear; ++year)
    ASSERT_EQ(easter_sunday(year), easter_by_epact(year)) << year;
}

// With Easter on 15 April, Ash Wednesday is 46 days before, Ascension 39 and Corpus Christi 60
// days after. Repentance day hangs on Advent instead: 11 days before the first Advent Sunday.
TEST(Holidays, SearchedDatesOf2001) {
  const YearDates y = compute_year_dates(2001);
  EXPECT_EQ(y.ash_wednesday, make_date(2001, 2, 28));
  EXPECT_EQ(y.ascension, make_date(2001, 5, 24));
  EXPECT_EQ(y.corpus_christi, make_date(2001, 6, 14));
  EXPECT_EQ(y.harvest_festival, make_date(2001, 10, 7));
  EXPECT_EQ(y.repentance_day, make_date(2001, 11, 21));
  EXPECT_EQ(y.advent, (std::array{make_date(2001, 12, 2), make_date(2001, 12, 9), make_date(2001, 12, 16),
                                  make_date(2001, 12, 23)}));
}

// 24 December 2000 is a Sunday and still counts as the fourth Advent, which gives the earliest
// Sunday of the other three as 3 December.
TEST(Holidays, FourthAdventOnChristmasEve) {
  const YearDates y = compute_year_dates(2000);
  EXPECT_EQ(y.advent[3], make_date(2000, 12, 24));
  EXPECT_EQ(y.advent[0], make_date(2000, 12, 3));
  EXPECT_EQ(y.repentance_day, make_date(2000, 11, 22));
}

// These names are separate from the labels of the list: "Heiliger Abend" here, "Hl. Abend" there.
// A day without a name gives an empty text.
TEST(Holidays, NameOfTheDayLastMatchWins) {
  const std::tuple<Date, const char*> cases[] = {
      {make_date(2000, 12, 24), "Heiliger Abend"},    // also the fourth Advent Sunday
      {make_date(2008, 5, 1), "Christi Himmelfahrt"}, // also May Day
      {make_date(2018, 2, 14), "Valentinstag"},       // also Ash Wednesday
      {make_date(2009, 12, 6), "Nikolaustag"},        // also the second Advent Sunday
      {make_date(2001, 1, 6), "Dreikönigstag"},
      {make_date(2001, 4, 22), "Weisser Sonntag"},
      {make_date(2001, 11, 21), "Buss und Bettag"},
      {make_date(2001, 12, 25), "1. Weihnachtsfeiertag"},
      {make_date(2001, 12, 31), "Sylvester"},
      {make_date(2001, 4, 12), ""}, // Maundy Thursday is listed only
      {make_date(2001, 10, 7), ""}, // so is the harvest festival
      {make_date(2001, 7, 10), ""},
  };
  for (const auto& [day, name] : cases) EXPECT_EQ(holiday_name_of(day), name) << format_ddmmyyyy(day);
}

TEST(Holidays, YearOfTheYearBox) {
  // The leading whole number counts and the rest is dropped, so "1e12" is 1, not a power of ten.
  // No number, or one too large for an int, gives 0. A negative year passes through.
  const std::pair<const char*, int> cases[] = {
      {"2001", 2001}, {"2001abc", 2001}, {" 1999.9", 1999}, {"", 0},
      {"abc", 0},     {"-5", -5},        {"1e12", 1},       {"99999999999", 0},
  };
  for (const auto& [text, year] : cases) EXPECT_EQ(list_year_of_text(text), year) << text;
}

TEST(Holidays, ListOf2001) {
  const std::vector<std::string> expected = {
      "Neujahr: Montag, 1. Januar",
      "Hl. 3 Könige: Samstag, 6. Januar",
      "Valentinstag: Mittwoch, 14. Februar",
      "Aschermittwoch: Mittwoch, 28. Februar",
      "Palmsonntag: Sonntag, 8. April",
      "Gründonnerstag: Donnerstag, 12. April",
      "Karfreitag: Freitag, 13. April",
      "Ostersonntag: Sonntag, 15. April",
      "Ostermontag: Montag, 16. April",
      "Weißer Sonntag: Sonntag, 22. April",
      "Maifeiertag: Dienstag, 1. Mai",
      "Christi Himmelfahrt: Donnerstag, 24. Mai",
      "Pfingstsonntag: Sonntag, 3. Juni",
      "Pfingstmontag: Montag, 4. Juni",
      "Fronleichnam: Donnerstag, 14. Juni",
      "Maria Himmelfahrt: Mittwoch, 15. August",
      "Erntedank: Sonntag, 7. Oktober",
      "Tag der dt. Einheit: Mittwoch, 3. Oktober",
      "Allerheiligen: Donnerstag, 1. November",
      "Buß- und Bettag: Mittwoch, 21. November",
      "1. Advent: Sonntag, 2. Dezember",
      "2. Advent: Sonntag, 9. Dezember",
      "3. Advent: Sonntag, 16. Dezember",
      "4. Advent: Sonntag, 23. Dezember",
      "Hl. Abend: Montag, 24. Dezember",
      "1. Weihnachtstfeiertag: Dienstag, 25. Dezember",
      "2. Weihnachtstfeiertag: Mittwoch, 26. Dezember",
      "Sylvester: Montag, 31. Dezember",
  };
  EXPECT_EQ(holiday_list(2001, german_names()), expected);
  // The names passed in change the weekday, while the label stays German.
  EXPECT_EQ(holiday_list(2001, english_names())[7], "Ostersonntag: Sunday, 15. April");
}

TEST(Holidays, ListOnlyFrom1901To2098) {
  EXPECT_TRUE(holiday_list(1900, german_names()).empty());
  EXPECT_TRUE(holiday_list(2099, german_names()).empty());
  // 28 is also the number of lines expected for 2001.
  EXPECT_EQ(holiday_list(1901, german_names()).size(), 28u);
  EXPECT_EQ(holiday_list(2098, german_names()).size(), 28u);
}

} // namespace
} // namespace dv
