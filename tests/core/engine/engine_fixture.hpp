#pragma once
// An engine with recorded prompts, a fixed reference date and a private folder for record files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/engine/reader.hpp"
#include "core/engine/state.hpp"
#include "support/recording_prompts.hpp"

namespace dv::test {

class EngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    static int n = 0;
    dir = std::filesystem::temp_directory_path() /
          ("dv_engine_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    std::filesystem::create_directories(dir);
    engine.reference_date = make_date(2001, 3, 10);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Lines joined with CR LF, as the program writes them.
  static std::string crlf(std::initializer_list<std::string> lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
  }
  std::string write(const std::string& name, const std::string& bytes) {
    const auto path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Reads the text as the main file (entry 1 of data_files).
  void read_main(const std::string& bytes) {
    engine.data_files[1] = write("main.dvx", bytes);
    read_data_file(engine, engine.data_files[1]);
  }
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (int i = 1; i < engine.next_entry; ++i) out.push_back(engine.display[i].text);
    return out;
  }

  std::filesystem::path dir;
  Settings settings;
  RecordingPrompts prompts;
  Engine engine{settings, prompts};
};

} // namespace dv::test
