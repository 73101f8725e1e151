#pragma once
// What every fuzz target shares: taking typed values off the front of the input, and a check that
// turns a broken property into a crash libFuzzer records.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace dv::fuzz {

class Input {
public:
  Input(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
  // The next byte, 0 once the input is used up.
  uint8_t byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return b;
  }
  // A value in [low, high] from the next four bytes.
  int in_range(int low, int high) {
    uint32_t b = 0;
    for (int i = 0; i < 4; ++i) b = b << 8 | byte();
    return static_cast<int>(low + static_cast<int64_t>(b % (static_cast<int64_t>(high) - low + 1)));
  }
  // Bytes up to the next NUL (which is dropped), or the rest.
  std::string_view piece() {
    const size_t end = rest_.find('\0');
    const std::string_view p = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return p;
  }
  std::string_view rest() const { return rest_; }

private:
  std::string_view rest_;
};

inline void check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

// A file in memory with a path that opens it, for readers that take only paths: no file on disk
// per input.
class MemoryFile {
public:
  MemoryFile() : fd_(::memfd_create("dorvalen_fuzz", 0)), path_("/proc/self/fd/" + std::to_string(fd_)) {}
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() { ::close(fd_); }
  const std::string& path() const { return path_; }
  void set(std::string_view bytes) const {
    check(::ftruncate(fd_, 0) == 0 &&
              ::pwrite(fd_, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()),
          "in-memory file written");
  }

private:
  int fd_;
  std::string path_;
};

// Removes `folder` when this process ends, however it ends: libFuzzer leaves through _Exit, which
// runs no destructor and no atexit handler. A child process waits until the pipe that only this
// process holds open is closed, that is until this process is gone.
inline void remove_when_process_ends(const std::filesystem::path& folder) {
  int ends[2];
  check(::pipe2(ends, O_CLOEXEC) == 0, "pipe for the clean-up");
  const pid_t child = ::fork();
  check(child >= 0, "clean-up process started");
  if (child == 0) {
    ::close(ends[1]);
    char byte;
    ssize_t got;
    do got = ::read(ends[0], &byte, 1);
    while (got > 0 || (got < 0 && errno == EINTR));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    ::_exit(0);
  }
  ::close(ends[0]); // the write end stays open for the life of this process
}

// A scratch folder in the temporary folder, removed when the process ends.
inline std::filesystem::path scratch_folder() {
  std::string folder = (std::filesystem::temp_directory_path() / "dorvalen_fuzz_XXXXXX").string();
  check(::mkdtemp(folder.data()) != nullptr, "scratch folder made");
  remove_when_process_ends(folder);
  return folder;
}

// A file on disk in a folder of its own, for writers: they lock beside the file and rename a new
// copy over it, which an in-memory file cannot take.
class DiskFile {
public:
  DiskFile() {
    folder_ = scratch_folder();
    path_ = (folder_ / "target.dvx").string();
  }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;
  ~DiskFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& path() const { return path_; }
  void set(std::string_view bytes) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    check(static_cast<bool>(out.flush()), "file on disk written");
  }

private:
  std::filesystem::path folder_;
  std::string path_;
};

} // namespace dv::fuzz
