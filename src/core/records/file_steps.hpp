#pragma once
// The system calls by which record files are written, in one place so that a test can make any
// step fail. Each returns false (or -1) with errno set, like the calls they stand for.
#include <chrono>
#include <string>
#include <string_view>

namespace dv {

class FileSteps {
public:
  virtual ~FileSteps() = default;
  // mkstemp: `path` ends in "XXXXXX" and becomes the created file's name.
  virtual int create_temp(std::string& path);
  // Opens for appending, creating a missing file with `mode` (before the umask); never through a
  // symbolic link, which a writer has resolved before.
  virtual int open_append(const std::string& path, unsigned mode = 0666);
  // Writes all of `bytes`.
  virtual bool write(int fd, std::string_view bytes);
  // fsync.
  virtual bool flush(int fd);
  virtual bool close(int fd);
  // A second name for the same file; fails where the file system has no hard links.
  virtual bool link(const std::string& from, const std::string& to);
  // Replaces `to` atomically.
  virtual bool rename(const std::string& from, const std::string& to);
  // An exclusive flock, without waiting.
  virtual bool try_lock(int fd);
  // How long a writer waits for another one to finish before it gives up.
  virtual std::chrono::milliseconds lock_patience() const { return std::chrono::seconds(5); }
};

FileSteps& system_file_steps();

} // namespace dv
