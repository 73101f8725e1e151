#pragma once
// A folder of this test process for files the tests write; removed when the tests end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace dv::test {

inline const std::filesystem::path& scratch_folder() {
  struct Remover : ::testing::Environment {
    explicit Remover(std::filesystem::path p) : path(std::move(p)) {}
    void TearDown() override { std::filesystem::remove_all(path); }
    std::filesystem::path path;
  };
  static const std::filesystem::path folder = [] {
    auto p = std::filesystem::temp_directory_path() / ("dorvalen_tests_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    ::testing::AddGlobalTestEnvironment(new Remover(p));
    return p;
  }();
  return folder;
}

} // namespace dv::test
