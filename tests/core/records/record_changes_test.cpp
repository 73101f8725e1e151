/*
 * Checks deleting one record from a data file, undoing that from the backup, and the record index
 * both rest on. delete_record takes a record number, finds its lines, saves the old bytes as a
 * backup and rewrites the file; restore_backup copies those bytes back. The index exists in two
 * forms, one reading the file through the engine and one working on loaded lines, and they must
 * agree, or a number taken from one would point to another record in the other.
 */
#include "core/records/record_changes.hpp"

#include "core/engine/reader.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/records/record_list.hpp"
#include "core/records/records_fixture.hpp"

namespace dv {
namespace {

using test::RecordsTest;
using RecordChanges = RecordsTest;

// The line ends are mixed on purpose: a lone line feed follows the first record and the last line
// has none. The middle record carries a date that cannot be read.
const std::string kThree =
    "<add_file=a.dvx>\r\n<record>\r\nEins\r\n</record>\n\r\n<record>\r\n<date=x>\r\nZwei\r\n"
    "</record>\r\nZwischen\r\n<record>\r\nDrei\r\n</record>";

// The rewritten file has a carriage return and line feed after every line, whereas the backup
// keeps the old bytes exactly. Text between records, such as "Zwischen", belongs to none of them
// and stays.
TEST_F(RecordChanges, DeleteRemovesOneRecordAndUndoBringsItBack) {
  const struct {
    int record;
    std::string left;
  } cases[] = {
      {1,
       "<add_file=a.dvx>\r\n\r\n<record>\r\n<date=x>\r\nZwei\r\n</record>\r\nZwischen\r\n<record>\r\nDrei\r\n"
       "</record>\r\n"},
      // The record whose date cannot be read is the one deleted, not a neighbour.
      {2, "<add_file=a.dvx>\r\n<record>\r\nEins\r\n</record>\r\n\r\nZwischen\r\n<record>\r\nDrei\r\n</"
          "record>\r\n"},
      {3, "<add_file=a.dvx>\r\n<record>\r\nEins\r\n</record>\r\n\r\n<record>\r\n<date=x>\r\nZwei\r\n</"
          "record>\r\n"
          "Zwischen\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    // Each round starts from the full file again, so the record numbers always refer to the same
    // three records.
    const std::string file = write("three.dvx", kThree);
    ASSERT_TRUE(delete_record(engine, file, c.record));
    EXPECT_EQ(read(file), c.left);
    EXPECT_EQ(read(backup_path(file)), kThree);
    ASSERT_TRUE(restore_backup(prompts, file));
    EXPECT_EQ(read(file), kThree);
    EXPECT_EQ(read(backup_path(file)), kThree) << "the backup stays";
  }
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(RecordChanges, EndWithoutStartDeletesOnlyTheLinesAfterThePreviousRecord) {
  const std::string file =
      write("nostart.dvx",
            crlf({"<add_file=a.dvx>", "<record>", "Eins", "</record>", "Lose", "</record>", "Rest"}));
  ASSERT_TRUE(delete_record(engine, file, 2));
  EXPECT_EQ(read(file), crlf({"<add_file=a.dvx>", "<record>", "Eins", "</record>", "Rest"}));
}

// A refused delete must not leave a backup, since the restore that follows has to fail for want of
// one.
TEST_F(RecordChanges, RefusalsLeaveTheFileAlone) {
  const std::string file = write("three.dvx", kThree);
  EXPECT_FALSE(delete_record(engine, file, 4));
  EXPECT_FALSE(restore_backup(prompts, file));
  EXPECT_EQ(read(file), kThree);
  EXPECT_FALSE(std::filesystem::exists(backup_path(file)));
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].text, "Datensatz 4 gibt es nicht in " + file);
  EXPECT_NE(prompts.messages[1].text.find(backup_path(file)), std::string::npos);
  EXPECT_EQ(prompts.messages[1].icon, Icon::Critical);
}

TEST_F(RecordChanges, IndexOfLinesInMemoryIsTheReadersIndex) {
  // Line numbers from 1; entry 0 is unused, and a start without its end leaves the end 0.
  const struct {
    const char* what;
    std::string bytes;
    int count;
    std::vector<int> starts, ends;
  } cases[] = {
      {"marks in any case, TABs and blanks",
       "<RECORD>\r\n\t< record\t>\r\nEins\r\n  </Record>\t\r\n\t<record>\r\n\t </record>\r\n",
       2,
       {0, 2, 5},
       {0, 4, 6}},
      {"Windows-1252 bytes and mixed line ends",
       "<record>\n\xe4\xfc\r<record>\r\n<\xe4>\r\n</record>\rx",
       1,
       {0, 3},
       {0, 5}},
      {"end without start, start without end",
       "</record>\r\n<record>\r\nA\r\n</record>\r\n<record>\r\nB",
       2,
       {0, 0, 2, 5},
       {0, 1, 4, 0}},
      {"a tag line that cannot be split ends the index",
       "<record>\r\n</record>\r\n<record>\r\n<date=\r\n</record>\r\n<record>\r\n</record>",
       1,
       {0, 1, 3},
       {0, 2, 0}},
      {"a lone \"<\" ends it too",
       "<record>\r\n</record>\r\n  <  \r\n<record>\r\n</record>",
       1,
       {0, 1},
       {0, 2}},
      {"no records", "Text\r\n<date=1.1.2000>\r\n", 0, {0}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both forms of the index work on this one file, with its bytes written unchanged.
    const std::string file = write("index.dvx", c.bytes);
    std::vector<int> starts, ends, read_starts, read_ends;
    EXPECT_EQ(index_records(engine, file, read_starts, read_ends), c.count);
    EXPECT_EQ(read_starts, c.starts);
    EXPECT_EQ(read_ends, c.ends);
    RecordFileLines lines;
    ASSERT_TRUE(lines.load(file));
    // The loaded lines must give the same numbers, including the early stop at a line that cannot
    // be split.
    EXPECT_EQ(index_records(lines, starts, ends), c.count);
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(ends, c.ends);
  }
  EXPECT_TRUE(prompts.messages.empty());
}

} // namespace
} // namespace dv
