/*
 * Checks how record files become entries to show. A test writes lines to a file in its own folder
 * and reads it with read_main or read_data_file. Tag lines change engine.record, other lines
 * inside a record add to its template text, and an end line expands that text into engine.display
 * if the record is due. Entries are filed from index 1, with next_entry as the next free one, so
 * tests that read several times set it back to 1. The remaining tests cover linked files, the line
 * index of records, reading errors and files whose encoding shows late.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

#include "core/engine/engine_fixture.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/reader.hpp"

namespace dv {
namespace {

using test::EngineTest;
using Lines = std::vector<std::string>;

// A trimmed line that begins with "<" is a tag line. The key is put in lower case and the value
// keeps its case. The last character is dropped whatever it is, so "<group=Familie" without ">"
// loses its final e. The first "=" splits the line, which leaves "b=c" as the value of "<a=b=c>".
TEST(SplitTagLine, KindKeyValueAndTheDroppedLastCharacter) {
  struct Case {
    std::string line;
    int kind;
    std::string trimmed, key, value;
  };
  const Case cases[] = {
      {"< Date = 25700 >", kTagLine, "< Date = 25700 >", "date", "25700"},
      {"<record>", kTagLine, "<record>", "record", ""},
      {"  <Active=once>  ", kTagLine, "<Active=once>", "active", "once"},
      {"<active=Once>", kTagLine, "<active=Once>", "active", "Once"},
      {"<d>. Geburtstag", kTagLine, "<d>. Geburtstag", "d>. geburtsta", ""},
      {"<group=Familie", kTagLine, "<group=Familie", "group", "Famili"},
      {"<a=b=c>", kTagLine, "<a=b=c>", "a", "b=c"},
      {"<a=>", kTagLine, "<a=>", "a", ""},
      {"<x", kTagLine, "<x", "", ""},
      {"<GRUPPE=Äpfel>", kTagLine, "<GRUPPE=Äpfel>", "gruppe", "Äpfel"},
      {"   Hallo Welt  ", kTextLine, "Hallo Welt", "", ""},
      {"a <b=c>", kTextLine, "a <b=c>", "", ""},
      {"", kTextLine, "", "", ""},
  };
  for (const auto& c : cases) {
    // The old contents show that key and value are overwritten for text lines too, where both must
    // come back empty.
    std::string line = c.line, key = "stale", value = "stale";
    EXPECT_EQ(split_tag_line(line, key, value), c.kind) << c.line;
    EXPECT_EQ(line, c.trimmed) << c.line;
    EXPECT_EQ(key, c.key) << c.line;
    EXPECT_EQ(value, c.value) << c.line;
  }
  // These lines have no character left to drop where the key or value should be. "<date=" throws
  // for that reason, while "<a=>" still has its ">" to give up and yields an empty value.
  for (std::string bad : {"<", "  <  ", "<=", "<date="}) {
    std::string key, value;
    EXPECT_THROW(split_tag_line(bad, key, value), TagLineError) << bad;
  }
}

// A tab is replaced one for one, without tab stops, so the line keeps its length.
TEST(TabsToBlanks, EveryTabBecomesOneBlank) {
  std::string line = "\ta\t\tb\t";
  tabs_to_blanks(line);
  EXPECT_EQ(line, " a  b ");
}

// Each line, read inside an open record of the main file, and what it does to the record state.
TEST_F(EngineTest, TagTableActsOnTheRecordState) {
  // Groups count from index 1 and slot 0 stays empty. A group tag is matched without regard to
  // case, umlauts included, and the record takes the spelling of this list; an unknown group
  // becomes empty.
  engine.group_list = {"", "Geburtstage", "Termine", "Ärzte"};
  settings.RecordColor = 4242;
  const Date t = engine.reference_date;
  using Check = std::function<void(const RecordState&)>;
  // Fractions are treated differently by tag. active_before turns 2.5 into 2 and active_after
  // turns 3.5 into 4, which fits rounding halves to the even number, while active_week rounds
  // down, so 2.7 gives 2 and -0.5 gives -1.
  const std::vector<std::pair<std::string, Check>> cases = {
      {"<color=255>", [](const RecordState& r) { EXPECT_EQ(r.color, 255); }},
      {"<background=&HFF00>", [](const RecordState& r) { EXPECT_EQ(r.background, 65280); }},
      {"<date=36526>",
       [](const RecordState& r) {
         // A date can also be a day number counted from 30.12.1899, in which 36526 is 1 January
         // 2000.
         EXPECT_EQ(r.record_date, make_date(2000, 1, 1));
         EXPECT_FALSE(r.no_date);
       }},
      {"<date=01.01.2000>", [](const RecordState& r) { EXPECT_EQ(r.record_date, make_date(2000, 1, 1)); }},
      {"<date=>",
       [&](const RecordState& r) {
         // An empty date means the reference date, yet the record counts as dated, unlike one with
         // no date line.
         EXPECT_EQ(r.record_date, t);
         EXPECT_FALSE(r.no_date);
       }},
      {"<active_before=14>", [](const RecordState& r) { EXPECT_EQ(r.lead, 14); }},
      {"<active_before=2.5 Tage>", [](const RecordState& r) { EXPECT_EQ(r.lead, 2); }},
      {"<active_after=3.5>", [](const RecordState& r) { EXPECT_EQ(r.active_after, 4); }},
      {"<Active=always>", [](const RecordState& r) { EXPECT_TRUE(r.always); }},
      {"<active=once>", [](const RecordState& r) { EXPECT_TRUE(r.once); }},
      {"<active=periodic>", [](const RecordState& r) { EXPECT_TRUE(r.periodic); }},
      {"<active=monthly>", [](const RecordState& r) { EXPECT_TRUE(r.monthly); }},
      {"<periodic_repeat=-7>", [](const RecordState& r) { EXPECT_EQ(r.repeat, -7); }},
      {"<active_day=friday>",
       [](const RecordState& r) {
         EXPECT_EQ(r.weekday_number, 6);
         EXPECT_EQ(r.day_of_month, 1);
       }},
      {"<active_day=Friday>",
       [](const RecordState& r) {
         // The weekday name has to be in lower case. "Friday" is not recognised, and both the
         // weekday and the day of the month end at 1.
         EXPECT_EQ(r.weekday_number, 1);
         EXPECT_EQ(r.day_of_month, 1);
       }},
      {"<active_day=15>", [](const RecordState& r) { EXPECT_EQ(r.day_of_month, 15); }},
      {"<active_day=-3>", [](const RecordState& r) { EXPECT_EQ(r.day_of_month, 1); }},
      {"<active_week=2.7>", [](const RecordState& r) { EXPECT_EQ(r.week_number, 2); }},
      {"<active_week=-0.5>", [](const RecordState& r) { EXPECT_EQ(r.week_number, -1); }},
      {"<group=TERMINE>", [](const RecordState& r) { EXPECT_EQ(r.group, "Termine"); }},
      {"<group=äRZTE>", [](const RecordState& r) { EXPECT_EQ(r.group, "Ärzte"); }},
      {"<group=Unbekannt>", [](const RecordState& r) { EXPECT_EQ(r.group, ""); }},
      {"<priority=2>",
       [](const RecordState& r) {
         // A priority of 2 also moves the sort date to the fixed 1.1.1980; a fresh record sorts by
         // the reference date.
         EXPECT_EQ(r.priority, 2);
         EXPECT_EQ(r.sort_date, make_date(1980, 1, 1));
       }},
      {"<name=Hans>", [](const RecordState& r) { EXPECT_EQ(r.template_text, ""); }},
      {"<firstname=Eva>", [](const RecordState& r) { EXPECT_EQ(r.template_text, ""); }},
      {"<active=Once>",
       [](const RecordState& r) {
         // A known key with an unknown value is not an error: the whole line becomes template
         // text, just like a line with an unknown key.
         EXPECT_FALSE(r.once);
         EXPECT_EQ(r.template_text, "<active=Once>\r\n");
       }},
      {"<foo=bar>", [](const RecordState& r) { EXPECT_EQ(r.template_text, "<foo=bar>\r\n"); }},
      {"<d>. Geburtstag", [](const RecordState& r) { EXPECT_EQ(r.template_text, "<d>. Geburtstag\r\n"); }},
      {" \t Hallo\tWelt \t", [](const RecordState& r) { EXPECT_EQ(r.template_text, "Hallo Welt\r\n"); }},
      {"", [](const RecordState& r) { EXPECT_EQ(r.template_text, "\r\n"); }},
  };
  for (const auto& [line, check] : cases) {
    SCOPED_TRACE(line);
    // Reset for each case, because the lead time and background would otherwise carry over from
    // the case before.
    engine.record = RecordState{};
    engine.next_entry = 1;
    // The record is left open on purpose: with no end line, its state can be checked just as the
    // tested line left it.
    read_main(crlf({"<record>", line}));
    check(engine.record);
    EXPECT_TRUE(engine.file_read);
  }
  EXPECT_TRUE(prompts.messages.empty());
}

// The first record changes nearly every field and is never ended, so it is the second start line
// that has to reset them. The lead time and the background are the two that survive it.
TEST_F(EngineTest, RecordStartsFreshButLeadTimeAndBackgroundCarryOver) {
  read_main(crlf({"<record>", "<active=monthly>", "<periodic_repeat=3>", "<active_day=friday>",
                  "<active_week=2>", "<priority=3>", "<group=x>", "<color=9>", "<background=7>",
                  "<active_before=14>", "<date=1.1.1990>", "Text", "<record>"}));
  const RecordState& r = engine.record;
  EXPECT_FALSE(r.monthly);
  EXPECT_EQ(r.repeat, 0);
  EXPECT_EQ(r.weekday_number, 1);
  EXPECT_EQ(r.week_number, 0);
  EXPECT_EQ(r.priority, 1);
  EXPECT_EQ(r.color, settings.RecordColor);
  EXPECT_EQ(r.record_date, engine.reference_date);
  EXPECT_TRUE(r.no_date);
  EXPECT_EQ(r.template_text, "");
  EXPECT_EQ(r.sort_date, engine.reference_date);
  EXPECT_EQ(r.lead, 14);
  EXPECT_EQ(r.background, 7);
}

// The first event is 10 days ahead, inside its lead time of 14. The second lies exactly 14 days
// ahead and is still shown, so the last day of the lead time counts.
TEST_F(EngineTest, LeadTimeCarriesOverToTheNextRecord) {
  // Today 10.03.2001: the second record's event is 14 days ahead and has no lead of its own.
  read_main(crlf({"<record>", "<date=20.03.1970>", "<active_before=14>", "Erster", "</record>", "<record>",
                  "<date=24.03.1970>", "Zweiter", "</record>"}));
  EXPECT_EQ(shown(), (Lines{"Erster\r\n", "Zweiter\r\n"}));
}

TEST_F(EngineTest, WhatARecordLeavesCarriesIntoTheNextLinesFilesAndBuilds) {
  // Today 10.03.2001. Each case reads its files one after the other, as one build reads the main
  // file and its linked files; a case with an overriding lead time reads its first file under it.
  struct Case {
    const char* what;
    std::vector<std::string> files;
    Lines shown;
    bool override_first = false;
  };
  // In the second case three end lines give two entries. The first files "Eins". The second meets
  // a once record whose year is past and files nothing, but clears the once. The third files
  // "Eins" and "Zwei" together, since the template text is kept after an end.
  const Case cases[] = {
      {"a record ends in the next file",
       {crlf({"<record>", "<active_before=5>", "<date=12.03.1970>", "Anfang"}), crlf({"Ende", "</record>"})},
       {"Anfang\r\nEnde\r\n"}},
      // The second end finds a once record of 1970, long past; the once lasts to that end only.
      {"lines after an end act on the record ended",
       {crlf({"<record>", "<active_before=5>", "<date=12.03.1970>", "Eins", "</record>", "Zwei",
              "<active=once>", "</record>", "</record>"})},
       {"Eins\r\n", "Eins\r\nZwei\r\n"}},
      {"once and always before a record's start count in it, and last to its end",
       {crlf({"<active=always>", "<record>", "Immer", "</record>", "<record>", "Nicht", "<date=01.01.1970>",
              "</record>"})},
       {"Immer\r\n"}},
      {"a wrong date's marker goes with the entry read after it",
       {crlf({"<record>", "<priority=2>", "<date=99.99.>", "<date=10.03.1970>", "Falsch", "</record>"}),
        crlf({"<date=xx>", "</record>"})},
       {kErrorTexts[3] + "\r\n  Falsch\r\n", kErrorTexts[3] + "\r\n  Falsch\r\n"}},
      {"an overriding lead time carries into the next build",
       {crlf({"<record>", "<date=01.04.1970>", "A", "</record>"}),
        crlf({"<record>", "<date=01.04.1970>", "B", "</record>"})},
       {"A\r\n", "B\r\n"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset per case and not per file, since what passes from one file to the next is the thing
    // under test.
    engine.record = RecordState{};
    engine.next_entry = 1;
    engine.days_ahead = 30;
    for (size_t i = 0; i < c.files.size(); ++i) {
      // The override applies to the first file only. 01.04 is 22 days ahead, inside the 30 days
      // set above, and B is shown because the record still holds that lead time after the override
      // is off.
      engine.lead_time_override = c.override_first && i == 0;
      read_data_file(engine, write("file" + std::to_string(i) + ".dvx", c.files[i]));
    }
    engine.lead_time_override = false;
    EXPECT_EQ(shown(), c.shown);
  }
}

// The lead time set before the record start still applies in it: the event on 12.03 is 2 days
// ahead, within the 5.
TEST_F(EngineTest, TextOutsideRecordsIsDroppedAndTagsThereStillAct) {
  read_main(crlf(
      {"Vorspann", "<active_before=5>", "<record>", "<date=12.03.1970>", "Drin", "</record>", "Nachspann"}));
  EXPECT_EQ(shown(), Lines{"Drin\r\n"});
}

TEST_F(EngineTest, RecordWithoutDateIsShownEveryDay) {
  read_main("<record>\r\nText\r\n</record>"); // last line unterminated
  EXPECT_EQ(shown(), Lines{"Text\r\n"});
  // A record without a date is shown but does not count as an event of today.
  EXPECT_FALSE(engine.event_today_seen);
}

// An error ends the reading of the file, so the record after it is lost while the one filed before
// it stays. Besides lines without a complete tag, the cases use numbers beyond 16 bits, such as
// 40000 or -32769, and colours beyond 32 bits.
TEST_F(EngineTest, ReadingErrorsStopTheFileAndKeepEarlierRecords) {
  const std::string before = crlf({"<record>", "Vorher", "</record>"});
  const std::string after = crlf({"<record>", "Nachher", "</record>"});
  for (std::string bad : {"<", "\t<\t", "<date=", "<active_before=40000>", "<priority=-32769>",
                          "<color=99999999999>", "<background=&HFFFFFFFFFF>", "<active_week=-40000>",
                          "<periodic_repeat=100000>", "<active_day=70000>"}) {
    SCOPED_TRACE(bad);
    // The passes share one engine and one list of prompts, so both are set back; otherwise the
    // entries and messages of earlier cases would add up.
    engine.next_entry = 1;
    prompts.messages.clear();
    read_main(before + crlf({"<record>", bad}) + after);
    EXPECT_EQ(shown(), Lines{"Vorher\r\n"});
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "Fehler beim Lesen der Datei\r\n" + engine.data_files[1] + "\r\nZeile 5");
    EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
    EXPECT_FALSE(engine.file_read);
  }
}

// A missing file and a folder give the same message. An empty file is a good file: it reports
// nothing and sets file_read back to true.
TEST_F(EngineTest, MissingFileIsAReadingErrorAndAGoodFileSetsTheFlagAgain) {
  read_data_file(engine, (dir / "fehlt.dvx").string());
  read_data_file(engine, dir.string()); // a folder is no file
  EXPECT_EQ(prompts.texts(), (Lines{"Datei nicht gefunden\r\n" + (dir / "fehlt.dvx").string(),
                                    "Datei nicht gefunden\r\n" + dir.string()}));
  EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
  EXPECT_FALSE(engine.file_read);
  read_main("");
  EXPECT_TRUE(engine.file_read);
  EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST_F(EngineTest, BinaryGarbageIsReadAsText) {
  // Bytes of every value except "<", in lines, then a record: the garbage never becomes a tag.
  std::string garbage;
  unsigned x = 12345;
  for (int i = 0; i < 200000; ++i) {
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same bytes on
    // every run.
    x = x * 1103515245u + 12345u;
    // Takes the top byte, because the low bits of such a generator repeat after few steps.
    const char c = static_cast<char>(x >> 24);
    garbage += c == '<' ? '\0' : c;
  }
  // The line end closes the last line of garbage; without it the record start would be joined to
  // that line and not be seen as a tag.
  read_main(garbage + "\r\n" + crlf({"<record>", "Text", "</record>"}));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(engine.file_read);
  EXPECT_EQ(shown(), Lines{"Text\r\n"});
}

// Reads lines of 10 << 20, or 10485760, characters, one as text and one as an unknown tag, to show
// that line length has no limit up to there.
TEST_F(EngineTest, TenMegabyteLines) {
  const std::string big(10 << 20, 'x');
  read_main(crlf({"<record>", "\t" + big, "</record>", "<record>", "<" + big + "=1>", "</record>"}));
  // The long tag line is template text, which the expansion removes as an unknown placeholder.
  ASSERT_EQ(engine.next_entry, 3);
  // Compared inside EXPECT_TRUE, so a failure does not print megabytes of text.
  EXPECT_TRUE(engine.display[1].text == big + "\r\n");
  EXPECT_EQ(engine.display[2].text, "\r\n");
  EXPECT_TRUE(prompts.messages.empty());
}

// The files the last read_main put in data_files, as linked_files gives them.
std::vector<std::string> files_in_use(const Engine& e) {
  // data_file_count is also the index of the last file, since the main file has index 1. The range
  // therefore ends one further and includes slot 0, and linked_files has to return the same
  // layout.
  return {e.data_files.begin(), e.data_files.begin() + e.data_file_count + 1};
}

// Of the seven links two are kept, which makes three files with the main one. Relative names start
// from the main file's folder. Missing files, folders, the main file itself and a file already
// listed are passed over without a message.
TEST_F(EngineTest, LinkedFilesFromTheMainFileOnly) {
  std::filesystem::create_directories(dir / "sub");
  write("a.dvx", crlf({"<record>", "<add_file=c.dvx>", "A", "</record>"}));
  const std::string b = write("sub/b.dvx", "");
  write("c.dvx", "");
  read_main(crlf({"<add_file=a.dvx>", "<add_file=A.DVX>", "<add_file=fehlt.dvx>", "<add_file=" + b + ">",
                  "<add_file=sub>", "<add_file=main.dvx>", "<add_file=" + (dir / "a.dvx").string() + ">"}));
  EXPECT_TRUE(prompts.messages.empty());
  ASSERT_EQ(engine.data_file_count, 3);
  EXPECT_EQ(engine.data_files[2], (dir / "a.dvx").string());
  EXPECT_EQ(engine.data_files[3], b);
  EXPECT_EQ(linked_files(engine.data_files[1]), files_in_use(engine));

  // In a linked file the line is template text, not followed (the expansion then drops it).
  read_data_file(engine, engine.data_files[2]);
  EXPECT_EQ(engine.data_file_count, 3);
  // The dropped link line leaves its line end behind, hence the empty line before "A".
  EXPECT_EQ(shown(), Lines{"\r\nA\r\n"});
}

// Links are compared by the file they lead to and not by their text, so a detour through a folder
// or a symbolic link does not add the file again. The folder "sub" must exist for the path through
// it to resolve.
TEST_F(EngineTest, ALinkedFileWrittenInTwoWaysIsReadOnce) {
  std::filesystem::create_directories(dir / "sub");
  const std::string b = write("b.dvx", crlf({"<record>", "Hallo", "</record>"}));
  std::filesystem::create_symlink(b, dir / "link.dvx");
  read_main(crlf({"<add_file=b.dvx>", "<add_file=./b.dvx>", "<add_file=sub/../b.dvx>",
                  "<add_file=" + (dir / "." / "b.dvx").string() + ">", "<add_file=link.dvx>"}));
  EXPECT_EQ(engine.data_file_count, 2);
  EXPECT_EQ(engine.data_files[2], b);
  EXPECT_EQ(linked_files(engine.data_files[1]), files_in_use(engine));
  // Names that merely end alike are different files.
  write("ab.dvx", "");
  // Forgets the linked files of the reading before and keeps the main file, since the count goes
  // on from its present value.
  engine.data_file_count = 1;
  read_main(crlf({"<add_file=ab.dvx>", "<add_file=b.dvx>"}));
  EXPECT_EQ(engine.data_file_count, 3);
  EXPECT_EQ(linked_files(engine.data_files[1]), files_in_use(engine));
  // A line that stops the reading stops the links with it.
  engine.data_file_count = 1;
  // linked_files has to stop at the same faulty line as the reader, or the two lists would differ.
  read_main(crlf({"<add_file=ab.dvx>", "<", "<add_file=b.dvx>"}));
  EXPECT_EQ(engine.data_file_count, 2);
  EXPECT_EQ(linked_files(engine.data_files[1]), files_in_use(engine));
}

// A regular file is required before anything is opened for reading, and the reader, linked_files,
// file_exists and index_records all have to keep to it, or a call could hang.
TEST_F(EngineTest, OnlyRegularFilesAreRecordFiles) {
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A FIFO without a writer would block, /dev/zero never ends: both are skipped like missing files.
  read_main(crlf({"<add_file=fifo>", "<add_file=/dev/zero>", "<record>", "Da", "</record>"}));
  EXPECT_EQ(engine.data_file_count, 1);
  EXPECT_EQ(linked_files(engine.data_files[1]), files_in_use(engine));
  EXPECT_EQ(shown(), Lines{"Da\r\n"});
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(file_exists(fifo));
  EXPECT_FALSE(file_exists("/dev/zero"));

  // As the main file they give the missing-file message.
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    prompts.messages.clear();
    read_data_file(engine, path);
    EXPECT_EQ(prompts.texts(), Lines{"Datei nicht gefunden\r\n" + path});
    EXPECT_FALSE(engine.file_read);
  }
  std::vector<int> starts, ends;
  EXPECT_EQ(index_records(engine, fifo, starts, ends), 0);
}

TEST_F(EngineTest, AtMostNinetyNineLinkedFiles) {
  std::string main;
  for (int i = 1; i <= 100; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "link_%03d.dvx", i);
    write(name, "");
    main += "<add_file=" + std::string(name) + ">\r\n";
    if (i == 99) main += crlf({"<record>", "Vorher", "</record>"});
  }
  read_main(main + crlf({"<record>", "Nachher", "</record>"}));
  EXPECT_EQ(engine.data_file_count, 100);
  EXPECT_EQ(engine.data_files[100], (dir / "link_099.dvx").string());
  EXPECT_EQ(linked_files(engine.data_files[1]), files_in_use(engine));
  EXPECT_EQ(prompts.texts(),
            Lines{"Fehler beim Lesen der Datei\r\n" + engine.data_files[1] + "\r\nZeile 103"});
  EXPECT_FALSE(engine.file_read);
  EXPECT_EQ(shown(), Lines{"Vorher\r\n"});
}

// An empty file exists and a folder does not count as a file. Asking gives no message, unlike
// reading a missing file.
TEST_F(EngineTest, FileExists) {
  EXPECT_TRUE(file_exists(write("da.dvx", "")));
  EXPECT_FALSE(file_exists((dir / "fehlt.dvx").string()));
  EXPECT_FALSE(file_exists(dir.string()));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(EngineTest, IndexRecordsFindsRecordLines) {
  std::vector<int> starts, ends;
  const std::string path =
      write("i.dvx", crlf({"", "<record>", "a", "</record>", "", "\t<RECORD>", "<record>", "<date=1>",
                           "  </record>  ", "<record>", "offen"}));
  EXPECT_EQ(index_records(engine, path, starts, ends), 2);
  EXPECT_EQ(starts[1], 2);
  EXPECT_EQ(ends[1], 4);
  EXPECT_EQ(starts[2], 7); // the second "record" line overwrites the first
  EXPECT_EQ(ends[2], 9);
  EXPECT_TRUE(prompts.messages.empty());

  // The bad line ends the indexing without a message and keeps the one record found before it; a
  // missing file, in contrast, is reported.
  const std::string broken = write("j.dvx", crlf({"<record>", "</record>", "<record>", "<", "</record>"}));
  EXPECT_EQ(index_records(engine, broken, starts, ends), 1);
  EXPECT_TRUE(prompts.messages.empty());

  EXPECT_EQ(index_records(engine, (dir / "fehlt.dvx").string(), starts, ends), 0);
  EXPECT_EQ(prompts.texts(), Lines{"Datei nicht gefunden\r\n" + (dir / "fehlt.dvx").string()});
  EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
}

} // namespace
} // namespace dv

namespace dv::test {
namespace {

// UTF-8 umlauts first, a Windows-1252 byte far beyond the first buffer: the whole file is
// Windows-1252, and the records read before that is known are not filed twice.
TEST_F(EngineTest, AFileFoundToBeWindows1252HalfwayIsReadAgainFromItsStart) {
  // The bytes C3 A4 are "ä" in UTF-8, but read as Windows-1252 they are the two characters "Ã¤",
  // which is what the first entry must show after the second reading.
  std::string bytes = crlf({"<record>", "<active_before=3>", "M\xC3\xA4rz", "</record>"});
  // Filler of 57 bytes a record, 171000 in all, which pushes the deciding byte far back. With a
  // lead time of 0 and an event on 1 January, none of these records is due.
  for (int i = 0; i < 3000; ++i)
    bytes += crlf({"<record>", "<date=1.1.1990>", "<active_before=0>", "</record>"});
  // E4 followed by "r" is not valid UTF-8, and this is what settles the encoding. The records need
  // a lead time but no date, as undated ones are shown daily.
  bytes += crlf({"<record>", "<active_before=3>", "M\xE4rz", "</record>"});
  read_main(bytes);
  EXPECT_EQ(shown(), (std::vector<std::string>{"MÃ¤rz\r\n", "März\r\n"}));
  EXPECT_TRUE(engine.file_read);
  EXPECT_TRUE(prompts.messages.empty());
}

// The messages of the lines read before the file is known to be Windows-1252 are shown once, and
// those of the lines after it too.
TEST_F(EngineTest, AFileReadAgainShowsEachMessageOnce) {
  std::string bytes =
      crlf({"<record>", "<date=falsch>", "Gr\xC3\xBC\xC3\x9F <years_after_date", "</record>"});
  for (int i = 0; i < 3000; ++i)
    bytes += crlf({"<record>", "<date=1.1.1990>", "<active_before=0>", "</record>"});
  bytes += crlf({"<record>", "<date=auch falsch>", "M\xE4rz", "</record>"});
  read_main(bytes);
  const std::string syntax = "Syntaxfehler in Datei: " + engine.data_files[1] + "\r\nZeile:  4\r\n";
  // "Grüß" appears as read in UTF-8, so this message comes from the first reading, and its repeat
  // in the second is held back. The last message belongs to a line that only the second reading
  // gets through.
  ASSERT_EQ(prompts.texts(), (Lines{"Falsches Datum in einem Datensatz, bitte korrigieren",
                                    syntax + "Grüß <years_after_date\r\n",
                                    "Falsches Datum in einem Datensatz, bitte korrigieren"}));
  // Messages outside a reading are shown as before.
  Date event = engine.reference_date;
  // A lone "<" is a syntax error in a template. The fourth message shows that holding back repeats
  // ended with the reading.
  expand_template(engine, "<", engine.reference_date, event);
  EXPECT_EQ(prompts.messages.size(), 4u);
}

} // namespace
} // namespace dv::test
