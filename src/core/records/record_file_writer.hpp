#pragma once
// Every change to a record file goes through here, so that no step can leave a data file lost or
// half written: new content goes to a temporary file beside it, is flushed, and is renamed over it.
// Each change holds the file's lock from before it reads until it has written, keeps the file's
// owner, group and mode, refuses a file without write permission, and refuses new lines that the
// reader could not read.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/text.hpp"
#include "core/records/file_fingerprint.hpp"
#include "core/records/file_steps.hpp"
#include "core/records/record_file_lock.hpp"
#include "core/records/write_outcome.hpp"

namespace dv {

// The critical message for a failed write: names the file and the reason.
std::string write_failure_text(const std::string& path, const WriteOutcome& outcome);

// "Die Datei wurde inzwischen geändert" with the file's name: a write that rested on content read
// earlier found the file changed since.
std::string changed_file_text(const std::string& path);

// How a write treats a symbolic link at the name it writes.
enum class Links {
  // Followed to the file it leads to, unless another user may have planted it (neither the user's
  // nor root's, in a folder others may change) or it leads nowhere: both are refused.
  FollowOwn,
  // Refused: the files the program keeps for itself are never written through a link.
  Refuse,
};

// The backup copy's name: the last three characters replaced by "bak"; the name + ".bak" when that
// gives the file's own name or the name is shorter than four characters.
std::string backup_path(const std::string& path);

// A record file's lines as raw bytes, split by the reader's rule (CR LF, LF and a lone CR end a
// line; a final line end adds no empty line), so that line numbers agree with index_records.
class RecordFileLines {
public:
  // Not ok when the file cannot be read or is no regular file.
  WriteOutcome load(const std::string& path);
  size_t count() const { return lines_.size(); }
  // 1-based.
  std::string_view line(size_t number) const;
  std::string text(size_t number) const;
  // Lines first to last (1-based, inclusive, first <= last <= count()) with the line ends between them.
  std::string_view span(size_t first, size_t last) const;
  // Whether line `number` is ended by CR LF.
  bool ends_with_crlf(size_t number) const;
  std::string_view bytes() const { return bytes_; }
  Encoding encoding() const { return encoding_; }
  // A UTF-8 byte order mark before the first line; rewrites keep it first.
  bool has_byte_order_mark() const { return bom_; }
  // What the file was when loaded.
  FileFingerprint fingerprint() const;

private:
  std::string bytes_;
  bool bom_ = false;
  int64_t modified_ns_ = 0;
  std::vector<std::pair<size_t, size_t>> lines_; // offset, length
  Encoding encoding_ = Encoding::Utf8;
};

// The new content of a rewrite: kept lines byte for byte, new lines in the source's encoding,
// every line ended by CR LF.
class RecordFileRewrite {
public:
  explicit RecordFileRewrite(const RecordFileLines& source);
  // Source lines first to last, 1-based and inclusive; nothing when last < first.
  void keep(size_t first, size_t last);
  void add(std::string_view utf8_line);
  const std::string& bytes() const { return bytes_; }
  // The first added line that the reader could not read, and why (unreadable_line).
  const std::optional<std::string>& unreadable() const { return unreadable_; }
  // The refusal of the first added line that the source's encoding cannot hold.
  const std::optional<WriteOutcome>& unencodable() const { return unencodable_; }

private:
  const RecordFileLines& source_;
  std::string bytes_;
  std::optional<std::string> unreadable_;
  std::optional<WriteOutcome> unencodable_;
};

// The fingerprint of the file as it is now; nothing when it cannot be read.
std::optional<FileFingerprint> fingerprint_file(const std::string& path);

enum class Backup { None, Make };

// A record file held for one change: its lock is taken before anything is read, and every read
// and write through it happens under that lock, until it is destroyed.
class LockedRecordFile {
public:
  explicit LockedRecordFile(FileSteps& steps = system_file_steps()) : steps_(steps) {}
  // Takes the lock of the file `path` leads to, by the rule of `links`; a device, pipe or folder
  // at the name is refused.
  WriteOutcome lock(const std::string& path, Links links = Links::FollowOwn);
  // The file's lines, read under the lock.
  WriteOutcome load();
  const RecordFileLines& lines() const { return lines_; }
  // The file written (symbolic links resolved).
  const std::string& path() const { return path_; }
  // Not ok, with changed set, when the file is no longer what `seen` describes.
  WriteOutcome check_unchanged(const FileFingerprint& seen) const;
  // Replaces the content; the previous content becomes the backup copy. On failure the file keeps
  // its old content and no temporary file is left. Refuses lines the file's encoding cannot hold.
  WriteOutcome rewrite(const RecordFileRewrite& content);
  // Replaces the whole content the same way, without a backup copy: for files the program keeps.
  // A new file gets `new_file_mode` before the umask.
  WriteOutcome replace(std::string_view bytes, unsigned new_file_mode = 0666);
  // The mark of what the last rewrite (or append with backup) through this lock wrote: undo with
  // it restores only while that rewrite is still the last one.
  const std::string& rewrite_guard() const { return guard_; }
  // As append_record_lines, under this lock; `size_before` receives the file's size before, -1
  // when it did not exist. Afterwards the file must end with just what was appended, where its end
  // was: else another program wrote it at the same time, which is reported.
  WriteOutcome append(const std::vector<std::string>& utf8_lines, Backup backup, unsigned new_file_mode,
                      long long* size_before = nullptr);
  // Takes an append back: the file cut to `size_before`, or removed when that is -1.
  void take_back(long long size_before);
  // A note beside the file, ".NAME" + `suffix`, for a change that spans two files: written whole
  // under this file's lock (it has none of its own), read, and removed when the change is done.
  WriteOutcome write_note(std::string_view suffix, std::string_view bytes);
  std::optional<std::string> read_note(std::string_view suffix) const;
  void remove_note(std::string_view suffix) const;

private:
  FileSteps& steps_;
  std::string path_;
  RecordFileLock lock_;
  RecordFileLines lines_;
  std::string guard_;
};

// Writes the whole content of a file the program keeps (an export, a state file) the way a rewrite
// does, under the file's lock, without a backup copy. A new file gets `new_file_mode` before the
// umask.
WriteOutcome write_whole_file(const std::string& path, std::string_view bytes, Links links,
                              unsigned new_file_mode = 0666, FileSteps& steps = system_file_steps());

// Appends the lines in one write, in the file's encoding with CR LF, and flushes. A missing file
// is created (UTF-8, with `new_file_mode` before the umask); a last line without its line end is
// ended first. With Backup::Make the whole new content is one rewrite (a missing file appears
// whole or not at all) and the content before becomes the backup copy. On failure the file is as
// it was.
WriteOutcome append_record_lines(const std::string& path, const std::vector<std::string>& utf8_lines,
                                 Backup backup, FileSteps& steps = system_file_steps(),
                                 unsigned new_file_mode = 0666);

// Replaces `to` with a copy of `from`; `from` is never changed. An existing `to` becomes the
// backup copy.
WriteOutcome copy_record_file(const std::string& from, const std::string& to,
                              FileSteps& steps = system_file_steps());

// Writes a new file (or replaces one, which becomes the backup copy) holding the lines in UTF-8
// with CR LF.
WriteOutcome write_record_file(const std::string& path, const std::vector<std::string>& utf8_lines,
                               FileSteps& steps = system_file_steps());

// Puts the backup copy back in place of the file, but only while the file still holds what the
// last rewrite wrote: anything else would lose changes made since. With `force` it restores
// anyway and first keeps the current content as NAME.undo (NAME.2.undo, ... when that exists). With
// `own_guard` (a rewrite_guard) only while that rewrite is still the last one, even with `force`.
// A backup copy that is a symbolic link is refused. The backup copy stays.
WriteOutcome restore_backup_copy(const std::string& path, bool force, FileSteps& steps = system_file_steps(),
                                 const std::string* own_guard = nullptr);

} // namespace dv
