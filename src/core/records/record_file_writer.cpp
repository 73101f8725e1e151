#include "core/records/record_file_writer.hpp"

#include "core/engine/reader.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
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

std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The bits the umask leaves.
mode_t new_file_mode_mask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0777 & ~mask;
}

mode_t new_file_mode() { return 0666 & new_file_mode_mask(); }

void flush_folder(const std::string& path) {
  const int fd = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

int64_t modified_ns(const struct stat& st) {
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Reads a whole regular file; a FIFO or device is refused without blocking.
WriteOutcome read_file(const std::string& path, std::string& bytes, int64_t* modified = nullptr) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return failed("read", errno);
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = S_ISREG(st.st_mode) ? errno : EINVAL;
    ::close(fd);
    return failed("read", error);
  }
  if (modified) *modified = modified_ns(st);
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

// The owner, group and mode a new file takes: those of the file it replaces, or of the data file it
// belongs to.
struct FileModel {
  bool exists = false;
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;
};

FileModel model_of(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return {false, 0, 0, new_file_mode()};
  return {true, st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777)};
}

// Gives the new file the model's owner and group where they differ from the writer's; where the
// process may not, the write is refused rather than take the file over.
WriteOutcome take_model(int fd, const FileModel& model) {
  if (model.exists) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return failed("owner", errno);
    if ((st.st_uid != model.owner || st.st_gid != model.group) && ::fchown(fd, model.owner, model.group) != 0)
      return {false, "Besitzer und Gruppe der Datei können nicht beibehalten werden: " +
                         std::string(std::strerror(errno))};
  }
  ::fchmod(fd, model.mode); // after fchown, which may clear set-ID bits
  return {};
}

// Writes `bytes` into a new temporary file, named after the data file `owner`, beside `target`;
// its name goes into `temp`.
WriteOutcome write_temp(const std::string& target, const std::string& owner, std::string_view bytes,
                        const FileModel& model, FileSteps& steps, std::string& temp) {
  // Named after the data file, whose lock tells whether its writer still lives.
  temp = folder_of(target) + "/" + temporary_file_template(owner).substr(owner.rfind('/') + 1);
  const int fd = steps.create_temp(temp);
  if (fd < 0) return failed("temporary file", errno);
  WriteOutcome outcome = take_model(fd, model);
  if (!outcome.ok) {
  } else if (!steps.write(fd, bytes)) {
    outcome = failed("write", errno);
  } else if (!steps.flush(fd)) {
    outcome = failed("flush", errno);
  }
  if (!steps.close(fd) && outcome.ok) outcome = failed("close", errno);
  if (!outcome.ok) ::unlink(temp.c_str());
  return outcome;
}

// Puts `bytes` in place of `target` by renaming a flushed temporary file over it.
WriteOutcome replace_content(const std::string& target, const std::string& owner, std::string_view bytes,
                             const FileModel& model, FileSteps& steps) {
  std::string temp;
  if (WriteOutcome outcome = write_temp(target, owner, bytes, model, steps, temp); !outcome) return outcome;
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
WriteOutcome make_backup(const std::string& target, const FileModel& model, FileSteps& steps) {
  const std::string backup = backup_path(target);
  std::string held = temporary_file_template(target);
  const int fd = steps.create_temp(held);
  if (fd < 0) return failed("Sicherungskopie " + backup, errno);
  steps.close(fd);
  ::unlink(held.c_str());
  if (!steps.link(target, held)) {
    std::string old;
    if (WriteOutcome outcome = read_file(target, old); !outcome) return outcome;
    WriteOutcome outcome = replace_content(backup, target, old, model, steps);
    if (!outcome) outcome.reason = "Sicherungskopie " + backup + ": " + outcome.reason;
    return outcome;
  }
  if (!steps.rename(held, backup)) {
    const int error = errno;
    ::unlink(held.c_str());
    return failed("Sicherungskopie " + backup, error);
  }
  return {};
}

// Beside the backup copy: the size and hash of what the last rewrite wrote, which undo compares
// with the file before it puts the backup back.
std::string written_mark_path(const std::string& target) {
  const std::string backup = backup_path(target);
  const size_t slash = backup.rfind('/');
  return backup.substr(0, slash + 1) + "." + backup.substr(slash + 1) + ".sum";
}

std::string written_mark(std::string_view bytes) {
  return std::to_string(bytes.size()) + " " + std::to_string(content_hash(bytes)) + "\n";
}

// Goes before the backup copy is replaced: a writer killed after that leaves no mark, so undo does
// not take a backup that already holds the current content for the state before the last rewrite.
void forget_written_mark(const std::string& target) { ::unlink(written_mark_path(target).c_str()); }

// Not flushed: a mark lost in a crash only makes undo refuse, which loses nothing.
void keep_written_mark(const std::string& target, std::string_view bytes, const FileModel& model) {
  const std::string path = written_mark_path(target);
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, model.mode & 0666);
  if (fd < 0) return;
  const std::string mark = written_mark(bytes);
  if (::write(fd, mark.data(), mark.size()) != static_cast<ssize_t>(mark.size())) ::ftruncate(fd, 0);
  ::close(fd);
}

// Where undo keeps what it replaces: NAME.undo, else the first free NAME.N.undo, so that a second
// forced undo keeps the first one's too.
std::string free_undo_path(const std::string& target) {
  std::string name = target + ".undo";
  struct stat st;
  for (int n = 2; ::lstat(name.c_str(), &st) == 0; ++n) name = target + "." + std::to_string(n) + ".undo";
  return name;
}

// A file the user protected is not written, even by a process that could.
WriteOutcome refuse_protected(const std::string& target, const FileModel& model) {
  if (model.exists && (::access(target.c_str(), W_OK) != 0 || (model.mode & 0222) == 0))
    return {false, "die Datei ist schreibgeschützt"};
  return {};
}

WriteOutcome refuse_unreadable(const std::optional<std::string>& unreadable) {
  if (!unreadable) return {};
  return {false, "das Programm könnte diese Zeile nicht lesen (Zahl zu groß oder Zeile unvollständig): " +
                     *unreadable};
}

// The rewrite sequence: new content flushed beside the file, backup, rename over the file. `guard`
// receives the mark of what was written.
WriteOutcome rewrite_with_backup(const std::string& target, std::string_view bytes, FileSteps& steps,
                                 std::string* guard = nullptr) {
  const FileModel model = model_of(target);
  if (WriteOutcome refused = refuse_protected(target, model); !refused) return refused;
  std::string temp;
  if (WriteOutcome outcome = write_temp(target, target, bytes, model, steps, temp); !outcome) return outcome;
  if (model.exists) {
    forget_written_mark(target);
    if (WriteOutcome outcome = make_backup(target, model, steps); !outcome) {
      ::unlink(temp.c_str());
      return outcome;
    }
  }
  if (!steps.rename(temp, target)) {
    const int error = errno;
    ::unlink(temp.c_str());
    // The backup may share the file's storage; give it its own, so that appends stay out of it.
    std::string old;
    if (model.exists && read_file(target, old).ok)
      replace_content(backup_path(target), target, old, model, steps);
    return failed("rename", error);
  }
  flush_folder(target);
  keep_written_mark(target, bytes, model);
  if (guard) *guard = written_mark(bytes);
  return {};
}

// Whether another user could have put the link `link` there: it is neither the writer's nor root's,
// and someone besides them may change its folder (the kernel's protected-symlinks rule, for every
// folder, not only sticky ones).
bool planted_by_another_user(const std::string& link, const struct stat& link_st) {
  const uid_t self = ::geteuid();
  if (link_st.st_uid == self || link_st.st_uid == 0) return false;
  struct stat folder;
  if (::stat(folder_of(link).c_str(), &folder) != 0) return true;
  return (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0 || (folder.st_uid != self && folder.st_uid != 0);
}

// The file a write of `path` changes: the file a symbolic link leads to (so that it stays a link to
// the rewritten file), else `path` itself. A link planted by another user, a link that leads
// nowhere (whose target a write would create) and with Links::Refuse any link are refused.
WriteOutcome path_to_write(const std::string& path, Links links, std::string& resolved) {
  resolved = path;
  struct stat st;
  for (int hops = 0; ::lstat(resolved.c_str(), &st) == 0 && S_ISLNK(st.st_mode); ++hops) {
    if (links == Links::Refuse) return {false, "an diesem Namen steht eine symbolische Verknüpfung"};
    if (planted_by_another_user(resolved, st))
      return {false, "die symbolische Verknüpfung gehört einem anderen Benutzer und steht in einem Ordner, "
                     "in dem auch andere schreiben dürfen"};
    if (hops == 40) return failed("symbolische Verknüpfung", ELOOP);
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(resolved.c_str(), target.data(), target.size());
    if (n < 0) return failed("symbolische Verknüpfung", errno);
    target.resize(static_cast<size_t>(n));
    resolved = target.starts_with('/') ? target : folder_of(resolved) + "/" + target;
  }
  if (resolved == path) return {};
  char* real = ::realpath(resolved.c_str(), nullptr);
  if (!real) return {false, "die symbolische Verknüpfung führt zu keiner Datei"};
  resolved = real;
  std::free(real);
  return {};
}

// Whether the file ends with `added`, written at `offset`: an append that another program's write
// mixed with (an editor saving in place) shows otherwise.
bool ends_with_at(const std::string& path, std::string_view added, size_t offset) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st;
  std::string found(added.size(), '\0');
  const bool same = ::fstat(fd, &st) == 0 && static_cast<size_t>(st.st_size) == offset + added.size() &&
                    ::pread(fd, found.data(), found.size(), static_cast<off_t>(offset)) ==
                        static_cast<ssize_t>(found.size()) &&
                    found == added;
  ::close(fd);
  return same;
}

// Lines the file's encoding cannot hold are refused: written, they would turn into question marks.
WriteOutcome refuse_unencodable(std::string_view utf8_line, Encoding encoding) {
  if (encoding == Encoding::Utf8 || cp1252_to_utf8(utf8_to_cp1252(utf8_line)) == utf8_line) return {};
  return {false, "die Datei ist in Windows-1252 gespeichert, das diese Zeichen nicht darstellen kann "
                 "(in UTF-8 umwandeln, dann erneut versuchen): " +
                     std::string(utf8_line)};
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
  if (!outcome.message.empty()) return outcome.message;
  if (outcome.changed) return changed_file_text(path);
  return "Die Datei konnte nicht geschrieben werden:\n" + path + "\n" + outcome.reason;
}

std::string changed_file_text(const std::string& path) {
  return "Die Datei wurde inzwischen geändert:\n" + path;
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
  if (WriteOutcome outcome = read_file(path, bytes_, &modified_ns_); !outcome) return outcome;
  encoding_ = is_valid_utf8(bytes_) ? Encoding::Utf8 : Encoding::Cp1252;
  bom_ = bytes_.compare(0, 3, "\xEF\xBB\xBF") == 0;
  const char* data = bytes_.data();
  const size_t size = bytes_.size();
  // The next CR and the next LF, each found by memchr, which is much faster than a loop per byte.
  const auto next = [&](char c, size_t from) {
    if (from >= size) return size;
    const void* found = std::memchr(data + from, c, size - from);
    return found ? static_cast<size_t>(static_cast<const char*>(found) - data) : size;
  };
  lines_.reserve(static_cast<size_t>(std::count(data, data + size, '\n')) + 1);
  size_t begin = bom_ ? 3 : 0;
  size_t cr = next('\r', begin);
  size_t lf = next('\n', begin);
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

FileFingerprint RecordFileLines::fingerprint() const {
  return {bytes_.size(), modified_ns_, content_hash(bytes_)};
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

RecordFileRewrite::RecordFileRewrite(const RecordFileLines& source) : source_(source) {
  bytes_.reserve(source.bytes().size());
  if (source.has_byte_order_mark()) bytes_.append("\xEF\xBB\xBF");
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

void RecordFileRewrite::add(std::string_view utf8_line) {
  if (!unreadable_) unreadable_ = unreadable_line(utf8_line);
  if (!unencodable_) {
    if (WriteOutcome refused = refuse_unencodable(utf8_line, source_.encoding()); !refused)
      unencodable_ = refused;
  }
  add_line(bytes_, utf8_line, source_.encoding());
}

std::optional<FileFingerprint> fingerprint_file(const std::string& path) {
  RecordFileLines lines;
  if (!lines.load(path)) return std::nullopt;
  return lines.fingerprint();
}

WriteOutcome LockedRecordFile::lock(const std::string& path, Links links) {
  if (WriteOutcome refused = path_to_write(path, links, path_); !refused) return refused;
  // A device or pipe is never replaced, nor a lock file made beside it (in /dev, say).
  struct stat st;
  if (::stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return {false, "keine gewöhnliche Datei"};
  return lock_.take(path_, steps_);
}

WriteOutcome LockedRecordFile::load() { return lines_.load(path_); }

WriteOutcome LockedRecordFile::check_unchanged(const FileFingerprint& seen) const {
  if (lines_.fingerprint() == seen) return {};
  WriteOutcome outcome{false, "die Datei wurde inzwischen geändert"};
  outcome.changed = true;
  return outcome;
}

WriteOutcome LockedRecordFile::rewrite(const RecordFileRewrite& content) {
  if (WriteOutcome refused = refuse_unreadable(content.unreadable()); !refused) return refused;
  if (content.unencodable()) return *content.unencodable();
  return rewrite_with_backup(path_, content.bytes(), steps_, &guard_);
}

WriteOutcome LockedRecordFile::replace(std::string_view bytes, unsigned new_file_mode) {
  FileModel model = model_of(path_);
  if (!model.exists) model.mode = static_cast<mode_t>(new_file_mode) & new_file_mode_mask();
  if (WriteOutcome refused = refuse_protected(path_, model); !refused) return refused;
  return replace_content(path_, path_, bytes, model, steps_);
}

WriteOutcome LockedRecordFile::append(const std::vector<std::string>& utf8_lines, Backup backup,
                                      unsigned new_file_mode, long long* size_before) {
  if (size_before) *size_before = -1;
  for (const std::string& line : utf8_lines)
    if (WriteOutcome refused = refuse_unreadable(unreadable_line(line)); !refused) return refused;
  const FileModel model = model_of(path_);
  if (WriteOutcome refused = refuse_protected(path_, model); !refused) return refused;
  // Only a backup needs the old content in memory; a plain append reads the file block by block.
  std::string old;
  AppendTarget scanned;
  if (model.exists) {
    if (WriteOutcome outcome = scan_for_append(path_, scanned, backup == Backup::Make ? &old : nullptr);
        !outcome)
      return outcome;
    if (size_before) *size_before = static_cast<long long>(scanned.size);
  }
  std::string added;
  if (!scanned.line_ended) added.append("\r\n");
  for (const std::string& line : utf8_lines) {
    if (WriteOutcome refused = refuse_unencodable(line, scanned.encoding); !refused) return refused;
    add_line(added, line, scanned.encoding);
  }

  if (backup == Backup::Make) return rewrite_with_backup(path_, old + added, steps_, &guard_);

  const int fd = steps_.open_append(path_, new_file_mode);
  if (fd < 0) return failed("open", errno);
  WriteOutcome outcome;
  if (!steps_.write(fd, added))
    outcome = failed("write", errno);
  else if (!steps_.flush(fd))
    outcome = failed("flush", errno);
  // A record written only in part would be read as a broken one: take it back.
  if (!outcome.ok) ::ftruncate(fd, static_cast<off_t>(scanned.size));
  if (!steps_.close(fd) && outcome.ok) outcome = failed("close", errno);
  if (!outcome.ok && !model.exists) ::unlink(path_.c_str());
  // Not taken back: what is there now is another program's too.
  if (outcome.ok && !ends_with_at(path_, added, scanned.size))
    outcome = {false, "ein anderes Programm hat die Datei zur selben Zeit geschrieben"};
  return outcome;
}

void LockedRecordFile::take_back(long long size_before) {
  if (size_before < 0)
    ::unlink(path_.c_str());
  else
    ::truncate(path_.c_str(), static_cast<off_t>(size_before));
}

namespace {

std::string note_path(const std::string& path, std::string_view suffix) {
  const size_t slash = path.rfind('/');
  return path.substr(0, slash + 1) + "." + path.substr(slash + 1) + std::string(suffix);
}

} // namespace

WriteOutcome LockedRecordFile::write_note(std::string_view suffix, std::string_view bytes) {
  const std::string note = note_path(path_, suffix);
  FileModel model = model_of(path_);
  model.exists = false; // the note is the writer's own, whoever owns the file
  return replace_content(note, path_, bytes, model, steps_);
}

std::optional<std::string> LockedRecordFile::read_note(std::string_view suffix) const {
  struct stat st;
  const std::string note = note_path(path_, suffix);
  std::string bytes;
  if (::lstat(note.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !read_file(note, bytes)) return std::nullopt;
  return bytes;
}

void LockedRecordFile::remove_note(std::string_view suffix) const {
  ::unlink(note_path(path_, suffix).c_str());
  flush_folder(path_);
}

WriteOutcome write_whole_file(const std::string& path, std::string_view bytes, Links links,
                              unsigned new_file_mode, FileSteps& steps) {
  LockedRecordFile file(steps);
  if (WriteOutcome locked = file.lock(path, links); !locked) return locked;
  return file.replace(bytes, new_file_mode);
}

WriteOutcome append_record_lines(const std::string& path, const std::vector<std::string>& utf8_lines,
                                 Backup backup, FileSteps& steps, unsigned new_file_mode) {
  LockedRecordFile file(steps);
  if (WriteOutcome locked = file.lock(path); !locked) return locked;
  return file.append(utf8_lines, backup, new_file_mode);
}

WriteOutcome copy_record_file(const std::string& from, const std::string& to, FileSteps& steps) {
  std::string bytes;
  if (WriteOutcome outcome = read_file(from, bytes); !outcome) return outcome;
  LockedRecordFile file(steps);
  if (WriteOutcome locked = file.lock(to); !locked) return locked;
  return rewrite_with_backup(file.path(), bytes, steps);
}

WriteOutcome write_record_file(const std::string& path, const std::vector<std::string>& utf8_lines,
                               FileSteps& steps) {
  std::string bytes;
  for (const std::string& line : utf8_lines) {
    if (WriteOutcome refused = refuse_unreadable(unreadable_line(line)); !refused) return refused;
    add_line(bytes, line, Encoding::Utf8);
  }
  LockedRecordFile file(steps);
  if (WriteOutcome locked = file.lock(path); !locked) return locked;
  return rewrite_with_backup(file.path(), bytes, steps);
}

WriteOutcome restore_backup_copy(const std::string& path, bool force, FileSteps& steps,
                                 const std::string* own_guard) {
  LockedRecordFile file(steps);
  if (WriteOutcome locked = file.lock(path); !locked) return locked;
  const std::string& target = file.path();
  const std::string backup = backup_path(target);
  struct stat backup_st;
  std::string old;
  if (::lstat(backup.c_str(), &backup_st) != 0 || !read_file(backup, old).ok) {
    WriteOutcome none{false, "no backup"};
    none.message = "Keine Sicherungskopie " + backup + " vorhanden, " + path + " bleibt unverändert";
    return none;
  }
  // What a link leads to was never this file's content.
  if (S_ISLNK(backup_st.st_mode))
    return {false, "die Sicherungskopie " + backup + " ist eine symbolische Verknüpfung"};
  const FileModel model = model_of(target);
  if (WriteOutcome refused = refuse_protected(target, model); !refused) return refused;
  std::string current; // a file removed since is empty here, which no rewrite wrote
  read_file(target, current);
  std::string mark;
  if (FILE* in = std::fopen(written_mark_path(target).c_str(), "rb")) {
    char buffer[64];
    mark.assign(buffer, std::fread(buffer, 1, sizeof buffer, in));
    std::fclose(in);
  }
  if (own_guard && (mark != *own_guard || written_mark(current) != *own_guard)) {
    WriteOutcome other{false, "changed by another program"};
    other.message = "Ein anderes Programm hat die Datei seit dieser Änderung geändert; Rückgängig stellt "
                    "nichts wieder her:\n" +
                    path;
    return other;
  }
  if (mark != written_mark(current)) {
    if (!force) {
      WriteOutcome changed{false, "changed since the last rewrite"};
      changed.message = "Die Datei wurde nach der letzten Änderung weiter geändert; Rückgängig würde "
                        "diese Änderungen verlieren:\n" +
                        path + "\n" + path + " bleibt unverändert";
      return changed;
    }
    if (WriteOutcome kept = replace_content(free_undo_path(target), target, current, model, steps); !kept)
      return kept;
  }
  if (WriteOutcome outcome = replace_content(target, target, old, model, steps); !outcome) return outcome;
  keep_written_mark(target, old, model);
  return {};
}

} // namespace dv
