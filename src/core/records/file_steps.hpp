#pragma once
// The system calls by which record files are written, in one place so that a test can make any
// step fail. Each returns false (or -1) with errno set, like the calls they stand for.
#include <string>
#include <string_view>

namespace dv {

class FileSteps {
public:
  virtual ~FileSteps() = default;
  // mkstemp: `path` ends in "XXXXXX" and becomes the created file's name.
  virtual int create_temp(std::string& path);
  // Opens for appending, creating a missing file.
  virtual int open_append(const std::string& path);
  // Writes all of `bytes`.
  virtual bool write(int fd, std::string_view bytes);
  // fsync.
  virtual bool flush(int fd);
  virtual bool close(int fd);
  // A second name for the same file; fails where the file system has no hard links.
  virtual bool link(const std::string& from, const std::string& to);
  // Replaces `to` atomically.
  virtual bool rename(const std::string& from, const std::string& to);
};

FileSteps& system_file_steps();

} // namespace dv
