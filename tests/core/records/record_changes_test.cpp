#include "core/records/record_changes.hpp"

#include "core/records/record_file_writer.hpp"
#include "core/records/record_list.hpp"
#include "core/records/records_fixture.hpp"

namespace dv {
namespace {

using test::RecordsTest;
using RecordChanges = RecordsTest;

const std::string kThree =
    "<add_file=a.dvx>\r\n<record>\r\nEins\r\n</record>\n\r\n<record>\r\n<date=x>\r\nZwei\r\n"
    "</record>\r\nZwischen\r\n<record>\r\nDrei\r\n</record>";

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

} // namespace
} // namespace dv
