#include <gtest/gtest.h>

#include "core/strings/catalogue.hpp"
#include "core/strings/string_table.hpp"

namespace dv {
namespace {

TEST(Catalogue, GermanIsTheSourceAndEnglishIsLookedUp) {
  EXPECT_EQ(text_in(Language::German, "Anzeigen"), "Anzeigen");
  EXPECT_EQ(text_in(Language::English, "Anzeigen"), "Show");
  // A text without an entry stays as written.
  EXPECT_EQ(text_in(Language::English, "Gibt es nicht"), "Gibt es nicht");
  EXPECT_EQ(text_in(Language::German, "%1 neu, %2 geändert, %3 entfernt", {"1", "2", "3"}),
            "1 neu, 2 geändert, 3 entfernt");
  EXPECT_EQ(text_in(Language::English, "%1 neu, %2 geändert, %3 entfernt", {"1", "2", "3"}),
            "1 new, 2 changed, 3 removed");
  // Only the placeholders are replaced, not what they bring in.
  EXPECT_EQ(text_in(Language::English, "Fehler des Kalenderservers: %1", {"100%2"}),
            "Calendar server error: 100%2");
}

TEST(Catalogue, TheNumberedStringsComeFromTheCatalogue) {
  for (int n = 1; n <= kLastStringNumber; ++n) {
    const std::string german = string_text(n);
    EXPECT_EQ(string_text(n, Language::English), text_in(Language::English, german)) << n;
    EXPECT_EQ(string_text(n, Language::German), german) << n;
  }
}

TEST(Catalogue, EveryEntryIsTranslatedAndNoneIsEmpty) {
  for (const auto& [german, english] : english_catalogue()) {
    EXPECT_FALSE(german.empty());
    EXPECT_FALSE(english.empty()) << german;
  }
}

} // namespace
} // namespace dv
