/*
 * Checks the table of interface languages and the ways a language is chosen from it. One test
 * fixes the shape of the table; the other sends each code through the direct lookup, the stored
 * setting and a desktop locale, expecting the same language each time.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/settings/language_setting.hpp"
#include "core/strings/languages.hpp"

namespace dv {
namespace {

TEST(Languages, GermanIsTheSourceAndEveryOtherHasACatalogue) {
  const auto rows = interface_languages();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().language, Language::German);
  EXPECT_EQ(rows.front().catalogue, nullptr);
  std::set<std::string_view> codes;
  for (const LanguageRow& row : rows) {
    EXPECT_TRUE(codes.insert(row.code).second) << row.code;
    // Addresses are compared, so rows must refer to the table itself and not to a copy, and a
    // language listed twice would fail at its second row.
    EXPECT_EQ(&language_row(row.language), &row) << row.code;
    if (row.language != Language::German) {
      // ASSERT leaves the test here, before the loop below would call a null function pointer.
      ASSERT_NE(row.catalogue, nullptr) << row.code;
      // The captions of the language choice are texts like any other.
      for (const LanguageRow& other : rows) EXPECT_TRUE(row.catalogue().contains(other.caption)) << row.code;
    }
  }
}

TEST(Languages, EachCodeNamesItsLanguageInTheSettingAndOnTheDesktop) {
  MemoryRegistry registry;
  registry.registry_create_key(kProgramKey, kProgramKeyClass);
  for (const LanguageRow& row : interface_languages()) {
    EXPECT_EQ(language_of_code(row.code), row.language) << row.code;
    write_language_setting(registry, row.language);
    EXPECT_EQ(read_text_value(registry, "Language"), std::string(row.code));
    EXPECT_EQ(language_setting(registry, Language::German), row.language) << row.code;
    // Only the last of the four strings is filled, and its region XX is made up, so the part
    // before the underscore has to decide.
    EXPECT_EQ(desktop_language({"", "", "", std::string(row.code) + "_XX.UTF-8"}), row.language) << row.code;
  }
  EXPECT_EQ(language_of_code("xx"), std::nullopt);
  EXPECT_EQ(language_of_code(""), std::nullopt);
  // A setting naming no language of the table is German.
  write_text_value(registry, "Language", "xx");
  EXPECT_EQ(language_setting(registry, Language::English), Language::German);
}

} // namespace
} // namespace dv
