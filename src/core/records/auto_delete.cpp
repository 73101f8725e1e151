#include "core/records/auto_delete.hpp"

#include <sys/stat.h>
#include <vector>

#include "core/engine/reader.hpp"
#include "core/records/record_changes.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/records/record_list.hpp"

namespace dv {

namespace {

bool expired(const RecordRow& row, DateTime now) {
  return row.freq == "einmal" && row.date_value && row.date_value->serial() < now.value;
}

// The move under the locks, which are free again when it returns; `failure` receives what went
// wrong, to be told then.
AutoDeleteResult move_expired(Engine& engine, const std::string& path, const std::string& deleted_path,
                              DateTime now, FileSteps& steps, std::string& failure) {
  AutoDeleteResult result;
  LockedRecordFile file(steps);
  if (const WriteOutcome locked = file.lock(path); !locked) {
    failure = write_failure_text(path, locked);
    result.failed = true;
    return result;
  }
  if (!file.load()) {
    failure = file_not_found_text(path);
    return result;
  }
  const RecordFileLines& lines = file.lines();
  // The rows come from the bytes the rewrite keeps: the file is read once.
  LineReader reader;
  reader.open_bytes(lines.bytes(), EncodingCheck::AsRead);
  const RecordList list = load_record_list(engine, path, reader);
  std::vector<int> moving;
  for (const RecordRow& row : list.rows)
    if (expired(row, now)) moving.push_back(row.record);
  if (moving.empty()) return result;

  const std::string moved_on = "gelöscht am: " + engine.locale->short_date(now.date());
  std::vector<std::string> log;
  RecordFileRewrite content(lines);
  size_t kept_from = 1;
  for (int n : moving) {
    const auto first = static_cast<size_t>(record_first_line(list.starts, list.ends, n));
    const auto last = static_cast<size_t>(list.ends[static_cast<size_t>(n)]);
    content.keep(kept_from, first - 1);
    kept_from = last + 1;
    log.push_back(moved_on);
    for (size_t i = first; i <= last; ++i) log.push_back(lines.text(i));
    log.emplace_back();
  }
  content.keep(kept_from, lines.count());
  // The log is written first, so that a moved record is never in neither file; it is taken back
  // when the rewrite fails, so that a retry does not log the records twice. A new log file is as
  // private as the records it holds.
  LockedRecordFile deleted(steps);
  long long deleted_size = -1;
  WriteOutcome outcome = deleted.lock(deleted_path);
  if (outcome) {
    struct stat st;
    const unsigned mode = ::stat(file.path().c_str(), &st) == 0 ? st.st_mode & 0666 : 0666;
    outcome = deleted.append(log, Backup::None, mode, &deleted_size);
  }
  if (!outcome) {
    failure = write_failure_text(deleted_path, outcome);
    result.failed = true;
    return result;
  }
  outcome = file.rewrite(content);
  if (!outcome) {
    deleted.take_back(deleted_size);
    failure = write_failure_text(path, outcome);
    result.failed = true;
    return result;
  }
  result.moved = static_cast<int>(moving.size());
  return result;
}

} // namespace

AutoDeleteResult auto_delete_expired(Engine& engine, const std::string& path, const std::string& deleted_path,
                                     DateTime now, FileSteps& steps) {
  const bool missing = !file_exists(path);
  if (missing) engine.prompts.message("Falscher Dateiname!", Icon::Critical);
  std::string failure;
  AutoDeleteResult result = move_expired(engine, path, deleted_path, now, steps, failure);
  result.file_missing = missing;
  if (!failure.empty()) engine.prompts.message(failure, Icon::Critical);
  return result;
}

std::string moved_records_text(int moved) {
  return " " + std::to_string(moved) +
         (moved == 1 ? " gelöschter Datensatz in Datei deleted.dvx bewegt"
                     : " gelöschte Datensätze in Datei deleted.dvx bewegt");
}

} // namespace dv
