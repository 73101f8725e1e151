/*
 * Pins the texts of the string table, which are looked up by number: German from 1, and the
 * English text of the same meaning at the number plus kEnglishOffset, as with 1 "&Datei" and 1001
 * "&File". Numbers outside the two blocks give an empty text. The helpers that pick the close
 * button's number and turn a label into a dialog title are checked against the same table.
 */
#include <gtest/gtest.h>

#include "core/strings/string_table.hpp"

namespace dv {
namespace {

// The odd spellings are expected on purpose, so correcting one in the table means changing it here
// as well.
TEST(StringTable, TextsByNumberMisspellingsIncluded) {
  const std::pair<int, const char*> cases[] = {
      {1, "&Datei"},
      {1001, "&File"},
      {4, "&Öffnen"},
      {14, "Ereignisse von ... bis ... anzeigen"},
      {1030, "Differenz to GMT (Time Zone)"},
      {32, "Sonneaufgang:"},
      {34, "Ende der Dämmernung:"},
      {1035, "Length of Day"},
      {45, "Ende"},
      {1052, "dec. Halfmonn"},
      {54, "Stand By"},
      {65, "Alle Dateien (*.*)|*.*|Dorvalen Dateien (*.dvx)|*.dvx|Text Dateien (*.txt)|*.txt"},
      {1065, "All Files (*.*)|*.*|Dorvalen Files (*.dvx)|*.dvx|Text Files (*.txt)|*.txt"},
      {1069, "Dorvalen - File:"},
      {76, "Datei vorhanden! - Überschreiben?"},
      {78, "Über Dorvalen"},
      {81, "Version"},
      {83, "Anregungen und Fehler bitte an"},
      {1083, "Send suggestions and errors to"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(string_text(number), text) << number;
}

TEST(StringTable, EveryNumberInBothLanguagesAndNothingElse) {
  for (int n = 1; n <= kLastStringNumber; ++n) {
    EXPECT_FALSE(string_text(n).empty()) << n;
    EXPECT_FALSE(string_text(n + kEnglishOffset).empty()) << n;
  }
  // 0 and 84 lie on either side of the German block, 1000 and 1084 on either side of the English
  // one.
  for (const int n : {-1, 0, 84, 1000, 1084, 2001}) EXPECT_EQ(string_text(n), "") << n;
}

TEST(StringTable, CloseButtonReadsStandByInStandByModeInBothLanguages) {
  struct Case {
    const char* name;
    bool standby;
    int offset;
    const char* caption;
  };
  const Case cases[] = {{"German, ending", false, kGermanOffset, "Ende"},
                        {"English, ending", false, kEnglishOffset, "End"},
                        {"German, stand-by", true, kGermanOffset, "Stand By"},
                        {"English, stand-by", true, kEnglishOffset, "Stand By"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // close_button_string gives a number, not a text, so the caption is compared after the lookup.
    // Stand-by reads alike in both languages.
    EXPECT_EQ(string_text(close_button_string(c.standby, c.offset)), c.caption);
  }
}

TEST(StringTable, AboutBoxNamesTheProject) {
  // Just the beginning is compared, so the rest of the line may change freely.
  EXPECT_TRUE(string_text(79).starts_with("Dorvalen, geschrieben von "));
  EXPECT_TRUE(string_text(1079).starts_with("Dorvalen, written by "));
  EXPECT_NE(string_text(82).find("2026"), std::string::npos);
}

} // namespace
TEST(StringTable, LabelsAsDialogTitlesLoseTheirColon) {
  struct Case {
    int number;
    const char* title;
  } cases[] = {{56, "Zu konvertierende Datei"},
               {1057, "Target File"},
               {69, "Dorvalen-Datei"},
               {1069, "Dorvalen - File"},
               {1071, "Connected Files"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // Number 1069, "Dorvalen - File:" in the table, becomes "Dorvalen - File"; the hyphen inside
    // stays.
    EXPECT_EQ(title_of_label(c.number), c.title);
  }
}

} // namespace dv
