#include "core/records/auto_delete.hpp"

#include <cstdio>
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

// Beside the data file while records move: the log's size before and the data file's hash before.
// A run killed between the log's append and the data file's rewrite leaves it, and the next run
// takes the log back when the data file still holds what it held then.
constexpr std::string_view kMovingNote = ".dvx-moving";

std::string moving_note(long long log_size, uint64_t data_hash) {
  return std::to_string(log_size) + " " + std::to_string(data_hash) + "\n";
}

void finish_killed_move(const LockedRecordFile& file, LockedRecordFile& deleted) {
  const std::optional<std::string> note = file.read_note(kMovingNote);
  if (!note) return;
  long long log_size = 0;
  unsigned long long data_hash = 0;
  if (std::sscanf(note->c_str(), "%lld %llu", &log_size, &data_hash) == 2 &&
      data_hash == file.lines().fingerprint().hash)
    deleted.take_back(log_size);
  file.remove_note(kMovingNote);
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
  // The log is held from here on, so that what a killed run left can be put right.
  LockedRecordFile deleted(steps);
  WriteOutcome outcome = deleted.lock(deleted_path, Links::Refuse);
  if (outcome) finish_killed_move(file, deleted);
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
  long long deleted_size = -1;
  if (outcome) {
    struct stat st;
    deleted_size = ::stat(deleted.path().c_str(), &st) == 0 ? st.st_size : -1;
    if (const WriteOutcome noted =
            file.write_note(kMovingNote, moving_note(deleted_size, lines.fingerprint().hash));
        !noted) {
      failure = write_failure_text(path, noted);
      result.failed = true;
      return result;
    }
    const unsigned mode = ::stat(file.path().c_str(), &st) == 0 ? st.st_mode & 0666 : 0666;
    outcome = deleted.append(log, Backup::None, mode, &deleted_size);
  }
  if (!outcome) {
    file.remove_note(kMovingNote);
    failure = write_failure_text(deleted_path, outcome);
    result.failed = true;
    return result;
  }
  outcome = file.rewrite(content);
  if (!outcome) deleted.take_back(deleted_size);
  file.remove_note(kMovingNote);
  if (!outcome) {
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
