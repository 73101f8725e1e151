/*
 * Checks that one-time records whose date has passed are moved from a data file to a log, while
 * the rest of the file stays byte for byte. auto_delete_expired gets the file, the log and the
 * current time, and returns the number moved with flags for a missing file and for a failure;
 * problems also appear as messages in the recorded prompts. The shared fixture supplies engine,
 * prompts and helpers that write, read and name files in a scratch folder.
 */
#include "core/records/auto_delete.hpp"

#include "core/records/record_file_writer.hpp"
#include "core/records/records_fixture.hpp"

namespace dv {
namespace {

using test::RecordsTest;

class AutoDelete : public RecordsTest {
protected:
  // 10 March 2001, noon.
  DateTime now = make_datetime(make_date(2001, 3, 10), 12, 0);
};

// An empty date leaves out the date line altogether, which gives a one-time record that never
// expires.
std::string once(const std::string& date, const std::string& text) {
  std::string r = "<record>\r\n";
  if (!date.empty()) r += "<date=" + date + ">\r\n";
  return r + "<active=once>\r\n" + text + "\r\n</record>\r\n";
}

// Three of the six one-time records go: 1 March, today, and 36950, a day number that falls on 28
// February 2001. Tomorrow's record stays, as do those with no date or an impossible one. The
// yearly record stays although its date has passed.
TEST_F(AutoDelete, MovesEveryExpiredOneTimeRecordToTheLog) {
  const std::string yearly = "<record>\r\n<date=01.01.2001>\r\nJährlich\r\n</record>\r\n";
  const std::string original = "<add_file=x.dvx>\r\n" + once("01.03.2001", "Vorbei") + yearly +
                               once("10.03.2001", "Heute") + once("11.03.2001", "Morgen") + "\r\n" +
                               once("", "Ohne Datum") + once("32.13.2001", "Falsches Datum") +
                               once("36950", "Auch vorbei");
  const std::string file = write("main.dvx", original);
  const std::string log = path("deleted.dvx");
  const AutoDeleteResult result = auto_delete_expired(engine, file, log, now);
  EXPECT_EQ(result.moved, 3);
  EXPECT_FALSE(result.file_missing);
  // The link line at the top and the blank line between records must survive the rewrite.
  EXPECT_EQ(read(file), "<add_file=x.dvx>\r\n" + yearly + once("11.03.2001", "Morgen") + "\r\n" +
                            once("", "Ohne Datum") + once("32.13.2001", "Falsches Datum"));
  // Each moved record gets its own heading with the day of deletion and a closing empty line, in
  // the order of the data file.
  EXPECT_EQ(read(log), "gelöscht am: 10.03.2001\r\n" + once("01.03.2001", "Vorbei") + "\r\n" +
                           "gelöscht am: 10.03.2001\r\n" + once("10.03.2001", "Heute") + "\r\n" +
                           "gelöscht am: 10.03.2001\r\n" + once("36950", "Auch vorbei") + "\r\n");
  // The backup holds the file as it was before the records were taken out.
  EXPECT_EQ(read(backup_path(file)), original);
  EXPECT_TRUE(prompts.messages.empty());
  // Singular and plural have separate texts, both starting with a blank.
  EXPECT_EQ(moved_records_text(result.moved), " 3 gelöschte Datensätze in Datei deleted.dvx bewegt");
  EXPECT_EQ(moved_records_text(1), " 1 gelöschter Datensatz in Datei deleted.dvx bewegt");

  // A second run finds nothing and appends nothing.
  const std::string log_before = read(log);
  EXPECT_EQ(auto_delete_expired(engine, file, log, now).moved, 0);
  EXPECT_EQ(read(log), log_before);
}

// The record's date counts as midnight at its start and has to lie before now: at 00:00 the record
// stays, at 00:01 it goes. A run that moves nothing must not create the log either.
TEST_F(AutoDelete, TodayCountsOnceTheDayHasBegun) {
  const std::string file = write("today.dvx", once("10.03.2001", "Heute"));
  EXPECT_EQ(auto_delete_expired(engine, file, path("deleted.dvx"), make_datetime(now.date(), 0, 0)).moved, 0);
  EXPECT_FALSE(std::filesystem::exists(path("deleted.dvx")));
  EXPECT_EQ(auto_delete_expired(engine, file, path("deleted.dvx"), make_datetime(now.date(), 0, 1)).moved, 1);
}

// The old log ends in "alt" without a line end, so one has to be put in before the new heading, or
// both would share a line.
TEST_F(AutoDelete, LogAppendedToAsItIs) {
  const std::string file = write("main.dvx", once("01.03.2001", "Vorbei"));
  const std::string log = write("deleted.dvx", "gelöscht am: 01.01.2001\r\nalt");
  EXPECT_EQ(auto_delete_expired(engine, file, log, now).moved, 1);
  EXPECT_EQ(read(log), "gelöscht am: 01.01.2001\r\nalt\r\ngelöscht am: 10.03.2001\r\n" +
                           once("01.03.2001", "Vorbei") + "\r\n");
}

// A missing data file sets its own flag, so callers can tell it from a run that found nothing;
// moved is 0 in both.
TEST_F(AutoDelete, MissingFileIsAWrongName) {
  const AutoDeleteResult result = auto_delete_expired(engine, path("none.dvx"), path("deleted.dvx"), now);
  EXPECT_TRUE(result.file_missing);
  EXPECT_EQ(result.moved, 0);
  EXPECT_EQ(prompts.texts(),
            (std::vector<std::string>{"Falscher Dateiname!", "Datei nicht gefunden\r\n" + path("none.dvx")}));
}

TEST_F(AutoDelete, UnwritableLogMovesNothing) {
  const std::string original = once("01.03.2001", "Vorbei");
  const std::string file = write("main.dvx", original);
  // A folder under the log's name makes opening the log for writing fail, whatever rights the test
  // runs with.
  std::filesystem::create_directories(path("deleted.dvx"));
  const AutoDeleteResult result = auto_delete_expired(engine, file, path("deleted.dvx"), now);
  EXPECT_EQ(result.moved, 0);
  EXPECT_TRUE(result.failed);
  // The record must still be in the data file, since it never reached the log and would otherwise
  // be lost.
  EXPECT_EQ(read(file), original);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].text.find(path("deleted.dvx")), std::string::npos);
  EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
}

} // namespace
} // namespace dv
