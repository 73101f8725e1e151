/*
 * Checks the record editor from loading a record through editing and preview to writing it back.
 * compose_record is tested alone, as a pure step from box values to lines; the other tests open a
 * RecordEditor on a scratch file, change its values and compare the file's bytes, the stored
 * settings and the messages. save replaces the current record or adds a new one, append adds a
 * copy, and both check the text first. An editor remembers what it read, so a file changed in
 * between is noticed on save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/records/record_editor.hpp"
#include "support/recording_prompts.hpp"
#include "support/scratch_folder.hpp"

namespace dv {
namespace {

using Lines = std::vector<std::string>;

// Also puts a line end after the last line, so an expected file ends the way the editor writes it.
std::string crlf(const Lines& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

class RecordEditorTest : public ::testing::Test {
protected:
  RecordEditorTest() {
    // Gives each test its own file name. The file itself is not created here, which the test of a
    // missing file relies on.
    static int n = 0;
    path = (test::scratch_folder() / ("editor_" + std::to_string(n++) + ".dvx")).string();
    // Placeholders and the preview of an empty date box depend on this day, so it is fixed.
    engine.reference_date = make_date(2001, 3, 10);
    // Position 0 is an empty placeholder, so the stored group number 1 means "Geburtstage" and 2
    // means "Termine".
    engine.group_list = {"", "Geburtstage", "Termine"};
    settings.RecordColor = 0;
    registry.registry_create_key(kProgramKey, kProgramKeyClass);
  }
  void write(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  std::string read() const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Records count from 1. Number 0, or one past the last record, opens a new record instead.
  RecordEditor open(int record) { return RecordEditor(engine, registry, path, record); }
  std::optional<RegistryValue> stored(const std::string& name) {
    RegistryValue v;
    if (!registry.registry_read_value(kProgramKey, name, v)) return std::nullopt;
    return v;
  }

  std::string path;
  Settings settings;
  test::RecordingPrompts prompts;
  MemoryRegistry registry;
  // Declared after settings and prompts because it is built from them, and members are built in
  // the order of their declaration.
  Engine engine{settings, prompts};
};

// Two records around the one the tests edit.
const Lines kFirst = {"<record>", "<date=36526>", "<active_before=3>", "Erster", "</record>"};
// Begins with an empty line that belongs to the file around the edited record, so the comparisons
// also show whether a save leaves the neighbours' blank lines alone.
const Lines kLast = {"", "<record>", "<active=always>", "Letzter", "</record>"};
Lines around(const Lines& middle) {
  Lines all = kFirst;
  all.insert(all.end(), middle.begin(), middle.end());
  all.insert(all.end(), kLast.begin(), kLast.end());
  return all;
}

// The lines have a fixed order: date, recurrence with its details, colour, lead time, group, text.
// A missing date simply leaves out the date line.
TEST(ComposeRecord, EachRecurrenceWritesItsLines) {
  const Date date = make_date(1970, 12, 24); // day 25926
  struct Case {
    const char* what;
    EditorValues values;
    std::optional<Date> date;
    Lines lines;
  };
  // Starts from values that add no optional line: the group "keine" means no group.
  const auto values = [](Recurrence r, std::string lead, std::string text = "Text") {
    EditorValues v;
    v.recurrence = r;
    v.lead = std::move(lead);
    v.group = "keine";
    v.text = std::move(text);
    return v;
  };
  EditorValues periodic_empty = values(Recurrence::Periodic, "0");
  // An empty period and a period of 0 both become 7 in the file, while 10 stays 10.
  EditorValues periodic_zero = periodic_empty;
  periodic_zero.period = "0";
  EditorValues periodic_ten = periodic_empty;
  periodic_ten.period = "10";
  EditorValues monthly_day = values(Recurrence::MonthlyDay, "2");
  monthly_day.day = "15";
  // Weekday 0 means a day of the month, and kNoWeekday is treated the same way. From 1, Sunday,
  // the day box counts weeks instead: day 2 with weekday 1 is the second Sunday, written as
  // active_day=sunday and active_week=2.
  monthly_day.weekday = 0;
  EditorValues monthly_none = monthly_day;
  monthly_none.weekday = kNoWeekday;
  EditorValues monthly_sunday = monthly_day;
  monthly_sunday.day = "2";
  monthly_sunday.weekday = 1;
  EditorValues red = values(Recurrence::Yearly, "14");
  red.color = 255;
  EditorValues grouped = values(Recurrence::Yearly, "");
  grouped.group = "Geburtstage";
  EditorValues no_group = values(Recurrence::Yearly, "7");
  no_group.group = "KEINE";

  const Case cases[] = {
      {"yearly with lead 14",
       values(Recurrence::Yearly, "14"),
       date,
       {"<record>", "<date=25926>", "<active_before=14>", "Text", "</record>"}},
      {"once",
       values(Recurrence::Once, "3"),
       date,
       {"<record>", "<date=25926>", "<active=once>", "<active_before=3>", "Text", "</record>"}},
      {"always has no lead line",
       values(Recurrence::Always, ""),
       date,
       {"<record>", "<date=25926>", "<active=always>", "Text", "</record>"}},
      {"periodic with an empty period",
       periodic_empty,
       date,
       {"<record>", "<date=25926>", "<active=periodic>", "<periodic_repeat=7>", "<active_before=0>", "Text",
        "</record>"}},
      {"periodic with period 0",
       periodic_zero,
       date,
       {"<record>", "<date=25926>", "<active=periodic>", "<periodic_repeat=7>", "<active_before=0>", "Text",
        "</record>"}},
      {"periodic every 10 days",
       periodic_ten,
       date,
       {"<record>", "<date=25926>", "<active=periodic>", "<periodic_repeat=10>", "<active_before=0>", "Text",
        "</record>"}},
      {"monthly on day 15",
       monthly_day,
       std::nullopt,
       {"<record>", "<active=monthly>", "<active_day=15>", "<active_before=2>", "Text", "</record>"}},
      {"monthly without weekday choice",
       monthly_none,
       std::nullopt,
       {"<record>", "<active=monthly>", "<active_day=15>", "<active_before=2>", "Text", "</record>"}},
      {"monthly on the 2nd Sunday",
       monthly_sunday,
       std::nullopt,
       {"<record>", "<active=monthly>", "<active_day=sunday>", "<active_week=2>", "<active_before=2>", "Text",
        "</record>"}},
      {"colour other than the default, with its blank",
       red,
       date,
       {"<record>", "<date=25926>", "<color= 255>", "<active_before=14>", "Text", "</record>"}},
      {"group, and an empty lead written as it is",
       grouped,
       std::nullopt,
       {"<record>", "<active_before=>", "<group=Geburtstage>", "Text", "</record>"}},
      {"group keine in any case gives no line",
       no_group,
       std::nullopt,
       {"<record>", "<active_before=7>", "Text", "</record>"}},
      {"an empty text is one empty line",
       values(Recurrence::Yearly, "1", ""),
       std::nullopt,
       {"<record>", "<active_before=1>", "", "</record>"}},
      {"text lines as they stand, any line end",
       values(Recurrence::Yearly, "1", " a \r\n\nb\rc"),
       std::nullopt,
       {"<record>", "<active_before=1>", " a ", "", "b", "c", "</record>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The 0 is the default colour, so only the case with 255 has a colour line. The text is cut at
    // \r\n, \n and \r alike: " a \r\n\nb\rc" gives " a ", an empty line, "b" and "c", with blanks
    // kept.
    EXPECT_EQ(compose_record(c.values, c.date, 0), c.lines);
  }
}

TEST_F(RecordEditorTest, NewRecordStartsFromTheRememberedLeadAndGroup) {
  write(crlf(kFirst));
  write_text_value(registry, "DaysBefore", "7");
  write_number_value(registry, "PrefGroup", 2);
  RecordEditor e = open(0);
  const EditorValues& v = e.values();
  EXPECT_TRUE(v.new_record);
  // The file holds one record, so the new one is number 2 before anything has been written.
  EXPECT_EQ(e.current_record(), 2);
  EXPECT_EQ(v.recurrence, Recurrence::Yearly);
  EXPECT_EQ(v.date, "");
  EXPECT_EQ(v.lead, "7");
  EXPECT_EQ(v.group, "Termine");
  EXPECT_EQ(v.text, "");
  EXPECT_TRUE(prompts.messages.empty());

  // Without the settings: 21 days and no group; a preferred group past the list is ignored.
  registry.registry_delete_value(kProgramKey, "DaysBefore");
  // The group list has positions 0 to 2, so 3 lies just past its end.
  write_number_value(registry, "PrefGroup", 3);
  RecordEditor fresh = open(5);
  EXPECT_EQ(fresh.values().lead, "21");
  EXPECT_EQ(fresh.values().group, "keine");
  EXPECT_EQ(fresh.current_record(), 2);
}

// Choosing an option keeps the contents of the boxes it disables and empties them; an option that
// enables a box again brings the kept value back. The steps build on each other, so their order
// matters.
TEST_F(RecordEditorTest, OptionsEmptyTheBoxesTheyDisableAndRestoreThem) {
  write(crlf(kFirst));
  RecordEditor e = open(0);
  EditorValues& v = e.values();
  // The first option change of the load kept the form's values.
  EXPECT_EQ(e.remembered().period, "14");
  EXPECT_EQ(e.remembered().day, "1");
  EXPECT_EQ(e.remembered().weekday, 0);
  v.date = "24.12.1970";
  v.lead = "14";

  // Monthly has no use for the date, which is put aside and emptied. The lead box stays enabled
  // and keeps its 14.
  e.choose(Recurrence::MonthlyDay);
  EXPECT_EQ(v.date, "");
  EXPECT_EQ(v.day, "1");
  EXPECT_EQ(v.weekday, 0);
  EXPECT_EQ(v.lead, "14");
  v.day = "2";
  v.weekday = 3;
  e.choose(Recurrence::Yearly);
  EXPECT_EQ(v.date, "24.12.1970");
  EXPECT_EQ(v.day, "");
  EXPECT_EQ(v.weekday, kNoWeekday);
  e.choose(Recurrence::MonthlyDay);
  EXPECT_EQ(v.day, "2");
  EXPECT_EQ(v.weekday, 3);

  e.choose(Recurrence::Periodic);
  EXPECT_EQ(v.period, "14");
  EXPECT_EQ(v.date, "24.12.1970");
  v.period = "10";
  // Always disables both period and lead. Choosing Once afterwards brings back only the lead, and
  // the period 10 waits until Periodic is chosen again.
  e.choose(Recurrence::Always);
  EXPECT_EQ(v.period, "");
  EXPECT_EQ(v.lead, "");
  e.choose(Recurrence::Once);
  EXPECT_EQ(v.lead, "14");
  e.choose(Recurrence::Periodic);
  EXPECT_EQ(v.period, "10");

  // Choosing the chosen option changes nothing.
  v.period = "";
  e.choose(Recurrence::Periodic);
  EXPECT_EQ(v.period, "");

  for (EditorBox box : {EditorBox::Date, EditorBox::Lead, EditorBox::Period, EditorBox::Day}) {
    SCOPED_TRACE(static_cast<int>(box));
    EXPECT_EQ(box_enabled(Recurrence::Yearly, box), box == EditorBox::Date || box == EditorBox::Lead);
    EXPECT_EQ(box_enabled(Recurrence::MonthlyDay, box), box == EditorBox::Lead || box == EditorBox::Day);
  }
  EXPECT_FALSE(box_enabled(Recurrence::Always, EditorBox::Lead));
  EXPECT_TRUE(box_enabled(Recurrence::Periodic, EditorBox::Period));
}

// Tags the editor has boxes for leave the text, and the name and firstname lines are dropped. An
// unknown recurrence, an active_day that fits no box and other tags stay in the text as they
// stand.
TEST_F(RecordEditorTest, LoadsEachKindOfLine) {
  write(crlf(around({"<record>", "<date=25926>", "<active=monthly>", "<active_day=sunday>",
                     "<active_week=2.4>", "<color=255.5>", "<active_before=9>", "<group=TERMINE>",
                     "<name=Meier>", "", "\t<firstname=Anna>", "Hallo\t<d.m.>  ", "<active=weekly>",
                     "<active_day=-2>", "<other=1>", "</record>"})));
  RecordEditor e = open(2);
  const EditorValues& v = e.values();
  EXPECT_FALSE(v.new_record);
  EXPECT_EQ(v.recurrence, Recurrence::MonthlyDay);
  EXPECT_EQ(v.date, "");
  // The date line was read, but a monthly record has no date box, so the value is only remembered.
  EXPECT_EQ(e.remembered().date, "24.12.1970");
  // With a weekday the day box holds the week exactly as written, here "2.4", while the colour
  // 255.5 is rounded to 256.
  EXPECT_EQ(v.day, "2.4");
  EXPECT_EQ(v.weekday, 1);
  EXPECT_EQ(v.color, 256);
  EXPECT_EQ(v.lead, "9");
  EXPECT_EQ(v.group, "Termine");
  // The tab becomes a blank and the blanks at the end go. The empty line before the dropped
  // firstname line stays as the first text line.
  EXPECT_EQ(v.text, "\nHallo <d.m.>\n<active=weekly>\n<active_day=-2>\n<other=1>");

  write(crlf({"<record>", "<periodic_repeat=10x>", "<date=24.12.70>", "<active=always>", "T", "</record>"}));
  RecordEditor periodic = open(1);
  EXPECT_EQ(periodic.values().recurrence, Recurrence::Always);
  EXPECT_EQ(periodic.values().lead, "");
  EXPECT_EQ(periodic.values().date, "24.12.1970");
  // Reading the number stops at the x, so "10x" gives 10. The period box of an Always record is
  // disabled, which is why the value is found among the remembered ones.
  EXPECT_EQ(periodic.remembered().period, "10");
}

// A date line makes the record yearly again, so <active=once> counts only if it comes after the
// date.
TEST_F(RecordEditorTest, TheLineOrderDecidesTheRecurrence) {
  write(crlf({"<record>", "<active=once>", "<date=25926>", "A", "</record>", "<record>", "<date=25926>",
              "<active=once>", "B", "</record>", "<record>", "<date=kein Datum>", "C", "</record>"}));
  EXPECT_EQ(open(1).values().recurrence, Recurrence::Yearly);
  EXPECT_EQ(open(2).values().recurrence, Recurrence::Once);
  RecordEditor no_date = open(3);
  // An unreadable date stays in the box as written, so that the user can correct it.
  EXPECT_EQ(no_date.values().date, "kein Datum");
  EXPECT_FALSE(no_date.preview().text);
  // Opening the record and asking for its preview together give just one message.
  EXPECT_EQ(prompts.texts(), Lines{"Falsches Datum in einem Datensatz, bitte korrigieren"});
}

// The saved record is composed anew and not patched: the name line is gone, the group has the
// spelling of the list and the colour has its blank. The records before and after must come out
// byte for byte.
TEST_F(RecordEditorTest, RoundTripReplacesTheRecordInTheMiddleOfTheFile) {
  write(crlf(around({"", "<record>", "<date=25926>", "<active=once>", "<color=255>", "<name=Meier>",
                     "<active_before=14>", "<group=geburtstage>", "", "<other=tag>", "Text", "</record>"})));
  RecordEditor e = open(2);
  ASSERT_EQ(e.save(), EditorResult::Written);
  EXPECT_EQ(read(), crlf(around({"", "<record>", "<date=25926>", "<active=once>", "<color= 255>",
                                 "<active_before=14>", "<group=Geburtstage>", "", "<other=tag>", "Text",
                                 "</record>"})));
  EXPECT_EQ(stored("DaysBefore"), RegistryValue{std::string("14")});
  // The group is stored as its position in the group list, the lead time as text.
  EXPECT_EQ(stored("PrefGroup"), RegistryValue{int32_t{1}});
  EXPECT_TRUE(prompts.messages.empty());
}

// The lead box shows a value even if the record has no lead line. Only a changed lead may add the
// line, or editing the text would alter when the record becomes active.
TEST_F(RecordEditorTest, ARecordWithoutLeadLineKeepsNoneUnlessTheLeadIsChanged) {
  struct Case {
    const char* what;
    std::function<void(EditorValues&)> change;
    Lines written;
  } cases[] = {
      {"text only",
       [](EditorValues& v) { v.text = "Neu"; },
       {"<record>", "<date=25926>", "Neu", "</record>"}},
      {"lead changed",
       [](EditorValues& v) { v.lead = "5"; },
       {"<record>", "<date=25926>", "<active_before=5>", "Text", "</record>"}},
      {"once",
       [](EditorValues& v) { v.recurrence = Recurrence::Once; },
       {"<record>", "<date=25926>", "<active=once>", "Text", "</record>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(crlf(around({"", "<record>", "<date=25926>", "Text", "</record>"})));
    RecordEditor e = open(2);
    c.change(e.values());
    ASSERT_EQ(e.save(), EditorResult::Written);
    // The empty line before the record is kept in front of the replaced one.
    Lines expected = {""};
    expected.insert(expected.end(), c.written.begin(), c.written.end());
    EXPECT_EQ(read(), crlf(around(expected)));
  }
}

// Opening tells once that the file is missing and still leaves a usable new record. The first save
// creates the file, beginning with the empty line that goes before each added record.
TEST_F(RecordEditorTest, NewRecordIntoAMissingFileCreatesIt) {
  RecordEditor e = open(0);
  EXPECT_EQ(prompts.texts(), Lines{"Datei nicht gefunden\r\n" + path});
  EXPECT_TRUE(e.values().new_record);
  e.values().date = "24.12.1970";
  e.values().lead = "14";
  e.values().text = "Neu";
  ASSERT_EQ(e.save(), EditorResult::Written);
  EXPECT_EQ(read(), crlf({"", "<record>", "<date=25926>", "<active_before=14>", "Neu", "</record>"}));
}

// After the append the editor still holds a new record, so the save adds a second one instead of
// replacing the first.
TEST_F(RecordEditorTest, AppendThenSaveOfANewRecordWritesTwoRecords) {
  write(crlf(kFirst));
  RecordEditor e = open(0);
  e.values().text = "Neu";
  e.choose(Recurrence::Always);
  ASSERT_EQ(e.append(), EditorResult::Written);
  EXPECT_EQ(e.current_record(), 2);
  EXPECT_EQ(e.record_count(), 2);
  // Always empties the lead box, and the empty text is stored as the remembered lead.
  EXPECT_EQ(stored("DaysBefore"), RegistryValue{std::string("")});
  ASSERT_EQ(e.save(), EditorResult::Written);
  const Lines added = {"", "<record>", "<active=always>", "Neu", "</record>"};
  Lines twice = kFirst;
  for (int i = 0; i < 2; ++i) twice.insert(twice.end(), added.begin(), added.end());
  EXPECT_EQ(read(), crlf(twice));
}

// After appending, the editor stands on the copy. The save therefore replaces "Kopie" and leaves
// the original record 1 untouched.
TEST_F(RecordEditorTest, AppendThenSaveOfAnExistingRecordReplacesTheCopy) {
  write(crlf(kFirst));
  RecordEditor e = open(1);
  e.values().text = "Kopie";
  ASSERT_EQ(e.append(), EditorResult::Written);
  e.values().text = "Geändert";
  ASSERT_EQ(e.save(), EditorResult::Written);
  Lines expected = kFirst;
  for (const char* l : {"", "<record>", "<date=36526>", "<active_before=3>", "Geändert", "</record>"})
    expected.push_back(l);
  EXPECT_EQ(read(), crlf(expected));
  // The backup copy holds the file as it was before the last write.
  std::ifstream backup(path.substr(0, path.size() - 3) + "bak", std::ios::binary);
  std::stringstream s;
  s << backup.rdbuf();
  EXPECT_NE(s.str().find("Kopie"), std::string::npos);
}

// 31 February is no date. save refuses before the settings or the file are touched, while append
// writes the record without a date line.
TEST_F(RecordEditorTest, OnceWithoutAValidDateIsRefusedBySaveButNotByAppend) {
  write(crlf(kFirst));
  RecordEditor e = open(1);
  e.choose(Recurrence::Once);
  e.values().date = "31.02.2001";
  const std::string before = read();
  EXPECT_EQ(e.save(), EditorResult::DateRefused);
  EXPECT_EQ(prompts.texts(), Lines{"Kein oder Falsches Datum bei einmaligem Termin"});
  EXPECT_EQ(read(), before);
  EXPECT_FALSE(stored("DaysBefore"));
  ASSERT_EQ(e.append(), EditorResult::Written);
  EXPECT_EQ(read(),
            before + crlf({"", "<record>", "<active=once>", "<active_before=3>", "Erster", "</record>"}));
}

// These lines would start or end a record, link a file, stop the reader or hold a number too large
// for it. One such line refuses the complete text, even in the middle of a line as in "siehe
// <add_file=y".
TEST_F(RecordEditorTest, TextLinesThatBreakTheFileAreRefused) {
  write(crlf(kFirst));
  const std::string before = read();
  for (const char* line : {"<record>", " </record> ", "<add_file=x.dvx>", "<", "siehe <add_file=y",
                           "<priority=99999>", "<color=99999999999>"}) {
    SCOPED_TRACE(line);
    prompts.messages.clear();
    RecordEditor e = open(1);
    // The bad line comes second, so checking only the first line of the text would not be enough.
    e.values().text = std::string("erste Zeile\n") + line;
    EXPECT_EQ(e.save(), EditorResult::TextRefused);
    EXPECT_EQ(e.append(), EditorResult::TextRefused);
    // One message from save and one from append; both must refuse with the file unchanged.
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_NE(prompts.messages[0].text.find(line), std::string::npos);
    EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
    EXPECT_EQ(read(), before);
  }
  // A line end pasted into a one-line box would split its tag line.
  prompts.messages.clear();
  RecordEditor pasted = open(1);
  pasted.values().group = "x\r\n<record>";
  EXPECT_EQ(pasted.save(), EditorResult::TextRefused);
  ASSERT_EQ(prompts.messages.size(), 1u);
  // The check looks at the composed tag line, not just at the text box, so the message quotes it
  // with the pasted line end.
  EXPECT_NE(prompts.messages[0].text.find("<group=x\r\n<record>>"), std::string::npos);
  EXPECT_EQ(read(), before);

  // Other tags stay text lines.
  RecordEditor e = open(1);
  e.values().text = "<active=always>";
  EXPECT_EQ(e.save(), EditorResult::Written);
}

TEST_F(RecordEditorTest, ASaveWhoseRecordIsGoneFailsAndSaysSo) {
  write(crlf(around({"<record>", "X", "</record>"})));
  // Three records are in the file at this moment. The rewrite below leaves one, so record 3 no
  // longer exists when save looks for it.
  RecordEditor e = open(3);
  write(crlf(kFirst));
  EXPECT_EQ(e.save(), EditorResult::FileChanged);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find(path), std::string::npos);
  EXPECT_EQ(read(), crlf(kFirst));
}

// The refused save reads the file again but keeps the typed text, so saving a second time writes
// "Geändert" and still keeps the record that was added meanwhile.
TEST_F(RecordEditorTest, ASaveOverAFileChangedSinceIsRefusedAndTheFileReadAgain) {
  write(crlf(around({"<record>", "Mitte", "</record>"})));
  RecordEditor e = open(2);
  e.values().text = "Geändert";
  // A cron job appends meanwhile: the record is still there, but the file is not what was read.
  const std::string changed = read() + crlf({"<record>", "Vom Cron", "</record>"});
  write(changed);
  EXPECT_EQ(e.save(), EditorResult::FileChanged);
  EXPECT_EQ(prompts.texts(), Lines{"Die Datei wurde inzwischen geändert:\n" + path});
  EXPECT_EQ(read(), changed);
  // Read again, the editor writes over the record in the file as it is now.
  EXPECT_EQ(e.save(), EditorResult::Written);
  EXPECT_NE(read().find("Geändert"), std::string::npos);
  EXPECT_NE(read().find("Vom Cron"), std::string::npos);
}

// "Lose" and its closing line follow record 1 without a start line, yet count as record 2. The
// save replaces exactly these lines, so "Drei" follows the new record directly.
TEST_F(RecordEditorTest, SaveCutsARecordWithoutItsOwnStartLineAsDeleteDoes) {
  write(crlf({"<record>", "Eins", "</record>", "Lose", "</record>", "<record>", "Drei", "</record>"}));
  RecordEditor e = open(2);
  e.values().text = "Neu";
  ASSERT_EQ(e.save(), EditorResult::Written);
  const std::string now = read();
  EXPECT_EQ(now.find("Lose"), std::string::npos);
  // Equal results from find and rfind mean that the word does not occur twice.
  EXPECT_EQ(now.find("Drei"), now.rfind("Drei")) << "the rest is not copied twice";
  EXPECT_EQ(now.find("Eins"), now.rfind("Eins")) << now;
  EXPECT_NE(now.find("Neu\r\n</record>\r\n<record>\r\nDrei"), std::string::npos) << now;
}

// The typed numbers are too large for the reader, so a saved record could not be read back. The
// test asks only that nothing is written and that one message appears, not which refusal is
// returned.
TEST_F(RecordEditorTest, NumbersTheReaderCannotHoldAreNotWritten) {
  write(crlf(kFirst));
  const std::string before = read();
  const struct {
    const char* what;
    std::function<void(EditorValues&)> set;
  } cases[] = {
      {"lead", [](EditorValues& v) { v.lead = "99999"; }},
      {"period", [](EditorValues& v) { v.recurrence = Recurrence::Periodic, v.period = "40000"; }},
      {"day of the month",
       [](EditorValues& v) { v.recurrence = Recurrence::MonthlyDay, v.weekday = 0, v.day = "40000"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prompts.messages.clear();
    RecordEditor e = open(1);
    c.set(e.values());
    EXPECT_NE(e.save(), EditorResult::Written);
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(read(), before);
  }
}

TEST_F(RecordEditorTest, CancelAndStandard) {
  write(crlf(kFirst));
  RecordEditor added = open(0);
  // Cancelling a new record steps back to the last real one, from 2 to 1. An existing record keeps
  // its number.
  added.cancel();
  EXPECT_EQ(added.current_record(), 1);
  RecordEditor existing = open(1);
  existing.cancel();
  EXPECT_EQ(existing.current_record(), 1);

  // Changed after the editor was opened, so standard must take the colour from the settings at the
  // time of the call. The lead falls back to 21 because none is stored.
  settings.RecordColor = 128;
  existing.choose(Recurrence::Always);
  existing.values().color = 255;
  existing.values().group = "Termine";
  existing.standard();
  EXPECT_EQ(existing.values().recurrence, Recurrence::Yearly);
  EXPECT_EQ(existing.values().color, 128);
  EXPECT_EQ(existing.values().lead, "21");
  EXPECT_EQ(existing.values().group, "keine");
}

TEST_F(RecordEditorTest, PreviewExpandsForTheDateBox) {
  write(crlf(kFirst));
  RecordEditor e = open(1);
  e.values().text = "am <d.m.yyyy>\n<years_after_date>";
  // The record is dated 1 January 2000 and the reference date is 10 March 2001. The count is 2,
  // the years up to 1 January 2002, and not the one full year that has passed. Lines are joined
  // with \r\n here, although the text box uses \n.
  EXPECT_EQ(e.preview().text, "am 1. 1. 2000\r\n2");
  e.values().date = "";
  // An empty date box stands for the reference date itself, so no years have passed.
  EXPECT_EQ(e.preview().text, "am 10. 3. 2001\r\n0");
  e.values().text = "<d";
  EXPECT_EQ(e.preview().text, std::nullopt);
  EXPECT_TRUE(prompts.messages.empty());
  // Quiet expansion must be off again even after a failed preview, or later messages about records
  // would be lost.
  EXPECT_FALSE(engine.quiet_expansion);
}

// An unclosed "<" anywhere gives no preview and no message, since the user is probably still
// typing. A closed but unknown placeholder such as <ag> expands to nothing, which leaves two
// blanks in "Anna  wird 2".
TEST_F(RecordEditorTest, PreviewWaitsWhileAPlaceholderIsTyped) {
  write(crlf(kFirst));
  RecordEditor e = open(1);
  struct Case {
    const char* text;
    std::optional<std::string> shown;
  };
  const Case cases[] = {
      {"Anna wird <years_after_date>", "Anna wird 2"},
      {"Anna wird <years_after_date> am <", std::nullopt},
      {"Anna wird <years_after_date> am <d.m", std::nullopt},
      {"Anna wird <years_after_date> am <d.m.>", "Anna wird 2 am 1. 1."},
      {"Anna <ag wird <years_after_date>", std::nullopt},
      {"Anna <ag> wird <years_after_date>", "Anna  wird 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    e.values().text = c.text;
    const EditorPreview p = e.preview();
    EXPECT_EQ(p.text, c.shown);
    EXPECT_EQ(p.date_fault, "");
  }
  EXPECT_TRUE(prompts.messages.empty());
}

// preview runs at each change, so without this rule a message box would appear at every key typed
// into the template. The fault text itself is returned each time, only the box is held back.
TEST_F(RecordEditorTest, AWrongDateIsToldOnceForEachDateTyped) {
  write(crlf(kFirst));
  RecordEditor e = open(1);
  e.values().text = "am <d.m.yyyy>";
  const std::string fault = "Falsches Datum in einem Datensatz, bitte korrigieren";
  struct Step {
    const char* what;
    std::string date;
    std::string text;
    size_t boxes; // message boxes shown so far
    std::string date_fault;
  };
  // The steps share one editor and depend on their order. 31.2.2000 is told at step 2, held back
  // at steps 3 and 4, and told again at step 7 because other dates came in between, which makes
  // three boxes with 32.2.2000.
  const Step steps[] = {
      {"a right date", "1.1.2000", "am <d.m.yyyy>", 0, ""},
      {"a wrong date", "31.2.2000", "am <d.m.yyyy>", 1, fault},
      {"the template changes, the date stays", "31.2.2000", "am <d.m.yyyy>!", 1, fault},
      {"and again", "31.2.2000", "am <d.m.yyyy>!!", 1, fault},
      {"another wrong date", "32.2.2000", "am <d.m.yyyy>!!", 2, fault},
      {"right again", "2.2.2000", "am <d.m.yyyy>!!", 2, ""},
      {"the first wrong date once more", "31.2.2000", "am <d.m.yyyy>!!", 3, fault},
      {"emptied: the reference date", "", "am <d.m.yyyy>!!", 3, ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    e.values().date = s.date;
    e.values().text = s.text;
    const EditorPreview p = e.preview();
    EXPECT_EQ(prompts.messages.size(), s.boxes);
    EXPECT_EQ(p.date_fault, s.date_fault);
    // A wrong date gives a fault and no text, any other date a text and no fault.
    EXPECT_EQ(p.text.has_value(), s.date_fault.empty());
  }
  EXPECT_EQ(prompts.texts(), Lines(3, fault));
}

} // namespace
} // namespace dv
