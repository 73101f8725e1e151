/*
 * Checks reading text files line by line, the Windows-1252 and UTF-8 conversions, and the built-in
 * locale names. The helpers write raw bytes to a scratch file and read them back through
 * read_text_file or a LineReader. With EncodingCheck::AsRead the reader may find late that the
 * bytes are not UTF-8; next then returns false, started_over returns true, and the caller has to
 * drop its lines and read again from the first one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/base/locale.hpp"
#include "core/base/text.hpp"
#include "support/scratch_folder.hpp"

namespace dv {
namespace {

std::string temp_file(const std::string& bytes) {
  // The counter gives each call its own file name, so a test can write several files without
  // overwriting one.
  static int n = 0;
  const auto path = test::scratch_folder() / ("text_" + std::to_string(n++));
  // Binary mode keeps CR and LF as given. The stream is a temporary, so the file is flushed and
  // closed before its path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

std::vector<std::string> lines_of(const std::string& bytes) {
  auto f = read_text_file(temp_file(bytes));
  // ASSERT_TRUE cannot be used in a function that returns a value, so a failed read is reported
  // here and yields no lines.
  EXPECT_TRUE(f);
  return f ? f->lines : std::vector<std::string>{};
}

TEST(LineReader, AllLineEndsAndUnterminatedLastLine) {
  using V = std::vector<std::string>;
  EXPECT_EQ(lines_of("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(lines_of("a\r\n\r\nb\r\n"), (V{"a", "", "b"}));
  // The first CR stands alone and ends one empty line, the CR LF pair ends the second. A line end
  // at the end of the file opens no further line.
  EXPECT_EQ(lines_of("\r\r\n"), (V{"", ""}));
  EXPECT_EQ(lines_of(""), V{});
}

TEST(LineReader, LinesLongerThanTheBufferAndCrAtBufferEdge) {
  const std::string big(200000, 'x');
  EXPECT_EQ(lines_of(big + "\r\nend"), (std::vector<std::string>{big, "end"}));
  // The CR lands exactly on the end of the first 64 KiB block.
  const std::string edge(65535, 'y');
  // 65535 letters and the CR fill 65536 bytes, so the LF is the first byte of the next block.
  // Taken as a line end of its own it would add an empty line.
  EXPECT_EQ(lines_of(edge + "\r\nz"), (std::vector<std::string>{edge, "z"}));
}

// Lines as read, each with "+" appended when the reader reported a TAB in it.
std::vector<std::string> lines_with_tab_marks(const std::string& bytes) {
  LineReader reader;
  EXPECT_TRUE(reader.open(temp_file(bytes)));
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.next(line)) lines.push_back(std::string(line) + (reader.line_has_tab() ? "+" : ""));
  return lines;
}

TEST(LineReader, ReportsTabsPerLineAmongOtherControlBytes) {
  using V = std::vector<std::string>;
  // Other bytes below 0x0E (vertical tab, form feed, NUL) neither end a line nor count as TAB.
  const std::string controls("a\x0B\x0C\x00b", 5);
  EXPECT_EQ(lines_with_tab_marks("0123456789abcdef\tx\r\n" + controls + "\r\n\tz\rlong line without"),
            (V{"0123456789abcdef\tx+", controls, "\tz+", "long line without"}));
  // A TAB early in a line that only ends after the buffer was refilled.
  const std::string tail(70000, 'q');
  // The line is longer than a 64 KiB block, so the flag set in its first byte has to survive the
  // refill, yet be clear again for "next".
  EXPECT_EQ(lines_with_tab_marks("\t" + tail + "\nnext"), (V{"\t" + tail + "+", "next"}));
  // Windows-1252 lines keep the flag.
  EXPECT_EQ(lines_with_tab_marks("\xE4\tb\r\nc"), (V{"\xC3\xA4\tb+", "c"}));
}

TEST(LineReader, FindsAStrayByteAtAnyPlaceOfALongAsciiRun) {
  // Moving the byte through 40 places covers the start, the middle and the tail of a scan that
  // takes several bytes at a time. The encoding is asked for before any line is read, so opening
  // must already have settled it.
  for (size_t at = 0; at < 40; ++at) {
    std::string bytes(40, 'a');
    bytes[at] = '\xE4';
    LineReader reader;
    ASSERT_TRUE(reader.open(temp_file(bytes)));
    EXPECT_EQ(reader.encoding(), Encoding::Cp1252) << at;
  }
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

TEST(LineReader, DecidesTheEncodingWhileReading) {
  const std::string filler(100000, 'x'); // beyond the first buffer
  struct Case {
    const char* name;
    std::string bytes;
    // Lines handed out as UTF-8 before an invalid byte turned up. Pure ASCII lines read the same
    // in both encodings, so the second case needs no start-over.
    std::vector<std::string> before_start_over; // empty: no start-over
    std::vector<std::string> lines;
    Encoding encoding;
  };
  // A lone 0xC3 at the end shows itself as cut off only when the input ends, so the filler line
  // has already been handed out in the last case but not in the third.
  const Case cases[] = {
      {"utf-8", "M\xC3\xA4rz\r\n" + filler + "\r\n\xE2\x82\xAC", {}, {"März", filler, "€"}, Encoding::Utf8},
      {"ascii, then windows-1252",
       "Mai\r\n" + filler + "\r\nM\xE4rz",
       {},
       {"Mai", filler, "März"},
       Encoding::Cp1252},
      {"utf-8, then windows-1252",
       "M\xC3\xA4rz\r\n" + filler + "\r\nM\xE4rz",
       {"März"},
       {"MÃ¤rz", filler, "März"},
       Encoding::Cp1252},
      {"cut sequence at the end",
       "M\xC3\xA4rz\r\n" + filler + "\r\n\xC3",
       {"März", filler},
       {"MÃ¤rz", filler, "Ã"},
       Encoding::Cp1252},
  };
  for (const auto& c : cases) {
    LineReader reader;
    ASSERT_TRUE(reader.open(temp_file(c.bytes), EncodingCheck::AsRead)) << c.name;
    std::vector<std::string> got;
    std::string_view line;
    while (reader.next(line)) got.emplace_back(line);
    // The first loop ended because of the start-over, not the end of the file; the same reader now
    // delivers the lines again as Windows-1252.
    if (!c.before_start_over.empty()) {
      EXPECT_TRUE(reader.started_over()) << c.name;
      EXPECT_EQ(got, c.before_start_over) << c.name;
      got.clear();
      while (reader.next(line)) got.emplace_back(line);
    }
    // After a complete pass the flag must be down, or a caller that loops on it would never
    // finish.
    EXPECT_FALSE(reader.started_over()) << c.name;
    EXPECT_EQ(got, c.lines) << c.name;
    EXPECT_EQ(reader.encoding(), c.encoding) << c.name;
  }
}

// Bytes in memory through buffers of a few bytes read as the same bytes from a file: every line
// end, a multi-byte character and a start-over then fall on a buffer edge.
TEST(LineReader, BytesThroughTinyBuffersReadAsTheFile) {
  const std::string inputs[] = {"a\r\nb\nc\rd",
                                "\r\r\n\n\r",
                                "ab\tc\r\n\r\nxyz\r",
                                "M\xC3\xA4rz\r\n\xE2\x82\xAC\r\n",
                                "M\xC3\xA4rz\r\nab\r\nM\xE4rz",
                                ""};
  for (const auto& bytes : inputs) {
    const auto expected = lines_of(bytes);
    for (const auto check : {EncodingCheck::WholeFileFirst, EncodingCheck::AsRead})
      for (size_t size = 1; size <= 8; ++size) {
        SCOPED_TRACE(bytes + " through " + std::to_string(size) + " bytes");
        LineReader reader;
        // Set before opening, so that the first read already uses it. With a size of 1 each CR LF
        // pair and each multi-byte character is split.
        reader.set_buffer_size(size);
        reader.open_bytes(bytes, check);
        std::vector<std::string> got;
        std::string_view line;
        while (true) {
          if (reader.next(line)) {
            got.emplace_back(line);
            continue;
          }
          // False from next means either the end or a start-over, so this has to be asked before
          // leaving the loop.
          if (!reader.started_over()) break;
          got.clear(); // read again from the first line
        }
        EXPECT_EQ(got, expected);
      }
  }
}

TEST(LineReader, OpenedAgainReadsTheNewSourceFromItsStart) {
  LineReader reader;
  std::string_view line;
  for (const auto check : {EncodingCheck::WholeFileFirst, EncodingCheck::AsRead}) {
    reader.open_bytes("a\r\nbb", check);
    EXPECT_EQ(reader.source_size(), 5u);
    // Reads the first source to its end, so that a leftover position or end state would show in
    // the second one.
    while (reader.next(line)) {
    }
    reader.open_bytes("cc\r\nd", check);
    std::vector<std::string> got;
    while (reader.next(line)) got.emplace_back(line);
    EXPECT_EQ(got, (std::vector<std::string>{"cc", "d"}));
  }
}

TEST(Text, RoundTripsWindows1252AndCase) {
  // The literal is split because a hex escape takes in all hex digits that follow, and the "e"
  // would become part of \xDF.
  EXPECT_EQ(utf8_to_cp1252("Grüße €"), "Gr\xFC\xDF"
                                       "e \x80");
  EXPECT_EQ(cp1252_to_utf8(utf8_to_cp1252("Grüße €")), "Grüße €");
  // A character that Windows-1252 lacks becomes a question mark.
  EXPECT_EQ(utf8_to_cp1252("日"), "?");
  EXPECT_EQ(to_lower("ÄÖÜ Geburtstage"), "äöü geburtstage");
  EXPECT_EQ(to_upper("äöü"), "ÄÖÜ");
  EXPECT_EQ(trim_blanks("  a b  "), "a b");
  EXPECT_EQ(lf_line_ends("a\r\nb\rc\nd\r\n"), "a\nb\nc\nd\n");
  EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80")); // surrogate
  // A lead byte without its continuation byte is not valid.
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

TEST(Locale, ALocaleWithoutLanguageIsGerman) {
  const std::pair<std::string, const LocaleNames*> cases[] = {
      {"", &german_names()},   {"C", &german_names()},   {"POSIX", &german_names()},
      {"de", &german_names()}, {"en", &english_names()}, {"fr", nullptr},
  };
  // Compares addresses: the names must be the shared built-in objects, and a language without
  // built-in names gives null.
  for (const auto& [language, names] : cases) EXPECT_EQ(built_in_names(language), names) << language;
}

} // namespace
} // namespace dv
