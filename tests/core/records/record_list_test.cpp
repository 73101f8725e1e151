/*
 * Loads small record files into list rows and compares the columns with what is expected. The
 * fixture fixes the reference date at 10 March 2001, so placeholders expand to known texts, and
 * its prompts record messages instead of showing them. A load goes on past a faulty record, which
 * keeps its row so that record numbers and line positions stay in step with the file. The filter
 * and the number cell are checked on rows built by hand, without a file.
 */
#include "core/records/record_list.hpp"

#include "core/base/text.hpp"
#include "core/records/records_fixture.hpp"

namespace dv {
namespace {

using test::RecordsTest;
using RecordList_ = RecordsTest;

// One expected row. The date appears twice because the row keeps it as the file has it, while the
// cell shows it as day, month and year.
struct Expected {
  const char* what;
  const char* preview;
  const char* date;  // as written
  const char* shown; // the "Datum" cell
  int32_t color;
  const char* lead;
  const char* freq;
  int height;
  const char* group;
};

TEST_F(RecordList_, RowsShowEachColumnAsTheListDoes) {
  // Has to be set before the load: records without a colour tag of their own take this value,
  // which is why most rows below expect 4.
  settings.RecordColor = 4;
  const std::string file = write(
      "rows.dvx",
      crlf({"<add_file=other.dvx>", "<record>", "<date=25700>", "<color=255>", "<active_before=14>",
            "<group=GEBURTSTAGE>", "Anna <years_after_date>", "</record>",
            // No date: "immer", expanded with the reference date.
            "<record>", "\tNotiz <d.m.>  ", "</record>", "<record>", "<active=once>", "Einmal ohne Datum",
            "</record>", "<record>", "<active=monthly>", "<active_day=3>", "Monatlich", "</record>",
            "<record>", "<date=01.03.2001>", "<active=periodic>", "<periodic_repeat=14>", "Periodisch",
            "</record>", "<record>", "<active=periodic>", "<periodic_repeat=7>", "Periodisch ohne Datum",
            "</record>", "<record>", "<date=02.03.2001>", "<active=once>", "<group=Verein>", "Eins", "zwei",
            "", "vier", "fünf", "</record>"}));
  const RecordList list = load_record_list(engine, file);
  // The first record shows the conversions: day number 25700 is 12.05.1970, and the birthday that
  // follows the reference date is in 2001, so the years come to 31. Its group takes the spelling
  // of the group list, while "Verein" is not in that list and gives an empty cell. The height is
  // 240 for each preview line, so five lines give 1200. Once and periodic records without a date
  // are shown as "immer", but a monthly one stays "monatlich".
  const Expected expected[] = {
      {"yearly, group matched without case", "Anna 31", "25700", "12.05.1970", 255, "14", "jährlich", 240,
       "Geburtstage"},
      {"no date", "Notiz 10. 3.", "", "", 4, "", "immer", 240, ""},
      {"once without date", "Einmal ohne Datum", "", "", 4, "", "immer", 240, ""},
      {"monthly without date", "Monatlich", "", "", 4, "", "monatlich", 240, ""},
      {"periodic", "Periodisch", "01.03.2001", "01.03.2001", 4, "", "p(14)", 240, ""},
      {"periodic without date", "Periodisch ohne Datum", "", "", 4, "", "immer", 240, ""},
      {"five lines, unknown group", "Eins\r\nzwei\r\n\r\nvier\r\nfünf", "02.03.2001", "02.03.2001", 4, "",
       "einmal", 1200, ""},
  };
  // Stops on a mismatch, since the loop uses the same index for both arrays. It also shows that
  // the add_file line before the first record makes no row.
  ASSERT_EQ(list.rows.size(), std::size(expected));
  for (size_t i = 0; i < list.rows.size(); ++i) {
    const RecordRow& row = list.rows[i];
    const Expected& e = expected[i];
    SCOPED_TRACE(e.what);
    EXPECT_EQ(row.record, static_cast<int>(i) + 1);
    EXPECT_EQ(row.preview, e.preview);
    EXPECT_EQ(row.date, e.date);
    EXPECT_EQ(row_date_text(row, german_names()), e.shown);
    EXPECT_EQ(row.color, e.color);
    EXPECT_EQ(row.lead, e.lead);
    EXPECT_EQ(row.freq, e.freq);
    EXPECT_EQ(row.height, e.height);
    EXPECT_EQ(row.group, e.group);
  }
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(RecordList_, WrongDateKeepsItsRowAndLaterRecords) {
  const std::string file =
      write("wrong.dvx", crlf({"<record>", "<date=1.1.2000>", "Erster", "</record>", "<record>",
                               "<date=31.02.2001>", "<active=once>", "<color=99999999999>", "Zweiter",
                               "</record>", "<record>", "<date=3.1.2000>", "Dritter", "</record>"}));
  const RecordList list = load_record_list(engine, file);
  ASSERT_EQ(list.rows.size(), 3u);
  const RecordRow& wrong = list.rows[1];
  EXPECT_EQ(wrong.record, 2);
  EXPECT_TRUE(wrong.wrong_date);
  EXPECT_FALSE(wrong.date_value);
  EXPECT_EQ(wrong.preview, "*** Datensatz hat falsches Datum ***");
  // There is no 31 February, so no date value exists to be formatted and the cell falls back on
  // the text from the file.
  EXPECT_EQ(row_date_text(wrong, german_names()), "31.02.2001");
  EXPECT_EQ(wrong.freq, "einmal");
  EXPECT_EQ(wrong.color, 0) << "a colour beyond any colour keeps the default";
  EXPECT_EQ(list.rows[2].preview, "Dritter");
  EXPECT_EQ(list.rows[2].record, 3);
  EXPECT_EQ(list.starts[3], 11);
  // A wrong date is reported in the preview of its row, not by a message.
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(RecordList_, TemplateErrorNamesFileAndLineOfRecordEnd) {
  const std::string file = write(
      "syntax.dvx", crlf({"<record>", "Gut", "</record>", "", "<record>", "Kosten <2 Euro", "</record>"}));
  const RecordList list = load_record_list(engine, file);
  ASSERT_EQ(list.rows.size(), 2u);
  EXPECT_EQ(list.rows[1].preview, "");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text.rfind("Syntaxfehler in Datei: " + file + "\r\nZeile:  7\r\n", 0), 0u)
      << prompts.messages[0].text;
}

TEST_F(RecordList_, MissingFileGivesNoRowsAndTheMessage) {
  const RecordList list = load_record_list(engine, path("none.dvx"));
  EXPECT_TRUE(list.rows.empty());
  EXPECT_EQ(prompts.texts(), std::vector<std::string>{"Datei nicht gefunden\r\n" + path("none.dvx")});
}

TEST_F(RecordList_, EndWithoutStartListsTheLinesAfterThePreviousRecord) {
  const std::string file =
      write("nostart.dvx", crlf({"<record>", "Eins", "</record>", "Lose", "Zeile", "</record>"}));
  const RecordList list = load_record_list(engine, file);
  ASSERT_EQ(list.rows.size(), 2u);
  EXPECT_EQ(list.rows[1].preview, "Lose\r\nZeile");
}

TEST_F(RecordList_, Windows1252ByteLateInABigFileGivesTheRowsOfThatEncoding) {
  // UTF-8 at the start, then far beyond the first read a byte that is no UTF-8: the whole file is
  // Windows-1252, the first rows included, and the first record's error is reported once.
  std::vector<std::string> lines = {"<record>", "J\xC3\xBCrgen <2", "</record>"};
  for (int i = 0; i < 4000; ++i)
    for (const char* line : {"<record>", "<date=1.1.2000>", "Eintrag zum Auffuellen der Datei", "</record>"})
      lines.emplace_back(line);
  lines.insert(lines.end(), {"<record>", "K\xE4se", "</record>"});
  const std::string file = write("late.dvx", crlf(lines));
  // Makes sure that the odd byte lies well beyond the start of the file, as the test would
  // otherwise not reach the case it is about.
  ASSERT_GT(read(file).size(), 150000u);
  const RecordList list = load_record_list(engine, file);
  ASSERT_EQ(list.rows.size(), 4002u);
  EXPECT_EQ(list.rows[0].preview, "");
  EXPECT_EQ(list.rows[1].preview, "Eintrag zum Auffuellen der Datei");
  EXPECT_EQ(list.rows[4001].preview, "K\xC3\xA4se");
  EXPECT_EQ(list.rows[4001].record, 4002);
  // Three lines, 4000 records of four lines and three more make 16006, the line of the last end
  // tag. A restart that kept positions from the first pass would break this count.
  EXPECT_EQ(list.ends[4002], static_cast<int>(lines.size()));
  // The first record is read before the odd byte is found and again afterwards, yet its error may
  // appear once only.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text.rfind("Syntaxfehler in Datei: " + file + "\r\nZeile:  3\r\n", 0), 0u);

  // The same file with the byte among the first lines: no second start, the same rows.
  std::swap(lines[1], lines[lines.size() - 2]);
  const std::string early = write("early.dvx", crlf(lines));
  prompts.messages.clear();
  const RecordList same = load_record_list(engine, early);
  ASSERT_EQ(same.rows.size(), 4002u);
  EXPECT_EQ(same.rows[0].preview, "K\xC3\xA4se");
  EXPECT_EQ(same.rows[4001].preview, "");
  ASSERT_EQ(prompts.messages.size(), 1u);
  // The two UTF-8 bytes of "ü", C3 and BC, are taken as two Windows-1252 characters, and each of
  // these becomes two bytes in the UTF-8 message.
  EXPECT_NE(prompts.messages[0].text.find("J\xC3\x83\xC2\xBCrgen <2"), std::string::npos)
      << "read as Windows-1252";
}

TEST_F(RecordList_, FilterMatchesPreviewDateAndGroupIgnoringCase) {
  RecordRow row;
  row.preview = "Anna hat Geburtstag";
  row.date = "25700";
  row.date_value = Date(25700);
  row.group = "Termine";
  const struct {
    const char* filter;
    bool match;
  } cases[] = {{"", true},        {"anna", true},  {"GEBURT", true}, {"12.05.1970", true},
               {"termine", true}, {"25700", true}, {"Bert", false},  {"13.05", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    // The filter must be passed in lower case already. The date is found in both its forms, as
    // "25700" and as "12.05.1970", and an empty filter matches.
    EXPECT_EQ(row_matches_filter(row, german_names(), to_lower(c.filter)), c.match);
  }
}

TEST_F(RecordList_, NumberCellIsThePlaceOrUnderAFilterTheRecord) {
  RecordRow row;
  row.record = 7;
  const struct {
    const char* what;
    int grid_row;
    bool filtered;
    int number;
  } cases[] = {{"first place, no filter", 0, false, 1},
               {"third place after a sort", 2, false, 3},
               {"first place under a filter", 0, true, 7},
               {"third place under a filter", 2, true, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Grid rows count from 0, so the place is one more: grid row 2 shows 3. Under a filter the
    // place would say nothing about the file, so record number 7 is shown in any row.
    EXPECT_EQ(row_number_cell(row, c.grid_row, c.filtered), c.number);
  }
}

} // namespace
} // namespace dv
