#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <unistd.h>

#include "core/astro/places.hpp"
#include "core/settings/location.hpp"
#include "support/recording_prompts.hpp"
#include "support/scratch_folder.hpp"

namespace dv {
namespace {

// Compared letter for letter with the message shown, so the wording here has to stay as it is in
// the program.
const std::string kMessage = "Datei orte.dat nicht vorhanden oder Fehlerhaft";

// A fresh folder, with "orte.dat" holding `bytes` unless nothing is given.
std::string folder_with(const std::optional<std::string>& bytes) {
  // The counter gives each call in this process its own folder, so files of different cases cannot
  // mix.
  static int n = 0;
  const auto folder = test::scratch_folder() / ("places_" + std::to_string(n++));
  // Clears what an earlier run may have left; otherwise the missing-file case could find an old
  // "orte.dat".
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // No value means no file, while an empty string makes an empty file, and the two are tested
  // apart. Binary mode keeps "\r\n" as written on any platform. The temporary stream closes at the
  // end of the statement, so the data are on disk before the reader opens them.
  if (bytes) std::ofstream(folder / "orte.dat", std::ios::binary) << *bytes;
  return folder.string();
}

// Each place is one record of 11 fields ending in "\r\n". The names count from 1 like the table
// index, so places[3] must be "Ort 3".
std::string place_lines(int count) {
  std::string out;
  for (int i = 1; i <= count; ++i)
    out += "\"Ort " + std::to_string(i) + "\",10,0,0,\"O\",50,0,0,\"N\",1,100\r\n";
  return out;
}

TEST(Places, QuotedFieldsWithCommasNumbersAndTexts) {
  // The first number announces the places. Records are delimited by their field count, not by
  // lines: Dublin runs over a line break, and its last field follows a blank line and ends with
  // the file. The comma inside the quotes belongs to the name, and blanks or tabs before a field
  // are dropped.
  const std::string file = "3\r\n"
                           "\"Frankfurt, Main\", 8, 41, 0, \"O\", 50, 7, 0, \"N\", 1, 112\r\n"
                           "\tWien,16,22,0,O,48,12,0,N,\"1\",ca. 171\r\n"
                           "Dublin,6,16,7.5,\"W\",\r\n"
                           "53,21,-0,N,0,\r\n"
                           "\r\n"
                           "20";
  test::RecordingPrompts prompts;
  PlacesTable table;
  EXPECT_TRUE(read_places(table, folder_with(file), prompts));
  EXPECT_TRUE(prompts.messages.empty());
  // An ASSERT, because the entries read below mean nothing with another count.
  ASSERT_EQ(table.place_count, 3);

  const Place& frankfurt = table.places[1];
  EXPECT_EQ(frankfurt.name, "Frankfurt, Main");
  // PlaceField holds either a number or a text, and the comparison covers the kind as well: the
  // number 1 is not equal to the text "1".
  EXPECT_EQ(frankfurt.longitude_degrees, PlaceField(8.0));
  EXPECT_EQ(frankfurt.longitude_minutes, PlaceField(41.0));
  EXPECT_EQ(frankfurt.longitude_direction, "O");
  EXPECT_EQ(frankfurt.latitude_degrees, PlaceField(50.0));
  EXPECT_EQ(frankfurt.latitude_direction, "N");
  EXPECT_EQ(frankfurt.gmt_difference, PlaceField(1.0));
  EXPECT_EQ(frankfurt.height, PlaceField(112.0));

  const Place& wien = table.places[2];
  EXPECT_EQ(wien.name, "Wien");
  EXPECT_EQ(wien.longitude_direction, "O");
  EXPECT_EQ(wien.gmt_difference, PlaceField(std::string("1"))); // quoted stays text
  EXPECT_EQ(wien.height, PlaceField(std::string("ca. 171")));

  const Place& dublin = table.places[3];
  EXPECT_EQ(dublin.longitude_seconds, PlaceField(7.5));
  EXPECT_EQ(dublin.longitude_direction, "W");
  EXPECT_EQ(dublin.latitude_degrees, PlaceField(53.0));
  EXPECT_EQ(dublin.gmt_difference, PlaceField(0.0));
  EXPECT_EQ(dublin.height, PlaceField(20.0));
}

// In Windows-1252 the single byte FC is "ü". The name must come out in the encoding of the
// literals here. The escape ends before the "n", which is no hex digit.
TEST(Places, Windows1252File) {
  test::RecordingPrompts prompts;
  PlacesTable table;
  EXPECT_TRUE(
      read_places(table, folder_with("1\r\n\"M\xfcnchen\",11,35,0,\"O\",48,8,0,\"N\",1,519\r\n"), prompts));
  ASSERT_EQ(table.place_count, 1);
  EXPECT_EQ(table.places[1].name, "München");
}

// The third value is the number of places kept. An unusable count keeps none, even with good
// records after it. Otherwise complete records survive: "Kurz" has 10 of 11 fields and is dropped,
// leaving 1. With 101 announced, the first 100 are kept and the reading still reports a fault.
TEST(Places, FaultsShowTheMessageAndKeepThePlacesRead) {
  const std::tuple<const char*, std::optional<std::string>, int> cases[] = {
      {"missing file", std::nullopt, 0},
      {"empty file", "", 0},
      {"count is no number", "viele\r\n" + place_lines(2), 0},
      {"negative count", "-1\r\n" + place_lines(2), 0},
      {"count beyond 16 bits", "40000\r\n" + place_lines(2), 0},
      {"fewer places than announced", "5\r\n" + place_lines(3), 3},
      {"last place cut short", "2\r\n" + place_lines(1) + "\"Kurz\",1,2,3,\"O\",4,5,6,\"N\",1\r\n", 1},
      {"more than 100 announced and present", "101\r\n" + place_lines(101), 100},
      {"more than 100 announced, fewer present", "150\r\n" + place_lines(7), 7},
  };
  for (const auto& [what, file, count] : cases) {
    SCOPED_TRACE(what);
    test::RecordingPrompts prompts;
    PlacesTable table;
    EXPECT_FALSE(read_places(table, folder_with(file), prompts));
    // One message per reading, however much is wrong.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kMessage);
    EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
    EXPECT_EQ(table.place_count, count);
    // With no place read there is no last entry to compare; index 0 is not filled by the reader.
    if (count > 0) {
      EXPECT_EQ(table.places[count].name, "Ort " + std::to_string(count));
    }
  }
}

TEST(Places, ExactlyOneHundredAndZeroPlaces) {
  // 100 is the largest count accepted without a fault, and an announced 0 is a valid, empty list.
  for (const int count : {100, 0}) {
    test::RecordingPrompts prompts;
    PlacesTable table;
    table.place_count = 42; // a previous reading
    EXPECT_TRUE(
        read_places(table, folder_with(std::to_string(count) + "\r\n" + place_lines(count)), prompts));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(table.place_count, count);
  }
}

// Whole numbers are written without decimals. Text passes through field_text unchanged, and
// field_number takes its leading number, or 0 if there is none.
TEST(Places, FieldTextAndNumber) {
  EXPECT_EQ(field_text(12.0), "12");
  EXPECT_EQ(field_text(7.5), "7.5");
  EXPECT_EQ(field_text(-2.0), "-2");
  EXPECT_EQ(field_text(std::string("ca. 171")), "ca. 171");
  EXPECT_EQ(field_number(std::string("12abc")), 12);
  EXPECT_EQ(field_number(std::string("O")), 0);
  EXPECT_EQ(field_number(7.5), 7.5);
}

TEST(Places, EntryZeroIsTheLocationOfTheSettings) {
  Settings s;
  s.location = "Landshut";
  s.longitude_degree = 12;
  s.longitude_minute = 9;
  s.longitude_direction = "O";
  s.latitude_degree = 48;
  s.latitude_minute = 33;
  s.latitude_direction = "N";
  s.diff_to_gmt = "1";
  // The leading blank must survive, which shows that the height is carried over as text and not
  // converted.
  s.NN = " 393";
  const Place p = location_place(s);
  EXPECT_EQ(p.name, "Landshut");
  EXPECT_EQ(field_text(p.longitude_degrees), "12");
  EXPECT_EQ(field_text(p.longitude_minutes), "9");
  // The seconds were not set above, so this is the default of Settings.
  EXPECT_EQ(field_text(p.longitude_seconds), "0");
  EXPECT_EQ(p.longitude_direction, "O");
  EXPECT_EQ(field_text(p.latitude_minutes), "33");
  EXPECT_EQ(p.latitude_direction, "N");
  EXPECT_EQ(field_text(p.gmt_difference), "1");
  EXPECT_EQ(field_text(p.height), " 393");
}

TEST(Places, ShippedListReadsWithoutFault) {
  test::RecordingPrompts prompts;
  PlacesTable table;
  EXPECT_TRUE(read_places(table, DORVALEN_RESOURCE_DIR, prompts));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_GE(table.place_count, 80);

  std::set<std::string> names;
  for (int i = 1; i <= table.place_count; ++i) {
    const Place& p = table.places[i];
    SCOPED_TRACE(p.name);
    // insert reports false for a name already present, so this line finds duplicates.
    EXPECT_TRUE(names.insert(p.name).second);
    // A stray quote or letter in the list would turn a field into text, which the reader accepts
    // without a message.
    for (const PlaceField* f :
         {&p.longitude_degrees, &p.longitude_minutes, &p.longitude_seconds, &p.latitude_degrees,
          &p.latitude_minutes, &p.latitude_seconds, &p.gmt_difference, &p.height})
      EXPECT_TRUE(std::holds_alternative<double>(*f));
    EXPECT_TRUE(p.longitude_direction == "O" || p.longitude_direction == "W");
    EXPECT_EQ(p.latitude_direction, "N");
    // Wide bounds for the region covered; they catch swapped coordinates and typing errors, not
    // small deviations.
    EXPECT_LE(field_number(p.longitude_degrees), 30);
    EXPECT_LT(field_number(p.longitude_minutes), 60);
    EXPECT_GE(field_number(p.latitude_degrees), 35);
    EXPECT_LE(field_number(p.latitude_degrees), 61);
    EXPECT_LT(field_number(p.latitude_minutes), 60);
    const double zone = field_number(p.gmt_difference);
    EXPECT_TRUE(zone >= 0 && zone <= 2);
  }
  for (const char* capital :
       {"Berlin", "Bremen", "Dresden", "Düsseldorf", "Erfurt", "Hamburg", "Hannover", "Kiel", "Magdeburg",
        "Mainz", "München", "Potsdam", "Saarbrücken", "Schwerin", "Stuttgart", "Wiesbaden", "Wien", "Bern"})
    EXPECT_TRUE(names.contains(capital)) << capital;

  // The default location of the settings.
  const auto landshut = std::find_if(table.places.begin() + 1, table.places.begin() + table.place_count + 1,
                                     [](const Place& p) { return p.name == "Landshut"; });
  // The search covers entries 1 to place_count, so its end is one past the last place. Without
  // this check a missing entry would be dereferenced below.
  ASSERT_NE(landshut, table.places.begin() + table.place_count + 1);
  EXPECT_EQ(landshut->longitude_degrees, PlaceField(12.0));
  EXPECT_EQ(landshut->longitude_minutes, PlaceField(9.0));
  EXPECT_EQ(landshut->longitude_seconds, PlaceField(0.0));
  EXPECT_EQ(landshut->longitude_direction, "O");
  EXPECT_EQ(landshut->latitude_degrees, PlaceField(48.0));
  EXPECT_EQ(landshut->latitude_minutes, PlaceField(33.0));
  EXPECT_EQ(landshut->gmt_difference, PlaceField(1.0));
}

} // namespace
} // namespace dv
