/*
 * Checks the conversion of old record files at two levels. One table drives converted_line on
 * single lines: colour names become numbers, blanks at both ends go, tabs become blanks and a lone
 * "<" throws. The other tests run convert_file on real files in the fixture's folder, and compare
 * its outcome, the recorded messages and the bytes on disk. They share the fixture's prompts, so a
 * test that compares the complete message list clears it between calls.
 */
#include "core/records/file_conversion.hpp"

#include <gtest/gtest.h>

#include "core/engine/reader.hpp"
#include "core/records/records_fixture.hpp"

namespace dv {
namespace {

// The numbers hold red in the lowest byte and blue in the third: red is 128 (0x80), blue 8388608
// (0x800000), lightblue 16711680 (0xFF0000). The tag name matches in any case and with blanks
// around it, but the colour name must match exactly, so "Blue" gives 0, as does the unlisted
// "rot". A value that is already a number passes through, and tags other than color keep their
// names.
TEST(ConvertedLine, ColourNamesBecomeNumbers) {
  struct Case {
    const char* line;
    const char* converted;
  } cases[] = {
      {"<color=black>", "<color=0>"},
      {"<color=schwarz>", "<color=0>"},
      {"<color=blue>", "<color=8388608>"},
      {"<color=blau>", "<color=8388608>"},
      {"<color=green>", "<color=32768>"},
      {"<color=grün>", "<color=32768>"},
      {"<color=cyan>", "<color=8421376>"},
      {"<color=red>", "<color=128>"},
      {"<color=magenta>", "<color=8388736>"},
      {"<color=armygreen>", "<color=32896>"},
      {"<color=oliv>", "<color=32896>"},
      {"<color=lightgray>", "<color=12632256>"},
      {"<color=hellgrau>", "<color=12632256>"},
      {"<color=gray>", "<color=8421504>"},
      {"<color=grau>", "<color=8421504>"},
      {"<color=lightblue>", "<color=16711680>"},
      {"<color=hellblau>", "<color=16711680>"},
      {"<color=lightgreen>", "<color=65280>"},
      {"<color=hellgrün>", "<color=65280>"},
      {"<color=lightcyan>", "<color=16776960>"},
      {"<color=hellcyan>", "<color=16776960>"},
      {"<color=lightred>", "<color=255>"},
      {"<color=hellrot>", "<color=255>"},
      {"<color=lightmagenta>", "<color=16711935>"},
      {"<color=hellmagenta>", "<color=16711935>"},
      {"<color=yellow>", "<color=65535>"},
      {"<color=gelb>", "<color=65535>"},
      {"<color=white>", "<color=16777215>"},
      {"<color=weiss>", "<color=16777215>"},
      {"<color=Blue>", "<color=0>"},
      {"<color=rot>", "<color=0>"},
      {"<color=0>", "<color=0>"},
      {"<color=255>", "<color=255>"},
      {"  <COLOR = blue >  ", "<color=8388608>"},
      {"\t<color=255>", "<color=255>"},
      {"<background=blue>", "<background=blue>"},
      {"    eingerückter Text  ", "eingerückter Text"},
      {"a\tb", "a b"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(converted_line(c.line), c.converted);
  }
  EXPECT_THROW(converted_line("<"), TagLineError);
}

using ConversionTest = test::RecordsTest;

TEST_F(ConversionTest, ConvertsAWindows1252FileIntoUtf8) {
  // Bytes 0xFC and 0xDF are ü and ß in Windows-1252. The e after ß is written as \x65 because a
  // plain e would be read as another digit of the hex escape. The source mixes \n, \r\n and \r and
  // has no final line end; the result has \r\n after each line.
  const std::string source =
      write("alt.dvx", "<record>\n<color=gr\xFCn>\n\t<date=24.12.1970>\r\n   Gr\xFC\xDF\x65  \r</record>");
  EXPECT_EQ(convert_file(source, path("neu.dvx"), Language::German, prompts), ConversionOutcome::Converted);
  EXPECT_EQ(read(path("neu.dvx")),
            "<record>\r\n<color=32768>\r\n<date=24.12.1970>\r\nGrüße\r\n</record>\r\n");
  EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Datei erfolgreich konvertiert"});
  EXPECT_EQ(prompts.messages[0].icon, Icon::Information);
}

TEST_F(ConversionTest, NeverOverwritesItsSource) {
  const std::string source = write("alt.dvx", "<color=blue>\r\n");
  std::filesystem::create_symlink(source, path("verweis.dvx"));
  const std::string relative = std::filesystem::relative(source).string();
  // The same file reached by its own path, a symbolic link, a relative path and a path with "./"
  // in it. Comparing the strings alone would miss three of the four and destroy the source.
  for (const std::string& target : {source, path("verweis.dvx"), relative, path("./alt.dvx")}) {
    SCOPED_TRACE(target);
    prompts.messages.clear();
    EXPECT_EQ(convert_file(source, target, Language::German, prompts), ConversionOutcome::SameFile);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Zieldatei kann nicht gleich der Quelldatei sein!"});
  }
  EXPECT_EQ(read(source), "<color=blue>\r\n");
  // Names differing in case are different files here.
  EXPECT_EQ(convert_file(source, path("ALT.dvx"), Language::English, prompts), ConversionOutcome::Converted);
  EXPECT_EQ(prompts.texts().back(), "File successfully converted");
}

TEST_F(ConversionTest, RefusalsAndFailures) {
  EXPECT_EQ(convert_file(path("fehlt.dvx"), path("neu.dvx"), Language::German, prompts),
            ConversionOutcome::NoSource);
  EXPECT_EQ(prompts.texts().back(), "Quelldatei nicht vorhanden!");

  const std::string source = write("alt.dvx", "<color=blue>\r\n");
  const std::string target = write("ziel.dvx", "bleibt");
  prompts.answers = {Answer::Cancel};
  EXPECT_EQ(convert_file(source, target, Language::German, prompts), ConversionOutcome::Declined);
  EXPECT_EQ(prompts.messages.back().text, "Zieldatei bereits vorhanden. Überschreiben?");
  EXPECT_EQ(prompts.messages.back().buttons, Buttons::OkCancel);
  EXPECT_EQ(read(target), "bleibt");

  // The first line converts and the second throws. The target still holds "bleibt" afterwards
  // although overwriting was confirmed, so a half converted result must not reach it.
  write("kaputt.dvx", "<color=blue>\r\n<\r\n");
  prompts.answers = {Answer::Ok};
  EXPECT_EQ(convert_file(path("kaputt.dvx"), target, Language::German, prompts), ConversionOutcome::Failed);
  EXPECT_EQ(prompts.texts().back(), "Fehler beim Konvertieren");
  EXPECT_EQ(read(target), "bleibt");

  EXPECT_EQ(convert_file(source, path("fehlt/neu.dvx"), Language::German, prompts),
            ConversionOutcome::Failed);
  // A result of 0 from rfind with start 0 means the message begins with this text. What follows
  // depends on the system and is left open.
  EXPECT_EQ(prompts.texts().back().rfind("Fehler beim Konvertieren\r\n", 0), 0u);
}

} // namespace
} // namespace dv
