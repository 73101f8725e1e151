/*
 * Checks how occurrences are remembered by key, from the key itself through the dated lines to the
 * file, and which keys a notification run may record. occurrence_key derives a key from file, text
 * and day, tick_lines merges dated keys with earlier ones, and record_ticks and read_ticked write
 * and read the file. keys_to_record decides whether the run's own key joins those of the entries.
 */
#include "core/notify/ticks.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/engine/occurrences.hpp"
#include "core/notify/notification_run.hpp"

namespace dv {
namespace {

namespace fs = std::filesystem;

const Date kToday = make_date(2027, 1, 4);

TEST(Ticks, KeysHoldNoTextAndTellOccurrencesApart) {
  const std::string key = occurrence_key("/home/a/main.dvx", "Anna wird 40\r\n", kToday);
  EXPECT_EQ(key.size(), 16u);
  EXPECT_EQ(key.find("Anna"), std::string::npos);
  EXPECT_EQ(key, occurrence_key("/home/a/main.dvx", "Anna wird 40\r\n", kToday));
  EXPECT_NE(key, occurrence_key("/home/a/main.dvx", "Anna wird 40\r\n", kToday + 1));
  EXPECT_NE(key, occurrence_key("/home/a/other.dvx", "Anna wird 40\r\n", kToday));
  EXPECT_NE(key, occurrence_key("/home/a/main.dvx", "Ben wird 40\r\n", kToday));
}

// Counted from 4 January 2027, the entry 365 days back (4 January 2026) stays and the one 366 days
// back goes. The c key, passed in again for the same day, appears once, and d is taken out by the
// untick.
TEST(Ticks, LinesKeepAYearAndTakeUnticksBack) {
  const std::vector<NotifiedEntry> earlier = {{kToday - 366, "aaaaaaaaaaaaaaaa"},
                                              {kToday - 365, "bbbbbbbbbbbbbbbb"},
                                              {kToday - 1, "cccccccccccccccc"},
                                              {kToday + 14, "dddddddddddddddd"}};
  EXPECT_EQ(tick_lines(earlier, {{kToday, "eeeeeeeeeeeeeeee"}, {kToday - 1, "cccccccccccccccc"}},
                       {"dddddddddddddddd"}, kToday),
            (std::vector<std::string>{"04.01.2026 bbbbbbbbbbbbbbbb", "03.01.2027 cccccccccccccccc",
                                      "04.01.2027 eeeeeeeeeeeeeeee"}));
}

TEST(Ticks, TheFileKeepsWhatOthersTickedAndRefusesALink) {
  const fs::path dir = fs::temp_directory_path() / ("dv_ticks_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / kTicksName).string();
  EXPECT_TRUE(read_ticked(path).empty());
  ASSERT_TRUE(record_ticks(path, {{kToday, "aaaaaaaaaaaaaaaa"}}, {}, kToday));
  // Passes only its own key, so finding both afterwards shows that the file was merged and not
  // replaced.
  ASSERT_TRUE(record_ticks(path, {{kToday, "bbbbbbbbbbbbbbbb"}}, {}, kToday));
  EXPECT_EQ(read_ticked(path), (std::vector<std::string>{"aaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbb"}));
  ASSERT_TRUE(record_ticks(path, {}, {"aaaaaaaaaaaaaaaa"}, kToday));
  EXPECT_EQ(read_ticked(path), std::vector<std::string>{"bbbbbbbbbbbbbbbb"});

  const fs::path target = dir / "target";
  std::ofstream(target) << "kept\n";
  // create_symlink fails if the path exists, so the file has to go first.
  fs::remove(path);
  fs::create_symlink(target, path);
  EXPECT_FALSE(record_ticks(path, {{kToday, "cccccccccccccccc"}}, {}, kToday));
  std::ifstream in(target);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "kept");
  fs::remove_all(dir);
}

// The first flag matters for the catch-up and the second for the due notification. Entry keys need
// only the second, while the run key needs the flag of each notification present, and is left out
// once run_recorded is set.
TEST(NotificationRuns, TheRunDayIsRecordedOnlyWhenNothingWasLeftUnsent) {
  NotificationRun run;
  run.runs = true;
  EXPECT_EQ(keys_to_record(run, false, false), std::vector<std::string>{run_key()});
  run.due = Notification{};
  run.due->keys = {"aaaaaaaaaaaaaaaa"};
  EXPECT_TRUE(keys_to_record(run, false, false).empty());
  EXPECT_EQ(keys_to_record(run, false, true), (std::vector<std::string>{"aaaaaaaaaaaaaaaa", run_key()}));
  run.catch_up = Notification{};
  EXPECT_EQ(keys_to_record(run, false, true), std::vector<std::string>{"aaaaaaaaaaaaaaaa"});
  EXPECT_EQ(keys_to_record(run, true, true), (std::vector<std::string>{"aaaaaaaaaaaaaaaa", run_key()}));
  run.run_recorded = true;
  EXPECT_EQ(keys_to_record(run, true, true), std::vector<std::string>{"aaaaaaaaaaaaaaaa"});
  run.due.reset();
  EXPECT_TRUE(keys_to_record(run, true, true).empty());
  run.runs = false;
  EXPECT_TRUE(keys_to_record(run, true, true).empty());
  // The latest day counts, not the last in the list.
  EXPECT_EQ(last_run_day({{kToday - 3, "a"}, {kToday - 1, "b"}, {kToday - 2, "c"}}), kToday - 1);
  EXPECT_FALSE(last_run_day({}));
}

} // namespace
} // namespace dv
