/*
 * Parses small record files written as lists of lines and compares the records, linked names and
 * stop line that come back. crlf() joins the lines into the bytes of a file, and parse() runs them
 * through a parser with a fixed group list and 255 as colour, keeping just the records. Tests that
 * need the stop line or the linked names call parse_record_bytes themselves. Line numbers in the
 * expectations count from 1 over the whole input, so adding a line to an input shifts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/number.hpp"
#include "core/engine/record_parser.hpp"

namespace dv {
namespace {

using Lines = std::vector<std::string>;

std::string crlf(const Lines& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// Entries 1 and 3 differ only in case, so a lookup that ignores case has two candidates.
const std::vector<std::string> kGroups = {"", "Familie", "Termine", "familie"};

// The stop line is dropped here, so a caller should check the number of records: an early stop
// shows only by records that are absent.
std::vector<Record> parse(const Lines& lines, bool main_file = false) {
  return parse_record_bytes(crlf(lines), RecordParser(kGroups, 255, main_file)).records;
}

RecordDate serial(int32_t n, const char* text) { return {RecordDate::Kind::Serial, text, n}; }

TEST(RecordParser, ReadsEveryTag) {
  const auto records =
      parse({"<record>", "<date=25700>", "<active=monthly>", "<active_day=friday>", "<active_week=2.7>",
             "<periodic_repeat=10>", "<active=periodic>", "<active_before=3>", "<active_after=2>",
             "<color=65280>", "<background=7>", "<priority=2>", "<group=TERMINE>", "<name=Anna>",
             "  Stammtisch  ", "", "</record>"});
  ASSERT_EQ(records.size(), 1u);
  Record want;
  want.date = serial(25700, "25700");
  want.active = {Recurrence::MonthlyDay, Recurrence::Periodic};
  // Weekdays count from Sunday as 1, so friday is 6.
  want.weekday = 6;
  // 2.7 is cut to 2, not rounded to 3.
  want.week = 2;
  want.repeat = 10;
  want.lead = 3;
  want.lead_given = true;
  want.active_after = 2;
  want.color = 65280;
  want.background = 7;
  want.priority = 2;
  want.group = "Termine";
  // Blanks around a line go, a blank line stays, and the name line is not part of the text.
  want.template_text = "Stammtisch\r\n\r\n";
  // The content keeps the tag lines as typed, the name line too, but ends each line with a bare
  // line feed.
  want.content = "<date=25700>\n<active=monthly>\n<active_day=friday>\n<active_week=2.7>\n"
                 "<periodic_repeat=10>\n<active=periodic>\n<active_before=3>\n<active_after=2>\n"
                 "<color=65280>\n<background=7>\n<priority=2>\n<group=TERMINE>\n<name=Anna>\n"
                 "Stammtisch\n\n";
  want.first_line = 1;
  want.last_line = 17;
  EXPECT_EQ(records[0], want);
  EXPECT_EQ(recurrence(records[0]), Recurrence::Periodic);
}

struct ValueCase {
  const char* what;
  Lines lines;
  Recurrence kind;
  const char* date; // as printed
  int16_t day_of_month = 1;
  const char* template_text = "T\r\n";
};

TEST(RecordParser, ValuesAndKinds) {
  const ValueCase cases[] = {
      {"no kind line: yearly", {"<date=36526>"}, Recurrence::Yearly, "serial 36526"},
      {"keys ignore case", {"<Active=once>", "<DATE=01.01.2000>"}, Recurrence::Once, "text \"01.01.2000\""},
      {"values keep it", {"<active=Once>"}, Recurrence::Yearly, "none", 1, "<active=Once>\r\nT\r\n"},
      {"empty date", {"<date=>"}, Recurrence::Yearly, "empty \"\""},
      {"a day and month without a year", {"<date=29.02>"}, Recurrence::Yearly, "text \"29.02\""},
      {"no date in any year", {"<date=31.02.2001>"}, Recurrence::Yearly, "wrong \"31.02.2001\""},
      {"the last date line counts", {"<date=1>", "<date=2>"}, Recurrence::Yearly, "serial 2"},
      {"periodic without a repeat is yearly", {"<active=periodic>"}, Recurrence::Yearly, "none"},
      {"always over once", {"<active=once>", "<active=always>"}, Recurrence::Always, "none"},
      {"monthly on a day, rounded",
       {"<active=monthly>", "<active_day=14.5>"},
       Recurrence::MonthlyDay,
       "none",
       14},
      {"day 0 becomes 1", {"<active=monthly>", "<active_day=0>"}, Recurrence::MonthlyDay, "none", 1},
      {"a day name is case-sensitive",
       {"<active=monthly>", "<active_day=Friday>"},
       Recurrence::MonthlyDay,
       "none",
       1},
      {"n-th weekday",
       {"<active=monthly>", "<active_day=friday>", "<active_week=5>"},
       Recurrence::MonthlyWeekday,
       "none"},
      {"names are ignored", {"<firstname=A>", "<name=B>"}, Recurrence::Yearly, "none"},
      {"a key no tag has is text",
       {"<d>. Geburtstag"},
       Recurrence::Yearly,
       "none",
       1,
       "<d>. Geburtstag\r\nT\r\n"},
  };
  for (const auto& c : cases) {
    // The case's lines stand between the start mark and a closing text line T, which is why T ends
    // each expected text.
    Lines lines = {"<record>"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    lines.push_back("T");
    lines.push_back("</record>");
    const auto records = parse(lines);
    ASSERT_EQ(records.size(), 1u) << c.what;
    EXPECT_EQ(recurrence(records[0]), c.kind) << c.what;
    // Printing the date checks its kind and its text in one comparison.
    EXPECT_EQ(testing::PrintToString(records[0].date), c.date) << c.what;
    EXPECT_EQ(records[0].day_of_month, c.day_of_month) << c.what;
    EXPECT_EQ(records[0].template_text, c.template_text) << c.what;
  }
}

TEST(RecordParser, CarriesOverWhatTheFormatCarries) {
  const auto r = parse({"<active=periodic>", "stray text", "<record>", "<active_before=14>", "<background=9>",
                        "<color=1>", "<group=familie>", "<active=monthly>", "A", "</record>", "<active=once>",
                        "<record>", "B", "</record>", "<record>", "C", "</record>", "</record>"});
  ASSERT_EQ(r.size(), 4u);
  // Lead time and background pass on; "familie" is the last entry of the list equal to it.
  EXPECT_EQ(r[0].group, "familie");
  EXPECT_EQ(r[0].template_text, "A\r\n");
  EXPECT_EQ(r[0].active, std::vector<Recurrence>{Recurrence::MonthlyDay});
  EXPECT_EQ(r[1].lead, 14);
  // The 14 is inherited, and the flag tells it from a lead time the record names itself.
  EXPECT_FALSE(r[1].lead_given);
  EXPECT_EQ(r[1].background, 9);
  // Colour and group do not pass on: the colour falls back to the parser's 255, the group to none.
  EXPECT_EQ(r[1].color, 255);
  EXPECT_EQ(r[1].group, "");
  // A kind named between records is the next record's; once and always end with it.
  EXPECT_EQ(recurrence(r[1]), Recurrence::Once);
  EXPECT_EQ(recurrence(r[2]), Recurrence::Yearly);
  // A second end mark ends the same record again, without its start.
  EXPECT_EQ(r[3].template_text, "C\r\n");
  EXPECT_EQ(r[2].first_line, 15);
  EXPECT_EQ(r[3].first_line, 0);
  EXPECT_EQ(r[3].last_line, 18);
}

// In the main file the line is taken inside and outside a record and leaves the text; in a linked
// file the one inside a record is plain text.
TEST(RecordParser, AddFileOnlyInTheMainFile) {
  const Lines lines = {"<add_file=a.dvx>", "<record>", "<add_file=b.dvx>", "X", "</record>"};
  const ParsedFile main_file = parse_record_bytes(crlf(lines), RecordParser(kGroups, 0, true));
  EXPECT_EQ(main_file.parser.linked_names(), (std::vector<std::string>{"a.dvx", "b.dvx"}));
  EXPECT_EQ(main_file.records.at(0).template_text, "X\r\n");
  const ParsedFile linked = parse_record_bytes(crlf(lines), RecordParser(kGroups, 0, false));
  EXPECT_TRUE(linked.parser.linked_names().empty());
  EXPECT_EQ(linked.records.at(0).template_text, "<add_file=b.dvx>\r\nX\r\n");
}

TEST(RecordParser, StopsAtALineItCannotTake) {
  const struct {
    const char* line;
    int stopped_at;
  } cases[] = {{"<", 4}, {"<date=", 4}, {"<active_before=40000>", 4}, {"<color=99999999999>", 4}};
  for (const auto& c : cases) {
    // The bad line is the fourth, between two good records: the one before it is kept, the one
    // after it is not read.
    const ParsedFile f = parse_record_bytes(
        crlf({"<record>", "A", "</record>", c.line, "<record>", "B", "</record>"}), RecordParser(kGroups, 0));
    EXPECT_EQ(f.stopped_at, c.stopped_at) << c.line;
    ASSERT_EQ(f.records.size(), 1u) << c.line;
    EXPECT_EQ(f.records[0].template_text, "A\r\n");
  }
  // An end mark without a line end still closes its record, and tabs are trimmed like blanks.
  const ParsedFile fine = parse_record_bytes("<record>\r\n\tT\t\r\n</record>", RecordParser(kGroups, 0));
  EXPECT_EQ(fine.stopped_at, 0);
  EXPECT_EQ(fine.records.at(0).template_text, "T\r\n");
}

TEST(RecordParser, TagKeysAndWeekdayKeys) {
  EXPECT_EQ(tag_of("Active_Before"), RecordTag::ActiveBefore);
  EXPECT_EQ(tag_of("/RECORD"), RecordTag::EndRecord);
  EXPECT_EQ(tag_of("firstname"), RecordTag::Name);
  EXPECT_EQ(tag_of("periodic_repeatx"), RecordTag::None);
  EXPECT_EQ(weekday_of_key("sunday"), 1);
  EXPECT_EQ(weekday_of_key("saturday"), 7);
  // 0 means no weekday key; Monday fails by its capital, while tag keys ignore case.
  EXPECT_EQ(weekday_of_key("Monday"), 0);
}

} // namespace
} // namespace dv
