/*
 * Checks the log that remembers which entries were told on which day. A line holds a date such as
 * 02.05.2023, a blank and a key of 16 lower-case hex digits; parse_notified reads such lines,
 * notified_lines merges old entries with new keys and drops old days, and record_notified with
 * read_notified carry this through a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/text.hpp"
#include "core/notify/notified_log.hpp"

namespace dv {
namespace {

namespace fs = std::filesystem;

Date d(int day, int month, int year) { return make_date(year, month, day); }

const std::string kKey = "0123456789abcdef";

// Even an empty text gives 16 characters, which matters because the parser drops lines with a
// shorter key.
TEST(NotifiedLog, KeysAreStableAndTellTextsApart) {
  EXPECT_EQ(notified_key("Anna wird heute 40"), notified_key("Anna wird heute 40"));
  EXPECT_NE(notified_key("Anna wird heute 40"), notified_key("Anna wird heute 41"));
  EXPECT_EQ(notified_key("").size(), 16u);
}

// A damaged line yields no entry and no error. "31.02.2023" has the right form and is still
// dropped, because the day does not exist.
TEST(NotifiedLog, ParseSkipsDamagedLines) {
  struct Case {
    const char* what;
    std::string line;
    bool kept;
  };
  const Case cases[] = {
      {"a written line", "02.05.2023 " + kKey, true},
      {"empty", "", false},
      {"no key", "02.05.2023", false},
      {"short key", "02.05.2023 0123", false},
      {"key with capitals", "02.05.2023 0123456789ABCDEF", false},
      {"another date form", "2023-05-02 " + kKey, false},
      {"impossible date", "31.02.2023 " + kKey, false},
      {"text", "das ist keine Zeile des Protokolls", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto entries = parse_notified({c.line});
    ASSERT_EQ(entries.size(), c.kept ? 1u : 0u);
    if (c.kept) {
      EXPECT_EQ(entries[0], (NotifiedEntry{d(2, 5, 2023), kKey}));
    }
  }
}

// The window is today and the six days before it: on 2 May, 26 April stays and 25 April goes. A
// date after today is dropped too.
TEST(NotifiedLog, LinesKeepTheLastSevenDays) {
  struct Case {
    const char* what;
    Date day;
    bool kept;
  };
  const Date today = d(2, 5, 2023);
  const Case cases[] = {
      {"today", today, true},
      {"six days ago", today - 6, true},
      {"seven days ago", today - 7, false},
      {"a later day (clock put back)", today + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto lines = notified_lines({{c.day, kKey}}, {}, today);
    EXPECT_EQ(lines.size(), c.kept ? 1u : 0u);
  }
}

// The first key is already logged for today and the second is passed twice; both must end up on
// one line each.
TEST(NotifiedLog, NewKeysAreAddedOnce) {
  const Date today = d(2, 5, 2023);
  EXPECT_EQ(notified_lines({{today, kKey}}, {kKey, "fedcba9876543210", "fedcba9876543210"}, today),
            std::vector<std::string>({"02.05.2023 " + kKey, "02.05.2023 fedcba9876543210"}));
}

TEST(NotifiedLog, RecordReadsBackAndADamagedFileCountsAsEmpty) {
  const fs::path dir = fs::temp_directory_path() / ("dv_notified_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / kNotifiedLogName).string();
  const Date today = d(2, 5, 2023);
  // The file does not exist yet, which reads as an empty log.
  EXPECT_TRUE(read_notified(path).empty());
  std::ofstream(path, std::ios::binary) << "\xff\xfe garbage\r\n";
  EXPECT_TRUE(read_notified(path).empty());
  // Recording must also work on top of the damaged file. This entry is seven days old by the next
  // call, which has to drop it, so only today's entry reads back.
  ASSERT_TRUE(record_notified(path, {kKey}, today - 7));
  ASSERT_TRUE(record_notified(path, {kKey}, today));
  EXPECT_EQ(read_notified(path), std::vector<NotifiedEntry>({{today, kKey}}));
  fs::remove_all(dir);
}

} // namespace
} // namespace dv
