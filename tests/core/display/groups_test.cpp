/*
 * Checks how load_groups fills the engine's group list from a file, and when it falls back to the
 * default names. Each test writes raw bytes into a temporary folder of its own, loads them and
 * compares the list. Slot 0 of the list is the empty name, so the names from the file start at
 * index 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/display/groups.hpp"
#include "support/recording_prompts.hpp"

namespace dv {
namespace {

namespace fs = std::filesystem;

class LoadGroups : public ::testing::Test {
protected:
  void SetUp() override {
    // Process id and test name keep parallel runs apart; the removal below clears what an earlier
    // run with the same id may have left.
    dir = fs::temp_directory_path() / ("dv_groups_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "gruppen.dat").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Binary mode keeps CR LF and single bytes as given. The temporary stream closes at the end of
  // the statement, so the bytes are on file before load_groups reads.
  void write(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  std::string read() {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir;
  std::string path;
  Settings settings;
  test::RecordingPrompts prompts;
  // Built from settings and prompts, so it must be declared after them: members are initialised in
  // declaration order.
  Engine engine{settings, prompts};
};

using Names = std::vector<std::string>;
const Names kDefaults = {"", "Geburtstage", "Namenstage", "Termine", "Sonstiges"};

// The count written is 4, not 5, because the empty name in slot 0 is neither counted nor stored.
TEST_F(LoadGroups, MissingFileGivesTheDefaultsAndWritesThem) {
  engine.group_list = {"", "old"};
  load_groups(engine, path);
  EXPECT_EQ(engine.group_list, kDefaults);
  EXPECT_EQ(read(), " 4 \r\n\"Geburtstage\"\r\n\"Namenstage\"\r\n\"Termine\"\r\n\"Sonstiges\"\r\n");
  EXPECT_TRUE(prompts.messages.empty());

  // The written file reads back as the same list.
  engine.group_list.clear();
  load_groups(engine, path);
  EXPECT_EQ(engine.group_list, kDefaults);
}

TEST_F(LoadGroups, ReadsLikeSequentialInput) {
  struct Case {
    std::string bytes;
    Names expected;
  };
  // The literal with \xdf is split because a hex escape takes in every hex digit that follows, and
  // the "ba" of "ball" would become part of it.
  const Case cases[] = {
      // Commas and line ends both separate; quotes go; blanks before a field are skipped; extra
      // names after the count are ignored; a file written on Windows (Windows-1252) reads too.
      {" 3 \r\n\"Familie\", \"Büro, Arbeit\"\r\n   Verein  \r\n\"Zuviel\"\r\n",
       {"", "Familie", "Büro, Arbeit", "Verein"}},
      {"2\n\"Fu\xdf"
       "ball\"\n\"Schule\"",
       {"", "Fußball", "Schule"}},
      {"0\r\n", {""}},
  };
  for (const auto& c : cases) {
    write(c.bytes);
    load_groups(engine, path);
    EXPECT_EQ(engine.group_list, c.expected) << c.bytes;
  }
}

TEST_F(LoadGroups, ABadFileGivesTheDefaultsAndIsKept) {
  std::string hundred_and_one = "101\r\n";
  for (int i = 1; i <= 101; ++i) hundred_and_one += "\"G" + std::to_string(i) + "\"\r\n";
  // In turn: fewer names than the count, a count above 100 with enough names to match, a negative
  // count, a word instead of a count, and an empty file. Unlike a missing file, none of these is
  // overwritten with the defaults.
  const std::string bad[] = {"3\r\n\"Familie\"\r\n\"Büro\"\r\n", hundred_and_one, "-1\r\n",
                             "vier\r\n\"A\"\r\n", ""};
  for (const auto& bytes : bad) {
    write(bytes);
    engine.group_list = {"", "old"};
    load_groups(engine, path);
    EXPECT_EQ(engine.group_list, kDefaults) << bytes;
    EXPECT_EQ(read(), bytes);
  }
}

TEST_F(LoadGroups, AHundredGroupsAreAllowed) {
  std::string bytes = " 100 \r\n";
  for (int i = 1; i <= 100; ++i) bytes += "\"G" + std::to_string(i) + "\"\r\n";
  write(bytes);
  load_groups(engine, path);
  // The limit is inclusive: 100 names plus the empty slot 0 make 101 elements, with the last name
  // at index 100.
  ASSERT_EQ(engine.group_list.size(), 101u);
  EXPECT_EQ(engine.group_list[100], "G100");
}

} // namespace
} // namespace dv
