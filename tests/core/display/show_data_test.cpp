/*
 * Tests a whole build of the display: show_data reads the record files named in the engine, files
 * due records as entries, sorts them by group and date, and returns the formatted text, a sound
 * request or the wish to end the program. The fixture gives each test a folder, an empty main file
 * and a fixed reference date. Tests then rewrite the main file or change settings and switches,
 * and mostly compare the plain text that shown returns. One test fills entries with add_entry and
 * calls sort_by_group and display directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/display/show_data.hpp"
#include "support/recording_prompts.hpp"

namespace dv {
namespace {

namespace fs = std::filesystem;

class ShowData : public ::testing::Test {
protected:
  void SetUp() override {
    // Process id and test name keep tests that run side by side apart. A process id can come round
    // again, so leftovers are removed before the folder is made.
    dir = fs::temp_directory_path() / ("dv_show_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine.group_list = default_group_list();
    engine.reference_date = make_date(2023, 5, 2); // a Tuesday, no holiday
    // main_file rewrites this same path, so a test touches data_files only when it means another
    // file.
    engine.data_files[1] = file("main.dvx", "");
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string file(const std::string& name, const std::string& lines) {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << lines;
    return path;
  }
  void main_file(const std::string& lines) { file("main.dvx", lines); }

  // The plain text of a build that must replace the view's content.
  std::string shown() {
    const ShowDataResult r = show_data(engine);
    EXPECT_FALSE(r.end_program);
    EXPECT_TRUE(r.display.text);
    return r.display.text ? r.display.text->plain_text() : "";
  }

  // Puts an entry into the engine without reading a file. The slot is fetched before next_entry is
  // raised; the other way round would skip one.
  void add_entry(const std::string& text, const std::string& group, Date sort_date, int32_t color = 0) {
    DisplayEntry& e = current_entry(engine);
    ++engine.next_entry;
    e.text = text;
    e.group = group;
    e.sort_date = sort_date;
    e.color = color;
  }

  fs::path dir;
  Settings settings;
  test::RecordingPrompts prompts;
  // Declared after settings and prompts because it is built from them and members are built in
  // order of declaration. Later changes to settings reach it, which the tests rely on.
  Engine engine{settings, prompts};
};

// Two birthdays of a group (12 May read before 3 May) and an appointment without group.
const std::string kBirthdaysAndAppointment = "<record>\r\n<date=12.05.1970>\r\n<active_before=14>\r\n"
                                             "<group=geburtstage>\r\nAnna\r\n</record>\r\n"
                                             "<record>\r\n<date=03.05.1980>\r\n<group=Geburtstage>\r\n"
                                             "Bernd\r\n</record>\r\n"
                                             "<record>\r\n<date=10.05.2023>\r\n<active=once>\r\n"
                                             "Zahnarzt\r\n</record>\r\n";
const std::string kDateLine = "Dienstag, 2.5.2023\r\n\r\n";

// Seen from 2 May, Bernd is 1 day ahead, Zahnarzt 8 and Anna 10. The entry without a group still
// comes first, and one heading serves both spellings of the group.
TEST_F(ShowData, EntriesWithoutGroupFirstThenEachGroupByDate) {
  main_file(kBirthdaysAndAppointment);
  EXPECT_EQ(shown(), kDateLine + "Zahnarzt\r\n\r\n" + "Geburtstage:\r\n\r\n" + "Bernd\r\n\r\nAnna\r\n\r\n");
  EXPECT_TRUE(prompts.messages.empty());
}

// With groups off only the dates decide, here 3, 10 and 12 May, and no heading is written.
TEST_F(ShowData, WithoutGroupsAllEntriesAreOneBlockByDate) {
  settings.Groups = false;
  main_file(kBirthdaysAndAppointment);
  EXPECT_EQ(shown(), kDateLine + "Bernd\r\n\r\nZahnarzt\r\n\r\nAnna\r\n\r\n");
}

// The blank line after an entry goes, so a heading brings its own one before it. The blank lines
// after the date line and after the heading stay.
TEST_F(ShowData, SupressSpaceDropsEmptyLinesAndPutsOneBeforeEachGroup) {
  settings.SupressSpace = true;
  main_file(kBirthdaysAndAppointment);
  EXPECT_EQ(shown(), kDateLine + "Zahnarzt\r\n" + "\r\nGeburtstage:\r\n\r\n" + "Bernd\r\nAnna\r\n");
}

// Priorities 3 and 2 sort by fixed early dates, 1 January 1970 and 1 January 1980, and so come
// before records sorted by their event, here 2 and 3 May. Whether the priority line stands before
// or after the date makes no difference.
TEST_F(ShowData, PriorityThreeBeforeTwoBeforeTheDatedRecords) {
  main_file(
      "<record>\r\n<date=03.05.1980>\r\n<active_before=14>\r\n<group=termine>\r\nJahrestag\r\n</record>\r\n"
      "<record>\r\n<date=04.05.1990>\r\n<priority=2>\r\n<group=termine>\r\nZwei\r\n</record>\r\n"
      "<record>\r\n<priority=3>\r\n<date=05.05.1990>\r\n<group=termine>\r\nDrei\r\n</record>\r\n"
      "<record>\r\n<date=02.05.1990>\r\n<group=termine>\r\nHeute\r\n</record>\r\n");
  EXPECT_EQ(shown(),
            kDateLine + "Termine:\r\n\r\n" + "Drei\r\n\r\nZwei\r\n\r\nHeute\r\n\r\nJahrestag\r\n\r\n");
}

TEST_F(ShowData, EmptyFileShowsTheDateLineWithItsHoliday) {
  EXPECT_EQ(shown(), kDateLine);
  engine.reference_date = make_date(2023, 5, 1);
  EXPECT_EQ(shown(), "Montag, 1.5.2023, Maifeiertag\r\n\r\n");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ShowData, MissingMainFileKeepsThePreviousContent) {
  engine.data_files[1] = (dir / "fehlt.dvx").string();
  engine.event_today_seen = true; // from an earlier build with PlaySound off
  settings.PlaySound = true;
  const ShowDataResult r = show_data(engine);
  EXPECT_FALSE(r.display.text);
  // The sound request does not depend on the content being replaced.
  EXPECT_EQ(r.display.sound_file, settings.SoundFile);
  ASSERT_EQ(prompts.texts(), std::vector<std::string>{"Datei nicht gefunden\r\n" + engine.data_files[1]});
  EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
}

// If a build added its linked files to those of the build before, the second one would show
// Verlinkt twice and data_file_count would pass 2.
TEST_F(ShowData, LinkedFilesAreReadAfterTheMainFileAtEveryBuild) {
  file("linked.dvx", "<record>\r\nVerlinkt\r\n</record>\r\n");
  main_file("<add_file=linked.dvx>\r\n<record>\r\nHaupt\r\n</record>\r\n");
  const std::string expected = kDateLine + "Haupt\r\n\r\nVerlinkt\r\n\r\n";
  EXPECT_EQ(shown(), expected);
  EXPECT_EQ(shown(), expected);
  EXPECT_EQ(engine.data_file_count, 2);
}

// The switch wins over data_files[1] at each build: the path set in between is replaced again, as
// the last check shows.
TEST_F(ShowData, FileSwitchReplacesTheMainFileAtEveryBuild) {
  const std::string other = file("other.dvx", "<record>\r\nAndere Datei\r\n</record>\r\n");
  engine.switches = read_switches({"/file=" + other, "/no_logo"});
  EXPECT_EQ(shown(), kDateLine + "Andere Datei\r\n\r\n");
  engine.data_files[1] = (dir / "main.dvx").string(); // as the open command would
  EXPECT_EQ(shown(), kDateLine + "Andere Datei\r\n\r\n");
  EXPECT_EQ(engine.data_files[1], other);
}

TEST_F(ShowData, AFileSwitchWithoutFolderMeansAFileOfTheDataFolder) {
  file("other.dvx", "<record>\r\nAndere Datei\r\n</record>\r\n");
  engine.program_folder = dir.string();
  engine.switches = read_switches({"/file=other.dvx"});
  EXPECT_EQ(shown(), kDateLine + "Andere Datei\r\n\r\n");
}

// The switch is taken without its slash too. The first build reads the empty main file from SetUp,
// asks to end and gives no text; a single record that is always due is enough for a normal build.
TEST_F(ShowData, NoEventsEndsTheProgramOnlyWhenNothingIsDue) {
  engine.switches = read_switches({"/no_logo", "no_events"});
  const ShowDataResult empty = show_data(engine);
  EXPECT_TRUE(empty.end_program);
  EXPECT_FALSE(empty.display.text);

  main_file("<record>\r\n<active=always>\r\nImmer\r\n</record>\r\n");
  const ShowDataResult one = show_data(engine);
  EXPECT_FALSE(one.end_program);
  ASSERT_TRUE(one.display.text);
  EXPECT_EQ(one.display.text->plain_text(), kDateLine + "Immer\r\n\r\n");
}

// The greeting stands between the date line and the entries from 14 to 16 December; the 13th and
// the 17th are the nearest days without it.
TEST_F(ShowData, GreetingOnTheFirstReleaseDayAndTheTwoDaysBefore) {
  main_file("<record>\r\n<active=always>\r\nImmer\r\n</record>\r\n");
  const std::string block_end = "Bitte schreibt mir doch eine Postkarte aus eurer Stadt\r\n\r\n"
                                "Dorvalen\r\n"
                                "ein Erinnerungsprogramm für den Linux-Desktop\r\n"
                                "erstmals erschienen am 16. Dezember\r\n"
                                "Grüße gern an die Entwickler des Projekts\r\n"
                                "Danke, dass ihr Dorvalen benutzt!\r\n\r\n";
  struct Case {
    int day;
    std::string date_line;
    std::string greeting;
  };
  const Case cases[] = {
      {13, "Mittwoch, 13.12.2023", ""},
      {14, "Donnerstag, 14.12.2023", "habe übermorgen Geburtstag!"},
      {15, "Freitag, 15.12.2023", "habe morgen Geburtstag!"},
      {16, "Samstag, 16.12.2023", "habe heute Geburtstag!"},
      {17, "Sonntag, 17.12.2023, 3. Advent", ""},
  };
  for (const auto& c : cases) {
    engine.reference_date = make_date(2023, 12, c.day);
    const std::string greeting =
        c.greeting.empty() ? "" : "Hi, ich (der Autor des Programms)\r\n" + c.greeting + "\r\n" + block_end;
    EXPECT_EQ(shown(), c.date_line + "\r\n\r\n" + greeting + "Immer\r\n\r\n") << c.day;
  }
}

// A build with PlaySound off leaves event_today_seen set, so the next one with it on asks for the
// sound and clears the flag. A record that is due but falls tomorrow asks for none.
TEST_F(ShowData, SoundIsRequestedOnceForAnEventToday) {
  main_file("<record>\r\n<date=02.05.1970>\r\nGeburtstag heute\r\n</record>\r\n");
  settings.SoundFile = "standard.wav";

  settings.PlaySound = false;
  EXPECT_EQ(show_data(engine).display.sound_file, "");
  EXPECT_TRUE(engine.event_today_seen);

  settings.PlaySound = true;
  EXPECT_EQ(show_data(engine).display.sound_file, "standard.wav");
  EXPECT_FALSE(engine.event_today_seen);

  main_file("<record>\r\n<date=03.05.1970>\r\n<active_before=1>\r\nMorgen\r\n</record>\r\n");
  EXPECT_EQ(show_data(engine).display.sound_file, "");
}

// The record's own 65280 replaces RecordColor in its entry, while heading and date line keep 255.
// FontItalic, the third value, reaches heading and entry but not the date line.
TEST_F(ShowData, AttributesOfDateLineHeadingsAndEntries) {
  settings.RecordColor = 255;
  settings.BackgroundColor = 0xE0FFFF;
  settings.FontName = "DejaVu Serif";
  settings.FontSize = 14;
  settings.FontItalic = true;
  main_file("<record>\r\n<color=65280>\r\n<group=termine>\r\n<active=always>\r\nGrün\r\n</record>\r\n");
  const ShowDataResult r = show_data(engine);
  ASSERT_TRUE(r.display.text);
  const FormattedText& t = *r.display.text;
  EXPECT_EQ(t.background, 0xE0FFFF);
  EXPECT_EQ(t.left_indent, 100);

  // Gives the attributes of the first run that holds the text. On a miss it fails the test and
  // falls back to the first run, so t.runs must not be empty.
  auto run_with = [&](const std::string& text) -> const TextAttributes& {
    for (const auto& run : t.runs)
      if (run.text.find(text) != std::string::npos) return run.attributes;
    ADD_FAILURE() << "no run with " << text;
    return t.runs.front().attributes;
  };
  // The date line is written right after the view is cleared, in the view's own font.
  EXPECT_EQ(run_with("Dienstag"), (TextAttributes{255, true, false, true, "", 0}));
  EXPECT_EQ(run_with("Termine:"), (TextAttributes{255, true, true, true, "DejaVu Serif", 14}));
  EXPECT_EQ(run_with("Grün"), (TextAttributes{65280, false, true, false, "DejaVu Serif", 14}));
}

TEST_F(ShowData, EqualDatesKeepReadingOrderAndGroupNamesIgnoreCase) {
  const Date d = make_date(2023, 5, 9);
  add_entry("b\r\n", "GEBURTSTAGE", d);
  add_entry("c\r\n", "geburtstage", d);
  add_entry("", "Geburtstage", d);
  add_entry("a\r\n", "Geburtstage", d - 1);
  // Five days later than d, yet shown first, because the block without a group leads.
  add_entry("x\r\n", "", d + 5);
  // Set by hand, since these entries did not come from a file.
  engine.file_read = true;
  const SortedTable table = sort_by_group(engine);
  ASSERT_EQ(table.rows.size(), 5u);
  // first and end bound each block as a half-open range of rows: block 0 is row 0, block 1 is rows
  // 1 to 4, and equal bounds mean an empty block.
  EXPECT_EQ(table.first[0], 0u);
  EXPECT_EQ(table.end[0], 1u);
  EXPECT_EQ(table.first[1], 1u);
  EXPECT_EQ(table.end[1], 5u);
  EXPECT_EQ(table.first[2], table.end[2]);

  const DisplayResult r = display(engine, table);
  ASSERT_TRUE(r.text);
  // An entry with an empty text still gets its empty line.
  EXPECT_EQ(r.text->plain_text(),
            kDateLine + "x\r\n\r\n" + "Geburtstage:\r\n\r\n" + "a\r\n\r\nb\r\n\r\nc\r\n\r\n\r\n");
}

// Groups count from 1, with the empty name at index 0. G10 is the last one shown; the entry of G11
// is left out, with one message from sorting and one from display at both builds.
TEST_F(ShowData, MoreThanTenGroupsShowTheFirstTenAndReportAtEveryBuild) {
  engine.group_list = {""};
  for (int g = 1; g <= 12; ++g) engine.group_list.push_back("G" + std::to_string(g));
  main_file("<record>\r\n<active=always>\r\n<group=G10>\r\nZehn\r\n</record>\r\n"
            "<record>\r\n<active=always>\r\n<group=G11>\r\nElf\r\n</record>\r\n");
  const std::vector<std::string> errors = {"Fehler in sort_by_group bitte Autor benachrichtigen",
                                           "Fehler in display bitte Autor benachrichtigen"};
  for (int build = 1; build <= 2; ++build) {
    prompts.messages.clear();
    EXPECT_EQ(shown(), kDateLine + "G10:\r\n\r\nZehn\r\n\r\n");
    EXPECT_EQ(prompts.texts(), errors);
    for (const auto& m : prompts.messages) EXPECT_EQ(m.icon, Icon::Critical);
  }
}

// On the last day of its lead time a monthly record sorts by its event day, not by its record date
// (planted: the monthly lead compared with "<" instead of "<="; the record was still shown, only
// sorted by its record date's anniversary, after the birthday).
TEST_F(ShowData, MonthlyRecordOnItsLastLeadDaySortsByItsEventDay) {
  main_file("<record>\r\n<date=01.01.2000>\r\n<active=monthly>\r\n<active_day=5>\r\n<active_before=3>\r\n"
            "<group=geburtstage>\r\nStammtisch\r\n</record>\r\n"
            "<record>\r\n<date=06.05.1980>\r\n<active_before=14>\r\n<group=geburtstage>\r\nBernd\r\n"
            "</record>\r\n");
  engine.reference_date = make_date(2023, 5, 2); // the 5th is three days ahead
  EXPECT_EQ(shown(), kDateLine + "Geburtstage:\r\n\r\nStammtisch\r\n\r\nBernd\r\n\r\n");
  engine.reference_date = make_date(2023, 5, 1); // four days ahead: not yet
  EXPECT_EQ(shown(), "Montag, 1.5.2023, Maifeiertag\r\n\r\nGeburtstage:\r\n\r\nBernd\r\n\r\n");
}

// Many entries of one group on one day keep the order they were read in (planted: std::sort in
// place of std::stable_sort, which keeps small groups in order by chance).
TEST_F(ShowData, ManyEntriesOfOneDayKeepTheirReadingOrder) {
  std::string records, expected;
  for (int i = 1; i <= 40; ++i) {
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    // Every fifth one a day earlier, so the sort has to move entries.
    const std::string date = i % 5 == 0 ? "03.05.1980" : "04.05.1980";
    records += "<record>\r\n<date=" + date + ">\r\n<active_before=14>\r\n<group=geburtstage>\r\nE" + n +
               "\r\n</record>\r\n";
  }
  // Pass 0 gathers the 8 entries of 3 May (E05, E10 up to E40), pass 1 the 32 of 4 May, each in
  // rising number, which is the order a stable sort gives.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 1; i <= 40; ++i)
      if ((i % 5 == 0) == (pass == 0))
        expected += "E" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\r\n\r\n";
  main_file(records);
  EXPECT_EQ(shown(), kDateLine + "Geburtstage:\r\n\r\n" + expected);
}

} // namespace
} // namespace dv
