#pragma once
// Every change to a record file goes through here, so that no step can leave a data file lost or
// half written: new content goes to a temporary file beside it, is flushed, and is renamed over it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/text.hpp"
#include "core/records/file_steps.hpp"

namespace dv {

struct WriteOutcome {
  bool ok = true;
  std::string reason; // the failing step's system error text
  explicit operator bool() const { return ok; }
};

// The critical message for a failed write: names the file and the reason.
std::string write_failure_text(const std::string& path, const WriteOutcome& outcome);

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

private:
  std::string bytes_;
  std::vector<std::pair<size_t, size_t>> lines_; // offset, length
  Encoding encoding_ = Encoding::Utf8;
};

// The new content of a rewrite: kept lines byte for byte, new lines in the source's encoding,
// every line ended by CR LF.
class RecordFileRewrite {
public:
  explicit RecordFileRewrite(const RecordFileLines& source) : source_(source) {
    bytes_.reserve(source.bytes().size());
  }
  // Source lines first to last, 1-based and inclusive; nothing when last < first.
  void keep(size_t first, size_t last);
  void add(std::string_view utf8_line);
  const std::string& bytes() const { return bytes_; }

private:
  const RecordFileLines& source_;
  std::string bytes_;
};

// Replaces the file's content; its previous content becomes the backup copy. On failure the file
// keeps its old content and no temporary file is left.
WriteOutcome rewrite_record_file(const std::string& path, const RecordFileRewrite& content,
                                 FileSteps& steps = system_file_steps());

enum class Backup { None, Make };

// Appends the lines in one write, in the file's encoding with CR LF, and flushes. A missing file
// is created (UTF-8); a last line without its line end is ended first. With Backup::Make the
// content before the append becomes the backup copy. On failure the file is as it was.
WriteOutcome append_record_lines(const std::string& path, const std::vector<std::string>& utf8_lines,
                                 Backup backup, FileSteps& steps = system_file_steps());

// Replaces `to` with a copy of `from`; `from` is never changed.
WriteOutcome copy_record_file(const std::string& from, const std::string& to,
                              FileSteps& steps = system_file_steps());

// Writes a new file (or replaces one) holding the lines in UTF-8 with CR LF; no backup copy.
WriteOutcome write_record_file(const std::string& path, const std::vector<std::string>& utf8_lines,
                               FileSteps& steps = system_file_steps());

} // namespace dv
