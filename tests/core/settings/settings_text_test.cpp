/*
 * Checks SettingsText, which holds registry-like keys and values as an INI-style text. Reads look
 * up a key and a name in that text, while writes edit single lines of it, so what a person wrote
 * by hand survives. The tests compare bytes() with the expected text, or parse it again and
 * compare the values.
 */
#include "core/settings/settings_text.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace dv {
namespace {

const std::string kKey = "Software\\Vivozederuzi";

TEST(SettingsText, ChangesKeepEveryOtherLineByteForByte) {
  const std::string hand = "; von Hand\r\n"
                           "# Mein Ort:\r\n"
                           "[Software\\Vivozederuzi]\r\n"
                           "Intervall = 45\r\n"
                           "location=\"K\xF6ln\"\r\n" // Windows-1252, no UTF-8
                           "so nicht\r\n"
                           "\r\n"
                           "[Anderes]\r\n"
                           "Intervall=1";
  // A replaced value keeps the spelling and line end found in the file but loses the blanks around
  // "=". New lines end in \n alone, even among \r\n lines, and a last line without an end gets one
  // first. A new key also gets a blank line before it.
  struct Case {
    const char* what;
    std::function<void(SettingsText&)> change;
    std::string after;
  } cases[] = {
      {"nothing", [](SettingsText&) {}, hand},
      {"a value replaced in its line, name as spelled there",
       [](SettingsText& t) { t.set(kKey, "INTERVALL", int32_t{30}); },
       "; von Hand\r\n# Mein Ort:\r\n[Software\\Vivozederuzi]\r\nIntervall=30\r\nlocation=\"K\xF6ln\"\r\n"
       "so nicht\r\n\r\n[Anderes]\r\nIntervall=1"},
      {"a new value after the key's last one",
       [](SettingsText& t) { t.set("software/vivozederuzi", "Date", std::string("04.01.2027")); },
       "; von Hand\r\n# Mein Ort:\r\n[Software\\Vivozederuzi]\r\nIntervall = 45\r\nlocation=\"K\xF6ln\"\r\n"
       "Date=\"04.01.2027\"\nso nicht\r\n\r\n[Anderes]\r\nIntervall=1"},
      {"a value removed", [](SettingsText& t) { EXPECT_TRUE(t.remove(kKey, "location")); },
       "; von Hand\r\n# Mein Ort:\r\n[Software\\Vivozederuzi]\r\nIntervall = 45\r\n"
       "so nicht\r\n\r\n[Anderes]\r\nIntervall=1"},
      {"a value in the last key, whose line has no end",
       [](SettingsText& t) { t.set("Anderes", "Neu", std::string("a\"b\\c\nd")); },
       hand + "\nNeu=\"a\\\"b\\\\c\\nd\"\n"},
      {"a new key at the end", [](SettingsText& t) { EXPECT_TRUE(t.create_key("Software\\Neu", "Neu")); },
       hand + "\n\n[Software\\Neu]\n@class=\"Neu\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SettingsText text(hand);
    c.change(text);
    EXPECT_EQ(text.bytes(), c.after);
  }
}

TEST(SettingsText, ValuesReadAsTheyWereWritten) {
  SettingsText text("[Software\\Vivozederuzi]\n"
                    "Zahl=60\n"
                    "Minus = -1\n"
                    "Plus=+5\n"
                    "Text=\"21\"\n"
                    "Blank=\" 2\"\n"
                    "Gross=99999999999\n"
                    "Datum=15.03.2024\n"
                    "Roh=K\xF6ln\n"
                    "Zweimal=1\n"
                    "zweimal=2\n"
                    "[Software\\Vivozederuzi\\Unter]\n"
                    "Zahl=7\n");
  // Unquoted digits become an int32; quoted ones stay text, as "21" does. 99999999999 does not fit
  // an int32 and so comes back as text. Of two lines whose names differ only in case the last one
  // wins, here 2.
  const struct {
    const char* name;
    std::optional<RegistryValue> value;
  } cases[] = {
      {"Zahl", int32_t{60}},
      {"zahl", int32_t{60}},
      {"Minus", int32_t{-1}},
      {"Plus", int32_t{5}},
      {"Text", std::string("21")},
      {"Blank", std::string(" 2")},
      {"Gross", std::string("99999999999")},
      {"Datum", std::string("15.03.2024")},
      {"Roh", std::string("K\xF6ln")},
      {"Zweimal", int32_t{2}},
      {"Fehlt", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text.value(kKey, c.name), c.value);
  }
  EXPECT_EQ(text.value(kKey + "\\Unter", "Zahl"), RegistryValue{int32_t{7}});
  // A UTF-8 byte order mark must not hide the first key, and it stays in front after a write.
  SettingsText marked("\xEF\xBB\xBF[Software\\Vivozederuzi]\nZahl=3\n");
  EXPECT_EQ(marked.value(kKey, "Zahl"), RegistryValue{int32_t{3}});
  marked.set(kKey, "Zahl", int32_t{4});
  EXPECT_EQ(marked.bytes(), "\xEF\xBB\xBF[Software\\Vivozederuzi]\nZahl=4\n");
  EXPECT_TRUE(text.has_key("SOFTWARE\\VIVOZEDERUZI"));
  EXPECT_FALSE(text.has_key("Software"));
  EXPECT_FALSE(text.create_key(kKey, "x"));
  EXPECT_FALSE(text.remove(kKey, "Fehlt"));
  // One call removes both lines; if it took only the last, the 1 of the first would show up again.
  EXPECT_TRUE(text.remove(kKey, "ZWEIMAL"));
  EXPECT_EQ(text.value(kKey, "Zweimal"), std::nullopt);
}

TEST(SettingsText, WrittenValuesReadBack) {
  SettingsText text;
  EXPECT_TRUE(text.create_key(kKey, "Vivozederuzi"));
  // The smallest int32 is written as a difference because 2147483648 itself is no int. The long
  // text gets its length because the zero byte would otherwise end it. "42" must come back as
  // text, not as a number.
  const RegistryValue values[] = {int32_t{0}, int32_t{-2147483647 - 1}, std::string(""),
                                  std::string("Großenhain \"Süd\" C:\\x\nzwei\r\0drei", 31),
                                  std::string("42")};
  for (const RegistryValue& v : values) {
    text.set(kKey, "Wert", v);
    EXPECT_EQ(SettingsText(text.bytes()).value(kKey, "Wert"), v);
  }
  EXPECT_EQ(SettingsText(text.bytes()).value(kKey, "@class"), RegistryValue{std::string("Vivozederuzi")});
}

TEST(SettingsText, NamesALineCanHold) {
  // A name with "=" or a line break, or one starting with "[", ";" or "#", would be read back as
  // something else; "@class" is taken by the key's class.
  for (const char* name : {"a/b", "a\\b", "a=b", "@class", " Left", "Left ", "", "[x", ";x", "#x", "a\nb"})
    EXPECT_FALSE(is_storable_name(name)) << name;
  for (const char* name : {"Diff to GMT", "latitude-degree", "Größe"})
    EXPECT_TRUE(is_storable_name(name)) << name;
}

} // namespace
} // namespace dv
