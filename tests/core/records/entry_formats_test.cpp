/*
 * Checks the reading of entry formats, kept in files as blocks of four lines: a "*" marker, a
 * label, the text before the name and the text after it. read_entry_formats returns the complete
 * blocks, or no value when the file is missing, which differs from an empty list. The loaders for
 * birthdays and appointments look for their file in a given folder and report a missing one
 * through the prompts.
 */
#include "core/records/entry_formats.hpp"

#include "core/records/records_fixture.hpp"

namespace dv {
namespace {

using test::RecordsTest;
using Lines = std::vector<std::string>;

// Marker, label and last line are padded with blanks on purpose, so tests built on this also need
// the reader to trim.
Lines blocks(int count) {
  Lines lines;
  for (int i = 1; i <= count; ++i) {
    lines.push_back(" * ");
    lines.push_back("  Format " + std::to_string(i) + " ");
    lines.push_back("vor " + std::to_string(i));
    lines.push_back(" nach <years_after_date> ");
  }
  return lines;
}

// Takes the first list by value and returns the extended copy, so calls can be nested.
Lines plus(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// Reading stops at 25 blocks, at an unfinished block, or where a marker is expected and something
// else stands. After the stray "Notiz" the two further blocks are therefore ignored, giving 2 and
// not 4.
TEST_F(RecordsTest, FormatFilesKeepTheirCompleteBlocks) {
  struct Case {
    const char* what;
    std::string content;
    size_t count;
  } cases[] = {
      {"empty file", "", 0},
      {"no block marker", crlf({"Format", "vor", "nach"}), 0},
      {"25 blocks", crlf(blocks(25)), 25},
      {"30 blocks: the first 25", crlf(blocks(30)), 25},
      {"last block cut short", crlf(plus(blocks(3), {"*", "Kaputt", "vor"})), 3},
      {"last line without line end", crlf(blocks(1)) + "*\r\nZwei\r\nvor\r\nnach", 2},
      {"a stray line ends the list", crlf(plus(blocks(2), plus({"Notiz"}, blocks(2)))), 2},
      {"LF line ends", "*\nA\nvor\nnach\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto formats = read_entry_formats(write("formats.dat", c.content));
    ASSERT_TRUE(formats);
    EXPECT_EQ(formats->size(), c.count);
  }
}

TEST_F(RecordsTest, FormatLinesAreTrimmed) {
  // The third block consists of blank lines after its marker. It is still complete and counts as a
  // format with empty texts.
  const auto formats = read_entry_formats(write("formats.dat", crlf(plus(blocks(2), {"*", "  ", "", "  "}))));
  ASSERT_TRUE(formats);
  ASSERT_EQ(formats->size(), 3u);
  EXPECT_EQ((*formats)[1].label, "Format 2");
  EXPECT_EQ((*formats)[1].before, "vor 2");
  EXPECT_EQ((*formats)[1].after, "nach <years_after_date>");
  EXPECT_EQ((*formats)[2].label, "");
  EXPECT_EQ((*formats)[2].after, "");
}

TEST_F(RecordsTest, FormatFileInWindows1252) {
  // The "e" is written as \x65 because a hex escape takes in all hex digits that follow: a plain
  // "e" after \xDF would become part of that escape.
  const auto formats =
      read_entry_formats(write("formats.dat", "*\r\nGr\xFC\xDF\x65\r\n\r\nwird \xE4lter\r\n"));
  ASSERT_TRUE(formats);
  ASSERT_EQ(formats->size(), 1u);
  EXPECT_EQ((*formats)[0].label, "Grüße");
  EXPECT_EQ((*formats)[0].after, "wird älter");
}

// Without the files both loaders return no value and leave one critical message each. The second
// half creates the files, and the count of messages has to stay at two.
TEST_F(RecordsTest, MissingFormatFilesAreReportedAtStartUp) {
  EXPECT_FALSE(load_birthday_formats(dir.string(), prompts));
  EXPECT_FALSE(load_appointment_formats(dir.string(), prompts));
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].text,
            "geb_text.dat nicht gefunden!\r\nGeburtstage eingeben und importieren deaktiviert!");
  EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(prompts.messages[1].text.rfind("term_text.dat nicht gefunden!\r\n", 0), 0u);

  write("geb_text.dat", "");
  write("term_text.dat", crlf(blocks(2)));
  const auto birthdays = load_birthday_formats(dir.string(), prompts);
  const auto appointments = load_appointment_formats(dir.string(), prompts);
  ASSERT_TRUE(birthdays);
  EXPECT_TRUE(birthdays->empty());
  ASSERT_TRUE(appointments);
  EXPECT_EQ(appointments->size(), 2u);
  EXPECT_EQ(prompts.messages.size(), 2u); // an empty file lists no formats, without a message
}

TEST(ShippedFormats, AreReadWhole) {
  for (const char* name : {"geb_text.dat", "term_text.dat"}) {
    SCOPED_TRACE(name);
    // DORVALEN_RESOURCE_DIR has to be defined by the build as a string literal naming the folder
    // of these files.
    const auto formats = read_entry_formats(std::string(DORVALEN_RESOURCE_DIR) + "/" + name);
    ASSERT_TRUE(formats);
    EXPECT_GE(formats->size(), 3u);
    for (const EntryFormat& f : *formats) EXPECT_FALSE(f.label.empty());
  }
}

} // namespace
} // namespace dv
