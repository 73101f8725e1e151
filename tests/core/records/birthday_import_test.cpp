/*
 * Checks the birthday import from a single CSV line up to whole files. split_csv_line gives the
 * fields and parse_import_date the day, and import_birthdays turns them into records appended to
 * the target, leaving out birthdays already there. Its outcome is seen in the result's counts and
 * status, the prompts, the progress texts and the bytes of the target. An unusable line ends the
 * run, but records from the lines before it are kept.
 */
#include "core/records/birthday_import.hpp"

#include "core/records/records_fixture.hpp"
#include "support/read_back.hpp"

namespace dv {
namespace {

using test::RecordsTest;
using Fields = std::vector<std::string>;

// Spaces around a field are dropped, those inside quotes kept, and a doubled quote stands for one.
// Text after a closing quote is lost, and an open quote runs to the end of the line. A closing
// comma adds an empty field, whereas a blank line has no fields at all.
TEST(CsvLine, Fields) {
  struct Case {
    const char* line;
    Fields fields;
  } cases[] = {
      {"Nora, 24.12.1970", {"Nora", "24.12.1970"}},
      {"  Nora  ,  24.12.1970  ", {"Nora", "24.12.1970"}},
      {"\"Meier, Nora\", 24.12.1970", {"Meier, Nora", "24.12.1970"}},
      {" \" Nora \" , 24.12.1970", {" Nora ", "24.12.1970"}},
      {"\"Nora \"\"Nono\"\" M.\",1.1.2000", {"Nora \"Nono\" M.", "1.1.2000"}},
      {"\"Nora\" Rest,1.1.2000", {"Nora", "1.1.2000"}},
      {"\"offen, bis zum Ende", {"offen, bis zum Ende"}},
      {"a,,b,", {"a", "", "b", ""}},
      {",", {"", ""}},
      {"", {}},
      {"   \t ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(split_csv_line(c.line), c.fields);
  }
}

// Two-digit years fall into two centuries: 70 becomes 1970 and 29 becomes 2029. A day that does
// not exist is refused and not moved into March. A bare day number is refused too, although the
// records written by the import store their dates that way.
TEST(ImportDates, AcceptedTexts) {
  struct Case {
    const char* text;
    std::optional<Date> date;
  } cases[] = {
      {"24.12.1970", make_date(1970, 12, 24)},
      {"1.2.1970", make_date(1970, 2, 1)},
      {"24.12.70", make_date(1970, 12, 24)},
      {"24.12.29", make_date(2029, 12, 24)},
      {"1970-12-24", make_date(1970, 12, 24)},
      {"31.02.1970", std::nullopt},
      {"24.12.", std::nullopt},
      {"24.12", std::nullopt},
      {"25926", std::nullopt},
      {"Nora", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_import_date(c.text), c.date);
  }
}

class ImportTest : public RecordsTest {
protected:
  void SetUp() override {
    RecordsTest::SetUp();
    engine.program_folder = dir.string();
    // Each format has a name, the text before the person and the text after, so the first turns
    // Nora into "B Nora A".
    engine.birthday_formats = std::vector<EntryFormat>{{"Erster", "B", "A"}, {"Zweiter", "B2", "A2"}};
    request.source = "liste.csv";
    request.target = "ziel.dvx";
    request.lead_text = "14";
  }
  ImportResult run() {
    // progress is not cleared here, so a second run in the same test adds to the texts of the
    // first.
    return import_birthdays(engine, request, [this](const std::string& s) { progress.push_back(s); });
  }
  // Builds the bytes expected for one imported record. The day is a serial number, with 25569 for
  // 1 January 1970 and so 25926 for 24 December, 357 days later. The empty first line sets the
  // record off from what precedes it, and a colour line appears only when a colour was chosen.
  static std::string record(int day_number, const std::string& text, const std::string& color_line = {}) {
    std::vector<std::string> lines = {"", "<record>", "<date=" + std::to_string(day_number) + ">"};
    if (!color_line.empty()) lines.push_back(color_line);
    for (const char* l : {"<active_before=14>", "<group=geburtstage>"}) lines.emplace_back(l);
    lines.push_back(text);
    lines.emplace_back("</record>");
    return crlf(lines);
  }

  ImportRequest request;
  std::vector<std::string> progress;
};

TEST_F(ImportTest, OneRecordPerLineWithoutClosingEmptyLine) {
  write("liste.csv", "Nora, 24.12.1970\r\n\"Meier, Hans\",1970-12-25\r\n");
  request.color = 255;
  const ImportResult result = run();
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.imported, 2);
  EXPECT_EQ(result.status, " 2 Datensätze erfolgreich importiert");
  EXPECT_EQ(progress, (std::vector<std::string>{"Importiere Datensatz  1", "Importiere Datensatz  2"}));
  EXPECT_EQ(read(path("ziel.dvx")),
            record(25926, "B Nora A", "<color=255>") + record(25927, "B Meier, Hans A", "<color=255>"));
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ImportTest, TwoNamesAndTheChosenFormat) {
  write("liste.csv", "Nora,Meier,24.12.1970\n");
  // With two names the date moves to the third field, and the names are joined by a space.
  request.two_names = true;
  // Counts from 0, so this is "Zweiter" with B2 and A2.
  request.selected_format = 1;
  EXPECT_TRUE(run().ok);
  EXPECT_EQ(read(path("ziel.dvx")), record(25926, "B2 Nora Meier A2"));
}

// Dora's line is valid but comes after the bad one and is never imported. The message quotes the
// line with its number in the list, and the count in the status covers Anna and Bert.
TEST_F(ImportTest, AnInvalidThirdDateKeepsTheTwoBefore) {
  write("liste.csv", "Anna,1.1.1970\r\nBert,2.1.1970\r\nCarl,31.02.1970\r\nDora,3.1.1970\r\n");
  const ImportResult result = run();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.imported, 2);
  EXPECT_EQ(result.status, "Fehler beim Import!  2 Datensätze importiert");
  EXPECT_EQ(prompts.texts(),
            std::vector<std::string>{"Falsches Datum in Importdatei!\r\nZeile 3: Carl,31.02.1970"});
  EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
  EXPECT_EQ(read(path("ziel.dvx")), record(25569, "B Anna A") + record(25570, "B Bert A"));
}

TEST_F(ImportTest, EmptyAndBlankLines) {
  struct Case {
    const char* what;
    std::string content;
    long long count;
  } cases[] = {
      {"empty file", "", 0},
      {"only blank lines", "\r\n  \r\n\r\n", 0},
      {"blank lines between and after", "\r\nAnna,1.1.1970\r\n\r\n   \r\nBert,2.1.1970\r\n\r\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a target left by an earlier round could satisfy the check for its existence.
    std::filesystem::remove(path("ziel.dvx"));
    write("liste.csv", c.content);
    const ImportResult result = run();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.imported, c.count);
    EXPECT_EQ(result.status, " " + std::to_string(c.count) + " Datensätze erfolgreich importiert");
    // A list without names is a success, yet creates no target file.
    EXPECT_EQ(std::filesystem::exists(path("ziel.dvx")), c.count > 0);
  }
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ImportTest, Windows1252Source) {
  // The escapes end where they should because neither r nor l is a hex digit. 0xFC is ü in
  // Windows-1252, and the new target is expected in the encoding of this source file.
  write("liste.csv", "J\xFCrgen M\xFCller,1.1.1970\r\n");
  EXPECT_TRUE(run().ok);
  EXPECT_EQ(read(path("ziel.dvx")), record(25569, "B Jürgen Müller A"));
}

// An existing target keeps its encoding: the ü is appended as the single byte 0xFC, since a second
// encoding in the same file would garble one part or the other.
TEST_F(ImportTest, ImportsIntoAWindows1252FileInItsEncoding) {
  write("ziel.dvx", "<record>\r\nM\xE4rz\r\n</record>\r\n");
  write("liste.csv", "J\xFCrgen,1.1.1970\r\n");
  EXPECT_TRUE(run().ok);
  EXPECT_EQ(read(path("ziel.dvx")), "<record>\r\nM\xE4rz\r\n</record>\r\n" + record(25569, "B J\xFCrgen A"));
}

// Angle brackets in a name are replaced by ‹ and ›, even an opening one without its partner, so
// that no name is read back as a tag such as a date or a linked file.
TEST_F(ImportTest, NamesReadBackAsTheListSaid) {
  write("liste.csv",
        "<date=1.1.1900,2.1.1970\r\nBert <add_file=/etc/x.dvx>,3.1.1970\r\nEve <sunrise>,4.1.1970\r\n");
  request.two_names = false;
  ASSERT_TRUE(run().ok);
  const std::vector<test::ReadBack> records = test::read_back(engine, path("ziel.dvx"));
  ASSERT_EQ(records.size(), 3u);
  const char* shown[] = {"\u2039date=1.1.1900", "Bert \u2039add_file=/etc/x.dvx\u203A",
                         "Eve \u2039sunrise\u203A"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(records[i].date, make_date(1970, 1, 2 + i));
    EXPECT_EQ(records[i].group, "Geburtstage");
    // Position 2 is right behind the "B " of the format.
    EXPECT_EQ(records[i].template_text.find(shown[i]), 2u) << records[i].template_text;
  }
  // The same list again finds them all present.
  EXPECT_TRUE(run().ok);
  EXPECT_EQ(test::read_back(engine, path("ziel.dvx")).size(), 3u);
}

TEST_F(ImportTest, StopsLikeABadDate) {
  struct Case {
    const char* what;
    std::string content;
    bool two_names;
    std::string message;
    long long imported;
  } cases[] = {
      {"two-field lines read as three fields", "Anna,1.1.1970\r\nBert,2.1.1970\r\n", true,
       "Falsches Datum in Importdatei!\r\nZeile 2: Bert,2.1.1970", 0},
      {"too few fields at the end", "Anna,1.1.1970\r\nBert\r\n", false, "Fehler beim Import", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(path("ziel.dvx"));
    prompts.messages.clear();
    write("liste.csv", c.content);
    request.two_names = c.two_names;
    const ImportResult result = run();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(result.imported, c.imported);
    EXPECT_EQ(result.status, "Fehler beim Import!  " + std::to_string(c.imported) + " Datensätze importiert");
    EXPECT_EQ(std::filesystem::exists(path("ziel.dvx")), c.imported > 0);
  }
}

// A birthday counts as present if day, month and the whole name agree, whatever the year: Anna of
// 1985 is skipped, Ann is not. Lines already taken from the same list count as well, so the second
// Bert is left out.
TEST_F(ImportTest, BirthdaysAlreadyThereAreNotAddedAgain) {
  const std::string anna = record(25569, "B Anna A"); // 1 January
  struct Case {
    const char* what;
    std::string target; // before the import
    std::string source;
    bool two_names;
    std::string status;
    std::string added;
  } cases[] = {
      {"the mended list after a stop", anna + record(25570, "B Bert A"),
       "Anna,1.1.1970\r\nBert,2.1.1970\r\nCarl,3.1.1970\r\n", false,
       " 1 Datensätze erfolgreich importiert, 2 schon vorhanden", record(25571, "B Carl A")},
      {"another year, same day and month", anna, "Anna,1.1.1985\r\n", false,
       " 0 Datensätze erfolgreich importiert, 1 schon vorhanden", ""},
      {"a name only within another word", anna, "Ann,1.1.1970\r\n", false,
       " 1 Datensätze erfolgreich importiert", record(25569, "B Ann A")},
      {"the same name on another day", anna, "Anna,2.1.1970\r\n", false,
       " 1 Datensätze erfolgreich importiert", record(25570, "B Anna A")},
      {"a line the list repeats", "", "Bert,2.1.1970\r\nBert,2.1.1970\r\n", false,
       " 1 Datensätze erfolgreich importiert, 1 schon vorhanden", record(25570, "B Bert A")},
      {"two names", record(25569, "B Anna Berg A"), "Anna,Berg,1.1.1970\r\nAnna,Roth,1.1.1970\r\n", true,
       " 1 Datensätze erfolgreich importiert, 1 schon vorhanden", record(25569, "B Anna Roth A")},
      {"a stop after one already there", anna, "Anna,1.1.1970\r\nBert,2.1.1970\r\nCarl,31.02.1970\r\n", false,
       "Fehler beim Import!  1 Datensätze importiert, 1 schon vorhanden", record(25570, "B Bert A")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(path("ziel.dvx"));
    // An empty target means no file at all, not an empty file.
    if (!c.target.empty()) write("ziel.dvx", c.target);
    write("liste.csv", c.source);
    request.two_names = c.two_names;
    EXPECT_EQ(run().status, c.status);
    // What the target held must remain byte for byte, with new records only at its end.
    EXPECT_EQ(read(path("ziel.dvx")), c.target + c.added);
  }
}

TEST_F(ImportTest, OnlyBirthdayRecordsCount) {
  // An appointment of that day naming the person is no birthday.
  const std::string appointment = crlf({"", "<record>", "<date=25569>", "Anna anrufen", "</record>"});
  write("ziel.dvx", appointment);
  write("liste.csv", "Anna,1.1.1970\r\n");
  EXPECT_EQ(run().status, " 1 Datensätze erfolgreich importiert");
  EXPECT_EQ(read(path("ziel.dvx")), appointment + record(25569, "B Anna A"));
}

TEST_F(ImportTest, FailuresAreReported) {
  EXPECT_FALSE(run().ok); // no source file
  EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Fehler beim Import"});

  // A target that cannot be written: its message is the only one, also when a bad date stops
  // the import after it.
  request.target = path("fehlt/ziel.dvx");
  for (const char* source : {"Anna,1.1.1970\r\n", "Anna,1.1.1970\r\nBert,31.02.1970\r\n"}) {
    SCOPED_TRACE(source);
    prompts.messages.clear();
    write("liste.csv", source);
    const ImportResult result = run();
    EXPECT_FALSE(result.ok);
    // Anna's line is valid in both lists, but only records that reached the file are counted.
    EXPECT_EQ(result.imported, 0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].text.find(request.target), std::string::npos);
    EXPECT_EQ(result.status, "Fehler beim Import!  0 Datensätze importiert");
  }
}

} // namespace
} // namespace dv
