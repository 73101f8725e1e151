#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/base/locale.hpp"
#include "core/base/text.hpp"

namespace dv {
namespace {

std::string temp_file(const std::string& bytes) {
  static int n = 0;
  const auto path = std::filesystem::temp_directory_path() /
                    ("dv_text_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

std::vector<std::string> lines_of(const std::string& bytes) {
  auto f = read_text_file(temp_file(bytes));
  EXPECT_TRUE(f);
  return f ? f->lines : std::vector<std::string>{};
}

TEST(LineReader, AllLineEndsAndUnterminatedLastLine) {
  using V = std::vector<std::string>;
  EXPECT_EQ(lines_of("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(lines_of("a\r\n\r\nb\r\n"), (V{"a", "", "b"}));
  EXPECT_EQ(lines_of("\r\r\n"), (V{"", ""}));
  EXPECT_EQ(lines_of(""), V{});
}

TEST(LineReader, LinesLongerThanTheBufferAndCrAtBufferEdge) {
  const std::string big(200000, 'x');
  EXPECT_EQ(lines_of(big + "\r\nend"), (std::vector<std::string>{big, "end"}));
  // The CR lands exactly on the end of the first 64 KiB block.
  const std::string edge(65535, 'y');
  EXPECT_EQ(lines_of(edge + "\r\nz"), (std::vector<std::string>{edge, "z"}));
}

TEST(LineReader, DecodesUtf8ElseWindows1252) {
  auto utf8 = read_text_file(temp_file("M\xC3\xA4rz\r\n"));
  ASSERT_TRUE(utf8);
  EXPECT_EQ(utf8->encoding, Encoding::Utf8);
  EXPECT_EQ(utf8->lines[0], "März");
  auto ansi = read_text_file(temp_file("M\xE4rz \x80\r\n"));
  ASSERT_TRUE(ansi);
  EXPECT_EQ(ansi->encoding, Encoding::Cp1252);
  EXPECT_EQ(ansi->lines[0], "März €");
  EXPECT_FALSE(read_text_file("/nonexistent/dir/file"));
}

TEST(Text, RoundTripsWindows1252AndCase) {
  EXPECT_EQ(utf8_to_cp1252("Grüße €"), "Gr\xFC\xDF"
                                       "e \x80");
  EXPECT_EQ(cp1252_to_utf8(utf8_to_cp1252("Grüße €")), "Grüße €");
  EXPECT_EQ(utf8_to_cp1252("日"), "?");
  EXPECT_EQ(to_lower("ÄÖÜ Geburtstage"), "äöü geburtstage");
  EXPECT_EQ(to_upper("äöü"), "ÄÖÜ");
  EXPECT_EQ(trim_blanks("  a b  "), "a b");
  EXPECT_EQ(lf_line_ends("a\r\nb\rc\nd\r\n"), "a\nb\nc\nd\n");
  EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80")); // surrogate
  EXPECT_FALSE(is_valid_utf8("\xC3"));
}

TEST(Locale, GermanNamesAndShortDate) {
  const auto& de = german_names();
  const Date d = make_date(2001, 3, 5);
  EXPECT_EQ(de.weekday_name(d), "Montag");
  EXPECT_EQ(de.weekday_abbr(d), "Mo");
  EXPECT_EQ(de.month_name(3), "März");
  EXPECT_EQ(de.month_abbr(3), "Mrz");
  EXPECT_EQ(de.short_date(d), "05.03.2001");
  EXPECT_EQ(english_names().month_name(3), "March");
}

} // namespace
} // namespace dv
