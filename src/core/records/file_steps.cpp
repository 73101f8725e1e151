#include "core/records/file_steps.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace dv {

int FileSteps::create_temp(std::string& path) { return ::mkostemp(path.data(), O_CLOEXEC); }

int FileSteps::open_append(const std::string& path, unsigned mode) {
  return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                static_cast<mode_t>(mode));
}

// One call may write only part of the bytes, so the rest is tried again, also after a signal. On
// failure some bytes may already be in the file.
bool FileSteps::write(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool FileSteps::flush(int fd) { return ::fsync(fd) == 0; }

// The leading :: is needed: without it the method would call itself.
bool FileSteps::close(int fd) { return ::close(fd) == 0; }

bool FileSteps::link(const std::string& from, const std::string& to) {
  return ::link(from.c_str(), to.c_str()) == 0;
}

bool FileSteps::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileSteps::try_lock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

FileSteps& system_file_steps() {
  static FileSteps steps;
  return steps;
}

} // namespace dv
