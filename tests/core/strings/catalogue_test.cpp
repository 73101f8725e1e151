/*
 * Checks how German texts reach their English form in three ways: source texts and templates
 * through text_in, numbered strings through string_text, and messages with their parts already
 * filled in through translated_message. The German wording itself is the lookup key, so asking for
 * German has to give the input back. The numbered strings are compared with text_in rather than
 * with literals, which ties both paths to the same result.
 */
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
  // The lookup uses the template with its placeholders still in it, so the arguments play no part
  // in finding the entry.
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

namespace dv {
namespace {

TEST(Catalogue, FinishedMessagesAreTranslatedWithTheirChangingParts) {
  // These texts arrive with their parts filled in, so the fixed wording has to be recognised
  // around them: in the record case 7 and a.dvx are carried over into "There is no record 7 in
  // a.dvx".
  const std::pair<const char*, const char*> cases[] = {
      {"Falsches Datum", "Wrong date"},
      {"Datei nicht gefunden: /home/anna/termine.dvx", "File not found: /home/anna/termine.dvx"},
      {"Datensatz 7 gibt es nicht in a.dvx", "There is no record 7 in a.dvx"},
      // A part that is a text of its own is translated too.
      {"geb_text.dat nicht gefunden!\r\nGeburtstage eingeben und importieren deaktiviert!",
       "geb_text.dat not found!\r\nAdding and importing birthdays switched off!"},
      {"3 Geburtstage importiert, 1 schon vorhanden, 1 Karte ohne Datum",
       "3 birthdays imported, 1 already there, 1 card without a date"},
      {"Ein Text ohne Eintrag", "Ein Text ohne Eintrag"},
      {"", ""},
  };
  for (const auto& [german, english] : cases) {
    EXPECT_EQ(translated_message(Language::English, german), english) << german;
    EXPECT_EQ(translated_message(Language::German, german), german);
  }
}

} // namespace
} // namespace dv
