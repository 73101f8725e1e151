/*
 * Checks the RTF, plain text and ANSI writers and the rule that picks RTF or plain text for a
 * path. The writers take a FormattedText and return a string, so no file is touched. Small
 * hand-built texts pin exact output, while sample_display sends hand-filled entries through
 * sort_by_group and display to get the headings, colours and fonts of a whole view.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/display/ansi_writer.hpp"
#include "core/display/export_format.hpp"
#include "core/display/rtf_writer.hpp"
#include "core/display/show_data.hpp"
#include "support/recording_prompts.hpp"

namespace dv {
namespace {

// Colour, bold, italic, underline, font name, size. The low byte of a colour is red: 255 is pure
// red, 65280 (0xFF00) pure green. The empty name and size 0 come out as Arial and \fs20 in RTF.
const TextAttributes kRedBoldUnderlined{255, true, false, true, "", 0};
const TextAttributes kGreenItalicSerif{65280, false, true, false, "Serif", 12};

FormattedText small_text() {
  FormattedText t;
  t.left_indent = 100;
  t.append("Ä{x}\\\r\n", kRedBoldUnderlined);
  t.append("b", kGreenItalicSerif);
  return t;
}

// Entry 1 of the colour table is the background, so run colours start at 2: red is \cf2, green
// \cf3. RTF counts font sizes in half points, which turns size 12 into \fs24. CR LF becomes one
// \par.
TEST(RtfWriter, WholeDocumentOfASmallText) {
  EXPECT_EQ(write_rtf(small_text()),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n"
            "{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Serif;}}\r\n"
            "{\\colortbl;\\red255\\green255\\blue255;\\red255\\green0\\blue0;\\red0\\green255\\blue0;}\r\n"
            "\\viewbksp1{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn fillType}{\\sv 0}}"
            "{\\sp{\\sn fillColor}{\\sv 16777215}}}}}\r\n"
            "\\pard\\li100\\fi0\\plain\r\n"
            "{\\f0\\fs20\\cf2\\b\\ul \\u196\\'c4\\{x\\}\\\\\\par \r\n}"
            "{\\f1\\fs24\\cf3\\i b}}\r\n");
}

TEST(RtfWriter, CharactersBeyondAsciiAsUnicodeWithFallback) {
  struct Case {
    std::string text;
    std::string rtf;
  };
  const Case cases[] = {
      {"Grüße", "Gr\\u252\\'fc\\u223\\'dfe"},
      {"5 €", "5 \\u8364\\'80"},    // in Windows-1252 at 0x80
      {"№ 1", "\\u8470? 1"},        // not in Windows-1252
      {"\xef\xbf\xbd", "\\u-3?"},   // above 0x7FFF: a negative code unit
      {"😀", "\\u-10179?\\u-8704?"}, // beyond 16 bits: a surrogate pair
      {"a\tb\rc\nd", "a\\tab b\\par \r\nc\\par \r\nd"},
  };
  for (const auto& c : cases) {
    FormattedText t;
    t.append(c.text, {});
    const std::string rtf = write_rtf(t);
    // The blank ends the run's last control word and the two braces close run and document, so the
    // match spans the whole run and stray characters at either end fail.
    EXPECT_NE(rtf.find(" " + c.rtf + "}}"), std::string::npos) << c.text << "\n" << rtf;
    EXPECT_TRUE(
        std::all_of(rtf.begin(), rtf.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }));
  }
}

// A main display with coloured entries, umlauts and a heading, as the exports get it.
FormattedText sample_display(test::RecordingPrompts& prompts, Settings& settings) {
  settings.RecordColor = 8388608; // navy
  settings.BackgroundColor = 15794175;
  settings.FontName = "DejaVu Sans";
  settings.FontSize = 12;
  Engine engine(settings, prompts);
  engine.group_list = default_group_list();
  engine.reference_date = make_date(2023, 12, 25);
  engine.file_read = true;
  // Slot 0 stays unused; the entries fill 1 and 2, and next_entry is one past the last.
  engine.display.resize(3);
  engine.display[1] = {"Jürgen wird heute 50 Jahre alt\r\n", 255, "Geburtstage", make_date(2023, 12, 25)};
  engine.display[2] = {"Zahnarzt {Kontrolle} in 3 Tagen\r\n", 32768, "", make_date(2023, 12, 28)};
  engine.next_entry = 3;
  return *display(engine, sort_by_group(engine)).text;
}

TEST(Exports, PlainRtfAndAnsiOfADisplayWithColoursAndUmlauts) {
  test::RecordingPrompts prompts;
  Settings settings;
  const FormattedText t = sample_display(prompts, settings);
  // The entry without a group comes first although its date is later, and CR LF has become a bare
  // line feed.
  const std::string plain = "Montag, 25.12.2023, 1. Weihnachtsfeiertag\n\n"
                            "Zahnarzt {Kontrolle} in 3 Tagen\n\n"
                            "Geburtstage:\n\n"
                            "Jürgen wird heute 50 Jahre alt\n\n";
  EXPECT_EQ(write_plain_text(t), plain);

  const std::string rtf = write_rtf(t);
  for (const std::string part :
       {"\\red0\\green0\\blue128;", "\\red255\\green0\\blue0;", "\\red0\\green128\\blue0;",
        "{\\f1\\fnil DejaVu Sans;}", "{\\sv 15794175}", "J\\u252\\'fcrgen", "Zahnarzt \\{Kontrolle\\}",
        "\\b\\ul Montag, 25.12.2023"})
    EXPECT_NE(rtf.find(part), std::string::npos) << part;
  // One paragraph per line end of the plain text.
  size_t paragraphs = 0;
  // The blank in the pattern keeps \pard from being counted.
  for (size_t at = rtf.find("\\par "); at != std::string::npos; at = rtf.find("\\par ", at + 1)) ++paragraphs;
  EXPECT_EQ(paragraphs, static_cast<size_t>(std::count(plain.begin(), plain.end(), '\n')));

  // Foreground colours, bold and underline only: no background, no italic.
  const std::string ansi = write_ansi(t);
  // In the escape, 0 resets, 38;2;r;g;b sets the foreground, 1 is bold and 4 underline. The
  // closing reset comes before the line ends, which stay outside the styled stretch.
  EXPECT_NE(ansi.find("\x1b[0;38;2;0;0;128;1;4mMontag, 25.12.2023, 1. Weihnachtsfeiertag\x1b[0m\n\n"),
            std::string::npos);
  EXPECT_NE(ansi.find("\x1b[0;38;2;0;128;0mZahnarzt {Kontrolle} in 3 Tagen\x1b[0m\n\n"), std::string::npos);
  EXPECT_NE(ansi.find("\x1b[0;38;2;255;0;0mJürgen wird heute 50 Jahre alt\x1b[0m\n\n"), std::string::npos);
  EXPECT_EQ(ansi.find(";48;"), std::string::npos);
  FormattedText black;
  black.append("Schwarz", TextAttributes{});
  EXPECT_EQ(write_ansi(black), "\x1b[0mSchwarz\x1b[0m");
  // Without the escapes the terminal text is the plain text.
  std::string stripped;
  // Jumps to the m that ends an escape, and ++i then steps past it, so this relies on each escape
  // having its m.
  for (size_t i = 0; i < ansi.size(); ++i) {
    if (ansi[i] == '\x1b')
      i = ansi.find('m', i);
    else
      stripped += ansi[i];
  }
  EXPECT_EQ(stripped, plain);
}

// A .txt or .rtf suffix in any letter case outranks the filter. Without one, filter 3 means RTF
// and 1 or 2 plain text. Another suffix such as .dvx leaves the choice to the filter, and a file
// named just rtf has no suffix.
TEST(Exports, FormatByTypedSuffixElseByFilter) {
  const struct {
    const char* path;
    int filter;
    bool rtf;
  } cases[] = {
      {"/a/anzeige.txt", 1, false}, {"/a/anzeige.txt", 3, false}, {"/a/anzeige.TXT", 3, false},
      {"/a/anzeige.rtf", 1, true},  {"/a/anzeige.Rtf", 2, true},  {"/a/anzeige", 3, true},
      {"/a/anzeige", 1, false},     {"/a/anzeige", 2, false},     {"/a/anzeige.dvx", 3, true},
      {"/a/rtf", 1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(export_as_rtf(c.path, c.filter), c.rtf) << c.path << " " << c.filter;
}

} // namespace
} // namespace dv
