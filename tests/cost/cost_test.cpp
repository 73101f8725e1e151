// Readers and writers whose work could grow faster than their input: each case runs at size n and
// 4n under callgrind, which counts the instructions of the measured work alone, and the larger may
// cost at most eight times as much (linear work costs four times, quadratic sixteen). Instructions,
// not seconds: the same count on a fast, slow or busy machine.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "support/scratch_folder.hpp"

namespace dv {
namespace {

// Instructions of dorvalen_cost_measured for one case and size; -1 when the run failed.
long long instructions(const std::string& name, int n) {
  const auto folder = test::scratch_folder() / (name + "_" + std::to_string(n));
  std::filesystem::create_directories(folder);
  const auto out = folder / "callgrind.out";
  const std::string command = std::string(DORVALEN_VALGRIND) +
                              " --tool=callgrind --collect-atstart=no --toggle-collect=dorvalen_cost_measured"
                              " --callgrind-out-file=" +
                              out.string() + " " + DORVALEN_COST_CASE + " " + name + " " + std::to_string(n) +
                              " " + folder.string() + " 2>" + (folder / "valgrind.log").string();
  if (std::system(command.c_str()) != 0) return -1;
  std::ifstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("summary: ", 0) == 0) return std::stoll(line.substr(9));
  return -1;
}

TEST(Cost, WorkGrowsLinearly) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"records", 5000},     {"wrong_dates", 5000},        {"links", 2000},
      {"long_line", 200000}, {"tabs_and_lone_cr", 200000}, {"placeholders", 2000},
      {"index", 10000},      {"record_list", 3000},        {"delete", 10000},
  };
  for (const auto& [name, n] : cases) {
    SCOPED_TRACE(name);
    const long long small = instructions(name, n);
    const long long large = instructions(name, 4 * n);
    ASSERT_GT(small, 0) << "callgrind did not run; see " << test::scratch_folder().string();
    ASSERT_GT(large, 0);
    const double growth = static_cast<double>(large) / static_cast<double>(small);
    std::printf("%-17s %12lld -> %12lld instructions: %.2fx\n", name.c_str(), small, large, growth);
    EXPECT_LE(growth, 8.0);
  }
}

} // namespace
} // namespace dv
