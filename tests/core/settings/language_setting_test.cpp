/*
 * Checks how the language is settled: desktop_language reads it from four locale variables, and
 * language_setting puts a value stored in the registry before the language it is handed. The first
 * test is a plain table; the second takes one registry through fallback, write and read-back, so
 * its steps must stay in this order.
 */
#include <gtest/gtest.h>

#include "core/settings/language_setting.hpp"

namespace dv {
namespace {

TEST(LanguageSetting, TheDesktopsFirstSetLocaleDecides) {
  struct Case {
    const char* what;
    std::vector<std::string> variables; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    Language language;
  } cases[] = {
      {"British English", {"", "", "", "en_GB.UTF-8"}, Language::English},
      {"American English", {"", "", "", "en_US.UTF-8"}, Language::English},
      {"plain en", {"", "", "", "en"}, Language::English},
      {"German", {"", "", "", "de_DE.UTF-8"}, Language::German},
      {"French is not English", {"", "", "", "fr_FR.UTF-8"}, Language::German},
      {"the C locale", {"", "", "", "C"}, Language::German},
      {"nothing set", {"", "", "", ""}, Language::German},
      {"LANGUAGE wins, its first entry", {"en_GB:de", "", "", "de_DE.UTF-8"}, Language::English},
      {"LANGUAGE naming German first", {"de:en", "", "", "en_US.UTF-8"}, Language::German},
      {"LC_ALL over LANG", {"", "en_AU.UTF-8", "", "de_DE.UTF-8"}, Language::English},
      {"LC_MESSAGES over LANG", {"", "", "de_AT.UTF-8", "en_US.UTF-8"}, Language::German},
      {"a name only starting with en", {"", "", "", "eno_XX"}, Language::German},
  };
  // Only the first variable that is not empty counts. With LANGUAGE "en_GB:de" the entry before
  // the colon gives English and LANG is not asked; "eno_XX" shows that the whole language code
  // must be en, not just its first letters.
  for (const Case& c : cases) EXPECT_EQ(desktop_language(c.variables), c.language) << c.what;
}

TEST(LanguageSetting, TheWrittenChoiceWinsOverTheDesktop) {
  MemoryRegistry registry;
  registry.registry_create_key(kProgramKey, kProgramKeyClass);
  // Nothing is stored yet, so the argument comes back.
  EXPECT_EQ(language_setting(registry, Language::English), Language::English);
  EXPECT_EQ(language_setting(registry, Language::German), Language::German);
  write_language_setting(registry, Language::German);
  EXPECT_EQ(read_text_value(registry, "Language"), "de");
  EXPECT_EQ(language_setting(registry, Language::English), Language::German);
  write_language_setting(registry, Language::English);
  EXPECT_EQ(read_text_value(registry, "Language"), "en");
  EXPECT_EQ(language_setting(registry, Language::German), Language::English);
}

} // namespace
} // namespace dv
