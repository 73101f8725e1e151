#include "core/astro/astronomy_calculation.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "core/astro/astronomy.hpp"

namespace dv {
namespace {

// 10° E, 50° N, GMT + 1, 21 March 2001, 12:00: the boxes as the dialog fills them.
AstronomyInput input() {
  AstronomyInput in;
  in.longitude_degree = "10";
  in.longitude_minute = "0";
  in.longitude_second = "0";
  // "O" means east here, as in the German "Ost".
  in.longitude_direction = "O";
  in.latitude_degree = "50";
  in.latitude_minute = "0";
  in.latitude_second = "0";
  in.latitude_direction = "N";
  in.gmt_difference = "1";
  in.date = "21.03.2001";
  in.hour = "12";
  in.minute = "00";
  return in;
}

TEST(AstronomyCalculation, ResultsAsTheDialogShowsThem) {
  const AstronomyResult r = calculate_astronomy(input(), german_names(), 2001, Language::German);
  ASSERT_EQ(r.outcome, AstronomyOutcome::Computed);
  EXPECT_EQ(r.sunrise, "06:20");
  EXPECT_EQ(r.sunset, "18:33");
  EXPECT_EQ(r.day_length, "12:13");
  EXPECT_LT(r.dawn, r.sunrise);
  EXPECT_GT(r.dusk, r.sunset);
  const MoonView moon = moon_at(make_datetime(make_date(2001, 3, 21), 12, 0), 1, false);
  char age[16];
  std::snprintf(age, sizeof age, "%.2f", moon.phase.age);
  EXPECT_EQ(r.moon_age, age);
  EXPECT_EQ(r.phase, phase_name(moon.phase.phase, Language::German));
  EXPECT_EQ(r.picture, moon.picture);
  EXPECT_EQ(calculate_astronomy(input(), german_names(), 2001, Language::English).phase,
            phase_name(moon.phase.phase, Language::English));
}

TEST(AstronomyCalculation, RefusedInputsInTheDialogsOrder) {
  struct Case {
    std::string name;
    std::function<void(AstronomyInput&)> change;
    AstronomyOutcome outcome;
  };
  const std::vector<Case> cases = {
      {"hour 24", [](AstronomyInput& in) { in.hour = "24"; }, AstronomyOutcome::WrongHours},
      {"hour -1", [](AstronomyInput& in) { in.hour = "-1"; }, AstronomyOutcome::WrongHours},
      {"minute 60", [](AstronomyInput& in) { in.minute = "60"; }, AstronomyOutcome::WrongMinutes},
      {"31 February", [](AstronomyInput& in) { in.date = "31.02.2001"; }, AstronomyOutcome::WrongDate},
      {"a number is no date", [](AstronomyInput& in) { in.date = "3"; }, AstronomyOutcome::WrongDate},
      {"date before hour", [](AstronomyInput& in) { in.date = "x", in.hour = "99"; },
       AstronomyOutcome::WrongDate},
      {"longitude 190 before the date",
       [](AstronomyInput& in) { in.longitude_degree = "190", in.date = "x"; },
       AstronomyOutcome::WrongLongitude},
      {"latitude abc before the date", [](AstronomyInput& in) { in.latitude_degree = "abc", in.date = "x"; },
       AstronomyOutcome::WrongLatitude},
      {"latitude 80 N in December: no sunrise",
       [](AstronomyInput& in) { in.latitude_degree = "80", in.date = "21.12.2001"; },
       AstronomyOutcome::NoSunTimes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AstronomyInput in = input();
    c.change(in);
    const AstronomyResult r = calculate_astronomy(in, german_names(), 2001, Language::German);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.message.empty(), c.outcome == AstronomyOutcome::NoSunTimes);
    // Nothing of an earlier result can survive a refusal.
    EXPECT_EQ(r.sunrise + r.sunset + r.dawn + r.dusk + r.day_length + r.moon_age + r.phase, "");
    EXPECT_EQ(r.picture, 0);
  }
  EXPECT_EQ(astronomy_message(AstronomyOutcome::WrongDate), "Falsches Datum");
  EXPECT_EQ(astronomy_message(AstronomyOutcome::WrongHours), "Falsche Stunden");
  EXPECT_EQ(astronomy_message(AstronomyOutcome::WrongMinutes), "Falsche Minuten");
  EXPECT_EQ(astronomy_message(AstronomyOutcome::NoSunTimes), "");
}

TEST(AstronomyCalculation, CoordinateRefusalsNameTheBoxAndWhatIsWrong) {
  struct Case {
    std::string name;
    std::function<void(AstronomyInput&)> change;
    AstronomyOutcome outcome;
    AstronomyBox box;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"longitude 190", [](AstronomyInput& in) { in.longitude_degree = "190"; },
       AstronomyOutcome::WrongLongitude, AstronomyBox::LongitudeDegree,
       "Falscher Längengrad: nur 0° bis 180°"},
      {"longitude 180 and 1 minute",
       [](AstronomyInput& in) { in.longitude_degree = "180", in.longitude_minute = "1"; },
       AstronomyOutcome::WrongLongitude, AstronomyBox::LongitudeDegree,
       "Falscher Längengrad: nur 0° bis 180°"},
      {"negative longitude", [](AstronomyInput& in) { in.longitude_degree = "-1"; },
       AstronomyOutcome::WrongLongitude, AstronomyBox::LongitudeDegree,
       "Falscher Längengrad: nur 0° bis 180°"},
      {"latitude 91", [](AstronomyInput& in) { in.latitude_degree = "91"; }, AstronomyOutcome::WrongLatitude,
       AstronomyBox::LatitudeDegree, "Falscher Breitengrad: nur 0° bis 90°"},
      {"abc as longitude degrees", [](AstronomyInput& in) { in.longitude_degree = "abc"; },
       AstronomyOutcome::WrongLongitude, AstronomyBox::LongitudeDegree,
       "Falscher Längengrad: abc ist keine Zahl"},
      {"a number followed by letters", [](AstronomyInput& in) { in.longitude_second = "5x"; },
       AstronomyOutcome::WrongLongitude, AstronomyBox::LongitudeSecond,
       "Falscher Längengrad: 5x ist keine Zahl"},
      {"abc as latitude minutes", [](AstronomyInput& in) { in.latitude_minute = "abc"; },
       AstronomyOutcome::WrongLatitude, AstronomyBox::LatitudeMinute,
       "Falscher Breitengrad: abc ist keine Zahl"},
      {"the longitude before the latitude",
       [](AstronomyInput& in) { in.latitude_degree = "x", in.longitude_minute = "y"; },
       AstronomyOutcome::WrongLongitude, AstronomyBox::LongitudeMinute,
       "Falscher Längengrad: y ist keine Zahl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AstronomyInput in = input();
    c.change(in);
    const auto refusal = check_coordinates(in);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->outcome, c.outcome);
    EXPECT_EQ(refusal->box, c.box);
    EXPECT_EQ(refusal->message, c.message);
    const AstronomyResult r = calculate_astronomy(in, german_names(), 2001, Language::German);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.refused_box, c.box);
  }
}

// Covers only check_coordinates; no sun times are calculated for these places.
TEST(AstronomyCalculation, CoordinatesAcceptedAsTyped) {
  // Empty seconds are allowed, blanks around a number are ignored, and the limits count as valid:
  // exactly 180 degrees passes because input() leaves minutes and seconds at 0.
  const std::vector<std::pair<std::string, std::function<void(AstronomyInput&)>>> cases = {
      {"the example place", [](AstronomyInput&) {}},
      {"empty seconds", [](AstronomyInput& in) { in.longitude_second = "", in.latitude_second = ""; }},
      {"blanks and a decimal point", [](AstronomyInput& in) { in.longitude_degree = " 10.5 "; }},
      {"the edges", [](AstronomyInput& in) { in.longitude_degree = "180", in.latitude_degree = "0"; }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    AstronomyInput in = input();
    change(in);
    EXPECT_FALSE(check_coordinates(in).has_value());
  }
}

TEST(AstronomyCalculation, DaylightSavingShiftsTheSunByAnHour) {
  AstronomyInput summer = input();
  summer.daylight_saving = true;
  EXPECT_EQ(calculate_astronomy(summer, german_names(), 2001, Language::German).sunrise, "07:20");
  AstronomyInput typed = input();
  typed.date = "21.3."; // the year of the reference date
  typed.hour = "12 Uhr";
  EXPECT_EQ(calculate_astronomy(typed, german_names(), 2001, Language::German).sunrise, "06:20");
}

} // namespace
} // namespace dv
