#pragma once
// File steps that kill their own process at the n-th step, to show what a killed writer leaves.
#include <csignal>
#include <string>
#include <string_view>

#include "core/records/file_steps.hpp"

namespace dv::test {

// Kills its own process at its n-th step; a write dies after half of its bytes.
class KillingSteps : public FileSteps {
public:
  explicit KillingSteps(int nth) : nth_(nth) {}
  int create_temp(std::string& path) override { return step(), FileSteps::create_temp(path); }
  int open_append(const std::string& path, unsigned mode) override {
    return step(), FileSteps::open_append(path, mode);
  }
  bool write(int fd, std::string_view bytes) override {
    if (++seen_ == nth_) {
      FileSteps::write(fd, bytes.substr(0, bytes.size() / 2));
      ::raise(SIGKILL);
    }
    return FileSteps::write(fd, bytes);
  }
  bool flush(int fd) override { return step(), FileSteps::flush(fd); }
  bool close(int fd) override { return step(), FileSteps::close(fd); }
  bool link(const std::string& from, const std::string& to) override {
    return step(), FileSteps::link(from, to);
  }
  bool rename(const std::string& from, const std::string& to) override {
    return step(), FileSteps::rename(from, to);
  }

private:
  void step() {
    if (++seen_ == nth_) ::raise(SIGKILL);
  }
  int nth_;
  int seen_ = 0;
};

} // namespace dv::test
