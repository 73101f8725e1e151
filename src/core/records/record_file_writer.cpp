#include "core/records/record_file_writer.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dv {

namespace {

WriteOutcome failed(const std::string& step, int error) {
  return {false, step + ": " + std::strerror(error)};
}

// A symbolic link is written through, so that it stays a link to the rewritten file.
std::string written_path(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return path;
  std::string result(real);
  std::free(real);
  return result;
}

std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A hidden name beside `path`, unique once create_temp has made it.
std::string temp_template(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + ".XXXXXX";
}

mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void flush_folder(const std::string& path) {
  const int fd = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Reads a whole regular file; a FIFO or device is refused without blocking.
WriteOutcome read_file(const std::string& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return failed("read", errno);
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = S_ISREG(st.st_mode) ? errno : EINVAL;
    ::close(fd);
    return failed("read", error);
  }
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) bytes.resize(done + 65536); // the file grew meanwhile
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return failed("read", error);
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  ::close(fd);
  return {};
}

// What an append needs to know of the file it extends.
struct AppendTarget {
  size_t size = 0;
  Encoding encoding = Encoding::Utf8;
  bool line_ended = true; // empty, or its last line ends
};

// Reads a regular file in blocks, without holding it whole unless `keep` asks for its bytes.
WriteOutcome scan_for_append(const std::string& path, AppendTarget& target, std::string* keep) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return failed("read", errno);
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = S_ISREG(st.st_mode) ? errno : EINVAL;
    ::close(fd);
    return failed("read", error);
  }
  Utf8Validator validator;
  char last = '\n';
  std::string block(65536, '\0');
  for (;;) {
    const ssize_t n = ::read(fd, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return failed("read", error);
    }
    if (n == 0) break;
    validator.feed(reinterpret_cast<const unsigned char*>(block.data()), static_cast<size_t>(n));
    if (keep) keep->append(block.data(), static_cast<size_t>(n));
    target.size += static_cast<size_t>(n);
    last = block[static_cast<size_t>(n) - 1];
  }
  ::close(fd);
  target.encoding = validator.finish() ? Encoding::Utf8 : Encoding::Cp1252;
  target.line_ended = last == '\n' || last == '\r';
  return {};
}

// Writes `bytes` into a new temporary file beside `target`; its name goes into `temp`.
WriteOutcome write_temp(const std::string& target, std::string_view bytes, mode_t mode, FileSteps& steps,
                        std::string& temp) {
  temp = temp_template(target);
  const int fd = steps.create_temp(temp);
  if (fd < 0) return failed("temporary file", errno);
  ::fchmod(fd, mode);
  WriteOutcome outcome;
  if (!steps.write(fd, bytes))
    outcome = failed("write", errno);
  else if (!steps.flush(fd))
    outcome = failed("flush", errno);
  if (!steps.close(fd) && outcome.ok) outcome = failed("close", errno);
  if (!outcome.ok) ::unlink(temp.c_str());
  return outcome;
}

// Puts `bytes` in place of `target` by renaming a flushed temporary file over it.
WriteOutcome replace_content(const std::string& target, std::string_view bytes, mode_t mode,
                             FileSteps& steps) {
  std::string temp;
  if (WriteOutcome outcome = write_temp(target, bytes, mode, steps, temp); !outcome) return outcome;
  if (!steps.rename(temp, target)) {
    const int error = errno;
    ::unlink(temp.c_str());
    return failed("rename", error);
  }
  flush_folder(target);
  return {};
}

// The current content of `target` becomes its backup copy: a second name for the same file, which
// the rename of a rewrite then leaves holding the old content. Without hard links, a copy.
WriteOutcome make_backup(const std::string& target, mode_t mode, FileSteps& steps) {
  const std::string backup = backup_path(target);
  std::string held = temp_template(backup);
  const int fd = steps.create_temp(held);
  if (fd < 0) return failed("backup copy", errno);
  steps.close(fd);
  ::unlink(held.c_str());
  if (!steps.link(target, held)) {
    std::string old;
    if (WriteOutcome outcome = read_file(target, old); !outcome) return outcome;
    return replace_content(backup, old, mode, steps);
  }
  if (!steps.rename(held, backup)) {
    const int error = errno;
    ::unlink(held.c_str());
    return failed("backup copy", error);
  }
  return {};
}

// The rewrite sequence: new content flushed beside the file, backup, rename over the file.
WriteOutcome rewrite_with_backup(const std::string& target, std::string_view bytes, FileSteps& steps) {
  struct stat st;
  const bool exists = ::stat(target.c_str(), &st) == 0;
  const mode_t mode = exists ? (st.st_mode & 07777) : new_file_mode();
  std::string temp;
  if (WriteOutcome outcome = write_temp(target, bytes, mode, steps, temp); !outcome) return outcome;
  if (exists) {
    if (WriteOutcome outcome = make_backup(target, mode, steps); !outcome) {
      ::unlink(temp.c_str());
      return outcome;
    }
  }
  if (!steps.rename(temp, target)) {
    const int error = errno;
    ::unlink(temp.c_str());
    // The backup may share the file's storage; give it its own, so that appends stay out of it.
    std::string old;
    if (exists && read_file(target, old).ok) replace_content(backup_path(target), old, mode, steps);
    return failed("rename", error);
  }
  flush_folder(target);
  return {};
}

void add_line(std::string& bytes, std::string_view utf8_line, Encoding encoding) {
  if (encoding == Encoding::Utf8)
    bytes.append(utf8_line);
  else
    bytes.append(encode_text(utf8_line, encoding));
  bytes.append("\r\n");
}

} // namespace

std::string write_failure_text(const std::string& path, const WriteOutcome& outcome) {
  return "Die Datei konnte nicht geschrieben werden:\n" + path + "\n" + outcome.reason;
}

std::string backup_path(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t name_length = slash == std::string::npos ? path.size() : path.size() - slash - 1;
  if (name_length < 4) return path + ".bak";
  const std::string backup = path.substr(0, path.size() - 3) + "bak";
  return backup == path ? path + ".bak" : backup;
}

WriteOutcome RecordFileLines::load(const std::string& path) {
  bytes_.clear();
  lines_.clear();
  if (WriteOutcome outcome = read_file(path, bytes_); !outcome) return outcome;
  encoding_ = is_valid_utf8(bytes_) ? Encoding::Utf8 : Encoding::Cp1252;
  const char* data = bytes_.data();
  const size_t size = bytes_.size();
  // The next CR and the next LF, each found by memchr, which is much faster than a loop per byte.
  const auto next = [&](char c, size_t from) {
    if (from >= size) return size;
    const void* found = std::memchr(data + from, c, size - from);
    return found ? static_cast<size_t>(static_cast<const char*>(found) - data) : size;
  };
  lines_.reserve(static_cast<size_t>(std::count(data, data + size, '\n')) + 1);
  size_t begin = 0;
  size_t cr = next('\r', 0);
  size_t lf = next('\n', 0);
  while (std::min(cr, lf) < size) {
    const size_t end = std::min(cr, lf);
    lines_.emplace_back(begin, end - begin);
    // A CR LF is one line end; a lone CR at the very end of the file is one too.
    begin = end == cr && lf == end + 1 && lf < size ? end + 2 : end + 1;
    if (cr < begin) cr = next('\r', begin);
    if (lf < begin) lf = next('\n', begin);
  }
  if (begin < size) lines_.emplace_back(begin, size - begin);
  return {};
}

std::string_view RecordFileLines::line(size_t number) const {
  const auto [offset, length] = lines_.at(number - 1);
  return std::string_view(bytes_).substr(offset, length);
}

std::string RecordFileLines::text(size_t number) const {
  const std::string_view raw = line(number);
  return encoding_ == Encoding::Utf8 ? std::string(raw) : cp1252_to_utf8(raw);
}

std::string_view RecordFileLines::span(size_t first, size_t last) const {
  const size_t begin = lines_.at(first - 1).first;
  const auto [offset, length] = lines_.at(last - 1);
  return std::string_view(bytes_).substr(begin, offset + length - begin);
}

bool RecordFileLines::ends_with_crlf(size_t number) const {
  const auto [offset, length] = lines_.at(number - 1);
  return offset + length + 1 < bytes_.size() && bytes_[offset + length] == '\r' &&
         bytes_[offset + length + 1] == '\n';
}

void RecordFileRewrite::keep(size_t first, size_t last) {
  last = std::min(last, source_.count());
  // Lines already ended by CR LF go over as one block; any other line end becomes CR LF.
  for (size_t n = first; n <= last;) {
    size_t run_end = n;
    while (run_end < last && source_.ends_with_crlf(run_end)) ++run_end;
    bytes_.append(source_.span(n, run_end)).append("\r\n");
    n = run_end + 1;
  }
}

void RecordFileRewrite::add(std::string_view utf8_line) { add_line(bytes_, utf8_line, source_.encoding()); }

WriteOutcome rewrite_record_file(const std::string& path, const RecordFileRewrite& content,
                                 FileSteps& steps) {
  return rewrite_with_backup(written_path(path), content.bytes(), steps);
}

WriteOutcome append_record_lines(const std::string& path, const std::vector<std::string>& utf8_lines,
                                 Backup backup, FileSteps& steps) {
  const std::string target = written_path(path);
  // Only a backup needs the old content in memory; a plain append reads the file block by block.
  std::string old;
  AppendTarget scanned;
  const bool exists = ::access(target.c_str(), F_OK) == 0;
  if (exists) {
    if (WriteOutcome outcome = scan_for_append(target, scanned, backup == Backup::Make ? &old : nullptr);
        !outcome)
      return outcome;
  }
  std::string added;
  if (!scanned.line_ended) added.append("\r\n");
  for (const std::string& line : utf8_lines) add_line(added, line, scanned.encoding);

  if (backup == Backup::Make && exists) return rewrite_with_backup(target, old + added, steps);

  const int fd = steps.open_append(target);
  if (fd < 0) return failed("open", errno);
  WriteOutcome outcome;
  if (!steps.write(fd, added))
    outcome = failed("write", errno);
  else if (!steps.flush(fd))
    outcome = failed("flush", errno);
  // A record written only in part would be read as a broken one: take it back.
  if (!outcome.ok) ::ftruncate(fd, static_cast<off_t>(scanned.size));
  if (!steps.close(fd) && outcome.ok) outcome = failed("close", errno);
  return outcome;
}

WriteOutcome copy_record_file(const std::string& from, const std::string& to, FileSteps& steps) {
  std::string bytes;
  if (WriteOutcome outcome = read_file(from, bytes); !outcome) return outcome;
  const std::string target = written_path(to);
  struct stat st;
  const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : new_file_mode();
  return replace_content(target, bytes, mode, steps);
}

WriteOutcome write_record_file(const std::string& path, const std::vector<std::string>& utf8_lines,
                               FileSteps& steps) {
  std::string bytes;
  for (const std::string& line : utf8_lines) add_line(bytes, line, Encoding::Utf8);
  const std::string target = written_path(path);
  struct stat st;
  const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : new_file_mode();
  return replace_content(target, bytes, mode, steps);
}

} // namespace dv
