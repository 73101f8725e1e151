/*
 * Checks how the texts typed into the options become settings, and how a height goes back to text.
 * interval_minutes and height_text are tested alone; take_option_fields then moves a whole
 * OptionFields into Settings, returning nullopt on success or the message for the refused field.
 * The tests for it start from the same valid place and alter single fields, so a failure points at
 * the altered field.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/settings/option_fields.hpp"

namespace dv {
namespace {

// The number is cut to its integer part before the test for positive, so "0.9" becomes 0 and then
// 60, while "2.9" gives 2. Text after the number is ignored, "&H10" is read as hexadecimal, and a
// number too large for 32 bits stops at the largest int32_t instead of wrapping to a negative
// interval.
TEST(IntervalMinutes, IntegerPartOfTheLeadingNumberAndSixtyForNothingPositive) {
  const std::pair<const char*, int32_t> cases[] = {
      {"", 60},
      {"0", 60},
      {"-5", 60},
      {"-0.5", 60},
      {"abc", 60},
      {"0.9", 60},
      {"45", 45},
      {"2.9", 2},
      {" 30 Minuten", 30},
      {"&H10", 16},
      {"99999999999", std::numeric_limits<int32_t>::max()},
  };
  for (const auto& [text, minutes] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(interval_minutes(text), minutes);
  }
}

// A number that is not negative gets a blank where the minus sign would stand. Texts go through
// the same number reading: "12 m" yields " 12", and an empty text counts as 0.
TEST(HeightText, NumbersWithABlankBeforeTheNotNegative) {
  const std::pair<PlaceField, const char*> cases[] = {
      {494.0, " 494"},
      {0.0, " 0"},
      {-2.0, "-2"},
      {7.5, " 7.5"},
      {std::string(" 12"), " 12"},
      {std::string("12 m"), " 12"},
      {std::string(""), " 0"},
  };
  for (const auto& [height, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(height_text(height), text);
  }
}

// A complete set of fields that take_option_fields accepts. The minute " 5 " and the second "+30"
// are deliberate: outer blanks and a plus sign are allowed in a coordinate, and they must arrive
// as 5 and 30. The interval "0" must arrive as 60.
OptionFields bremen() {
  OptionFields f;
  f.data_file = "/home/ute/termine.dvx";
  f.editor = "/usr/bin/kate";
  f.text_file = "/home/ute/texte.dat";
  f.sound_file = "gong.wav";
  f.location = "Bremen";
  f.longitude_degree = "8";
  f.longitude_minute = "48";
  f.longitude_second = "0";
  f.longitude_direction = "O";
  f.latitude_degree = "53";
  f.latitude_minute = " 5 ";
  f.latitude_second = "+30";
  f.latitude_direction = "N";
  f.diff_to_gmt = "1";
  f.height = " 12";
  f.interval = "0";
  return f;
}

TEST(TakeOptionFields, EveryFieldGoesToItsSetting) {
  Settings s;
  EXPECT_EQ(take_option_fields(bremen(), s), std::nullopt);
  EXPECT_EQ(
      std::tie(s.DataFilename, s.EditorFilename, s.TextFilename, s.SoundFile, s.location),
      std::make_tuple("/home/ute/termine.dvx", "/usr/bin/kate", "/home/ute/texte.dat", "gong.wav", "Bremen"));
  EXPECT_EQ(std::tie(s.longitude_degree, s.longitude_minute, s.longitude_second, s.latitude_degree,
                     s.latitude_minute, s.latitude_second),
            std::make_tuple(8, 48, 0, 53, 5, 30));
  EXPECT_EQ(std::tie(s.longitude_direction, s.latitude_direction, s.diff_to_gmt),
            std::make_tuple("O", "N", "1"));
  EXPECT_EQ(s.NN, " 12"); // stored as typed, with its blank
  EXPECT_EQ(s.Intervall, 60);
}

TEST(TakeOptionFields, ACoordinateThatIsNoWholeNumberInRangeIsRefusedAndNothingChanges) {
  struct Case {
    const char* name;
    // A pointer to member lets each row name the one field it spoils, so a single loop covers them
    // all.
    std::string OptionFields::*field;
    const char* text;
    const char* message;
  };
  const char* const longitude_degrees = "Bitte bei Längengrad (Grad) eine ganze Zahl von 0 bis 180 eingeben.";
  const char* const latitude_degrees = "Bitte bei Breitengrad (Grad) eine ganze Zahl von 0 bis 90 eingeben.";
  const char* const longitude_minutes =
      "Bitte bei Längengrad (Minuten) eine ganze Zahl von 0 bis 59 eingeben.";
  const char* const latitude_seconds =
      "Bitte bei Breitengrad (Sekunden) eine ganze Zahl von 0 bis 59 eingeben.";
  const Case cases[] = {
      {"empty", &OptionFields::longitude_degree, "", longitude_degrees},
      {"blank", &OptionFields::longitude_degree, "  ", longitude_degrees},
      {"decimal", &OptionFields::longitude_degree, "7.5", longitude_degrees},
      {"text after digits", &OptionFields::longitude_degree, "7x", longitude_degrees},
      {"beyond 180", &OptionFields::longitude_degree, "181", longitude_degrees},
      {"beyond 32 bits", &OptionFields::longitude_degree, "99999999999", longitude_degrees},
      {"latitude beyond 90", &OptionFields::latitude_degree, "91", latitude_degrees},
      {"negative minutes", &OptionFields::longitude_minute, "-1", longitude_minutes},
      {"sixty minutes", &OptionFields::longitude_minute, "60", longitude_minutes},
      {"seconds as text", &OptionFields::latitude_second, "zehn", latitude_seconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionFields f = bremen();
    f.*c.field = c.text;
    Settings s;
    // These values differ from those in bremen(), so a setting written before the refusal would
    // show. The spoiled field may come late, as with the latitude seconds, and the location must
    // still be "Landshut"; all coordinates therefore have to be checked before the first setting
    // is stored.
    s.location = "Landshut";
    s.longitude_degree = 12;
    s.Intervall = 30;
    EXPECT_EQ(take_option_fields(f, s), c.message);
    // latitude_degree and DataFilename were not set above, so 0 and the empty text are their
    // untouched initial values.
    EXPECT_EQ(std::tie(s.location, s.longitude_degree, s.latitude_degree, s.Intervall, s.DataFilename),
              std::make_tuple("Landshut", 12, 0, 30, ""));
  }
}

// Both ends of a range are included: 180, 90 and 59 are taken here, where 181, 91 and 60 are
// refused above. Each field is checked by itself.
TEST(TakeOptionFields, TheEdgesOfEachRangeAreTaken) {
  OptionFields f = bremen();
  f.longitude_degree = "180";
  f.latitude_degree = "90";
  f.longitude_minute = "59";
  f.latitude_second = "0";
  Settings s;
  EXPECT_EQ(take_option_fields(f, s), std::nullopt);
  EXPECT_EQ(std::tie(s.longitude_degree, s.latitude_degree, s.longitude_minute, s.latitude_second),
            std::make_tuple(180, 90, 59, 0));
}

} // namespace
} // namespace dv
