/*
 * Tests the in-memory registry and the helpers that read and write values through it.
 * MemoryRegistry keeps each value as a number or a text under a key that must be created first;
 * the helpers convert between the two forms, so callers need not know which one was stored. Every
 * test builds its own registry, and nothing is shared between them.
 */
#include <gtest/gtest.h>

#include "core/base/number.hpp"
#include "core/settings/registry.hpp"

namespace dv {
namespace {

// The text is cut at the first NUL and trimmed afterwards, so " 21 \0 7" first becomes " 21 " and
// then "21". The s suffix matters: it keeps the length of the literal, where a plain const char*
// would end at the NUL before the function saw it.
TEST(Registry, TrimAtNul) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    const char* trimmed;
  };
  const Case cases[] = {
      {"abc\0def"s, "abc"}, {"  x y  "s, "x y"}, {"\0abc"s, ""}, {""s, ""}, {" 21 \0 7"s, "21"}};
  for (const auto& c : cases) EXPECT_EQ(trim_at_nul(c.text), c.trimmed) << c.text;
}

TEST(Registry, ValueTextOfNumbersAndTexts) {
  EXPECT_EQ(value_text(RegistryValue{int32_t{16777215}}), "16777215");
  EXPECT_EQ(value_text(RegistryValue{int32_t{-1}}), "-1");
  // The length 12 is given so that the NUL and the "x" behind it become part of the stored text.
  EXPECT_EQ(value_text(RegistryValue{std::string(" Landshut \0x", 12)}), "Landshut");
}

// Writing does not create a key by itself and reports false until the key exists. The second
// creation spells the key in other letter case and returns false because it meets the same key.
TEST(MemoryRegistry, KeysMustBeCreatedAndCreationReportsOnlyNewKeys) {
  MemoryRegistry r;
  EXPECT_FALSE(r.registry_write_value(kProgramKey, "Intervall", int32_t{5}));
  EXPECT_TRUE(r.registry_create_key(kProgramKey, kProgramKeyClass));
  EXPECT_FALSE(r.registry_create_key("SOFTWARE\\vivozederuzi", kProgramKeyClass));
  EXPECT_TRUE(r.registry_write_value(kProgramKey, "Intervall", int32_t{5}));
}

TEST(MemoryRegistry, NamesIgnoreCaseAndMissingValuesLeaveTheTarget) {
  MemoryRegistry r;
  r.registry_create_key(kProgramKey, kProgramKeyClass);
  r.registry_write_value(kProgramKey, "Intervall", int32_t{5});
  // This replaces the value above instead of adding a second one, and changes its form from number
  // to text.
  r.registry_write_value(kProgramKey, "INTERVALL", std::string("7"));

  RegistryValue v = int32_t{99};
  ASSERT_TRUE(r.registry_read_value("software\\VIVOZEDERUZI", "intervall", v));
  EXPECT_EQ(v, RegistryValue{std::string("7")});

  // The 99 serves as a marker: a failed read must leave the target untouched, whether the value or
  // the whole key is missing, so a caller can preset its default.
  v = int32_t{99};
  EXPECT_FALSE(r.registry_read_value(kProgramKey, "Standby", v));
  EXPECT_FALSE(r.registry_read_value("Software\\Other", "Intervall", v));
  EXPECT_EQ(v, RegistryValue{int32_t{99}});

  EXPECT_TRUE(r.registry_delete_value(kProgramKey, "intervall"));
  EXPECT_FALSE(r.registry_delete_value(kProgramKey, "Intervall"));
  EXPECT_FALSE(r.registry_read_value(kProgramKey, "Intervall", v));
}

// A stored text without a number reads as 0, but a missing value gives nullopt, so the two can be
// told apart. Text after the number is ignored, as in " 12abc", and 99999999999 throws because it
// exceeds 2147483647.
TEST(Registry, NumbersReadFromEitherStoredForm) {
  MemoryRegistry r;
  r.registry_create_key(kProgramKey, kProgramKeyClass);
  r.registry_write_value(kProgramKey, "A", int32_t{42});
  r.registry_write_value(kProgramKey, "B", std::string(" 12abc"));
  r.registry_write_value(kProgramKey, "C", std::string("abc"));
  r.registry_write_value(kProgramKey, "D", std::string("2.5"));
  r.registry_write_value(kProgramKey, "E", std::string("99999999999"));

  EXPECT_EQ(read_int32_value(r, "A"), 42);
  EXPECT_EQ(read_int32_value(r, "B"), 12);
  EXPECT_EQ(read_int32_value(r, "C"), 0);
  EXPECT_EQ(read_int32_value(r, "D"), 2);
  EXPECT_EQ(read_number_value(r, "D"), 2.5);
  EXPECT_EQ(read_text_value(r, "A"), "42");
  EXPECT_EQ(read_int32_value(r, "Missing"), std::nullopt);
  EXPECT_THROW(read_int32_value(r, "E"), NumberRangeError);
}

// A half goes to the even neighbour: 12.5 becomes 12, while 13.5 becomes 14. A fraction that must
// survive has to be written as text, which stores "12.5" unchanged.
TEST(Registry, NumbersAreWrittenAsWholeNumbersHalvesToEven) {
  MemoryRegistry r;
  r.registry_create_key(kProgramKey, kProgramKeyClass);
  write_number_value(r, "Even", 12.5);
  write_number_value(r, "Odd", 13.5);
  write_text_value(r, "Text", "12.5");
  RegistryValue v;
  r.registry_read_value(kProgramKey, "Even", v);
  EXPECT_EQ(v, RegistryValue{int32_t{12}});
  r.registry_read_value(kProgramKey, "Odd", v);
  EXPECT_EQ(v, RegistryValue{int32_t{14}});
  r.registry_read_value(kProgramKey, "Text", v);
  EXPECT_EQ(v, RegistryValue{std::string("12.5")});
}

} // namespace
} // namespace dv
