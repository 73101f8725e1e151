/*
 * Checks the table of numbered interface texts, where German uses 1 to 83 and English the same
 * numbers plus 1000. A text can be asked for by its full number or by the German number with a
 * language, and both ways must agree. The later tests cover callers' uses of the table: the close
 * button's caption and dialog titles made from labels.
 */
#include <gtest/gtest.h>

#include "core/strings/string_table.hpp"

namespace dv {
namespace {

TEST(StringTable, TextsByNumberMisspellingsIncluded) {
  // The comparison is exact, down to ampersands, colons and odd spellings, so changing a text in
  // the table means changing it here too.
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
    EXPECT_FALSE(string_text(n, Language::English).empty()) << n;
    // For n = 1 the English number is 1001, and reading that without a language must give "&File",
    // the same as reading 1 in English.
    EXPECT_EQ(string_text(string_number(n, Language::English)), string_text(n, Language::English)) << n;
  }
  // 0 and 1000 lie just before the two blocks, 84 and 1084 just after them; such numbers give an
  // empty text.
  for (const int n : {-1, 0, 84, 1000, 1084, 2001}) EXPECT_EQ(string_text(n), "") << n;
}

TEST(StringTable, CloseButtonReadsStandByInStandByModeInBothLanguages) {
  struct Case {
    const char* name;
    bool standby;
    Language language;
    const char* caption;
  };
  const Case cases[] = {{"German, ending", false, Language::German, "Ende"},
                        {"English, ending", false, Language::English, "End"},
                        {"German, stand-by", true, Language::German, "Stand By"},
                        {"English, stand-by", true, Language::English, "Stand By"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mode picks the number and the language picks the text, so "Ende" becomes "End" while
    // "Stand By" reads the same in both.
    EXPECT_EQ(string_text(close_button_string(c.standby), c.language), c.caption);
  }
}

TEST(StringTable, AboutBoxNamesTheProject) {
  EXPECT_TRUE(string_text(79).starts_with("Dorvalen, geschrieben von "));
  EXPECT_TRUE(string_text(1079).starts_with("Dorvalen, written by "));
  EXPECT_NE(string_text(82).find("2026"), std::string::npos);
}

} // namespace
TEST(StringTable, LabelsAsDialogTitlesLoseTheirColon) {
  struct Case {
    int number;
    Language language;
    const char* title;
  } cases[] = {{56, Language::German, "Zu konvertierende Datei"},
               {57, Language::English, "Target File"},
               {69, Language::German, "Dorvalen-Datei"},
               {69, Language::English, "Dorvalen - File"},
               {71, Language::English, "Connected Files"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // Number 69 in English is stored as "Dorvalen - File:", and only the final colon goes; the
    // hyphen and its blanks stay.
    EXPECT_EQ(title_of_label(c.number, c.language), c.title);
  }
}

} // namespace dv
