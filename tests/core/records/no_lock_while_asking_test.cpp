// A message about a record file is shown only once the file's lock is free again, so that another
// program's write goes through while the message waits for its OK.
#include <gtest/gtest.h>

#include <functional>

#include "core/records/auto_delete.hpp"
#include "core/records/links.hpp"
#include "core/records/record_changes.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/records/records_fixture.hpp"

namespace dv {
namespace {

using NoLockWhileAsking = test::RecordsTest;

// Shortens the patience for the probing lock in the test below, so that a lock still held shows up
// as a failed take after 50 milliseconds.
class ImpatientSteps : public FileSteps {
public:
  std::chrono::milliseconds lock_patience() const override { return std::chrono::milliseconds(50); }
};

// Each change runs on a fresh file and must fail with one message. While that message is shown,
// the callback tries to lock the same file, as another program would.
TEST_F(NoLockWhileAsking, EveryChangeTellsItsFailureWithTheLockFree) {
  const std::string kOne = "<record>\r\n<date=01.01.2001>\r\n<active=once>\r\nEins\r\n</record>\r\n";
  const struct {
    const char* what;
    std::function<bool(const std::string& file)> change; // fails with a message
  } cases[] = {
      {"a delete on a file changed since it was read",
       [&](const std::string& file) {
         // The fingerprint is taken first and the file then grows from one record to two, so the
         // delete gets an outdated fingerprint although record 1 still exists.
         const FileFingerprint before = *fingerprint_file(file);
         write("main.dvx", kOne + kOne);
         EXPECT_NE(*fingerprint_file(file), before);
         return delete_record(engine, file, 1, before).has_value();
       }},
      {"a delete of a record that is not there",
       [&](const std::string& file) { return delete_record(engine, file, 7, std::nullopt).has_value(); }},
      {"links on a file whose links changed since",
       [&](const std::string& file) {
         // The caller claims to have read one link, but the file holds none, and this mismatch
         // makes the write fail.
         const std::vector<std::string> before = {path("weg.dvx")};
         return write_link_list(prompts, file, {}, &before);
       }},
      {"an auto-delete whose log cannot be written",
       [&](const std::string& file) {
         // The one-time record of 1 January 2001 is expired on 10 March, so there is something to
         // delete, but the log's folder does not exist.
         const AutoDeleteResult result = auto_delete_expired(engine, file, path("fehlt/deleted.dvx"),
                                                             make_datetime(make_date(2001, 3, 10), 12, 0));
         return !result.failed;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = write("main.dvx", kOne);
    prompts.messages.clear();
    // Starts as false, so a message that never appears fails the case as well.
    bool lock_free = false;
    prompts.while_shown = [&](const std::string&) {
      ImpatientSteps impatient;
      RecordFileLock other;
      lock_free = other.take(file, impatient).ok;
    };
    EXPECT_FALSE(c.change(file));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(lock_free);
  }
}

} // namespace
} // namespace dv
