#pragma once
// An engine on recorded prompts with a group list, and a private folder for record files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/state.hpp"
#include "support/recording_prompts.hpp"
#include "support/scratch_folder.hpp"

namespace dv::test {

class RecordsTest : public ::testing::Test {
protected:
  void SetUp() override {
    static int n = 0;
    dir = scratch_folder() / ("records_" + std::to_string(n++));
    std::filesystem::create_directories(dir);
    engine.reference_date = make_date(2001, 3, 10);
    engine.group_list = {"", "Geburtstage", "Termine"};
  }

  // Lines joined with CR LF, as the program writes them.
  static std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  std::string write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  std::filesystem::path dir;
  Settings settings;
  RecordingPrompts prompts;
  Engine engine{settings, prompts};
};

} // namespace dv::test
