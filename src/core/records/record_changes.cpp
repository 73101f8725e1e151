/*
 * Deletes a record by rewriting its file without that record's lines, and undoes a rewrite from
 * the backup copy. Record numbers and line numbers both count from 1; index_records supplies the
 * first and last line of each record, and record_first_line settles the start of a record that has
 * no "<record>" line. The record editor relies on the same two functions for its own rewrite.
 */
#include "core/records/record_changes.hpp"

#include "core/engine/reader.hpp"
#include "core/records/record_file_writer.hpp"

namespace dv {

int record_first_line(const std::vector<int>& starts, const std::vector<int>& ends, int n) {
  if (starts[static_cast<size_t>(n)] > 0) return starts[static_cast<size_t>(n)];
  return n > 1 ? ends[static_cast<size_t>(n - 1)] + 1 : 1;
}

namespace {

// Why the record was not deleted; nothing when it was, and then `guard` holds the rewrite's guard.
// The lock is free again on return, so that nobody waits for it while the reason is shown.
std::optional<std::string> delete_record_locked(const std::string& path, int record,
                                                const std::optional<FileFingerprint>& seen, FileSteps& steps,
                                                std::string& guard) {
  LockedRecordFile file(steps);
  if (const WriteOutcome locked = file.lock(path); !locked) return write_failure_text(path, locked);
  if (!file.load()) return file_not_found_text(path);
  // The comparison comes after locking and loading but before the record number is used, because
  // in a changed file the same number could mean another record.
  if (seen) {
    if (const WriteOutcome same = file.check_unchanged(*seen); !same) return write_failure_text(path, same);
  }
  const RecordFileLines& lines = file.lines();
  std::vector<int> starts, ends;
  const int count = index_records(lines, starts, ends);
  if (record < 1 || record > count)
    return "Datensatz " + std::to_string(record) + " gibt es nicht in " + path;
  RecordFileRewrite content(lines);
  content.keep(1, static_cast<size_t>(record_first_line(starts, ends, record)) - 1);
  content.keep(static_cast<size_t>(ends[static_cast<size_t>(record)]) + 1, lines.count());
  if (const WriteOutcome outcome = file.rewrite(content); !outcome) return write_failure_text(path, outcome);
  guard = file.rewrite_guard();
  return std::nullopt;
}

} // namespace

std::optional<std::string> delete_record(Engine& engine, const std::string& path, int record,
                                         const std::optional<FileFingerprint>& seen, FileSteps& steps) {
  std::string guard;
  if (const std::optional<std::string> refusal = delete_record_locked(path, record, seen, steps, guard)) {
    engine.prompts.message(*refusal, Icon::Critical);
    return std::nullopt;
  }
  // The caller can hand this guard to restore_backup as own_guard to undo this very deletion.
  return guard;
}

int index_records(const RecordFileLines& lines, std::vector<int>& starts, std::vector<int>& ends) {
  RecordIndex index;
  try {
    // A line that raises TagLineError ends the indexing without an error to the caller, who gets
    // what the index had gathered up to there.
    for (size_t n = 1; n <= lines.count(); ++n) index.take(lines.line(n));
  } catch (const TagLineError&) {
  }
  starts = std::move(index.starts);
  ends = std::move(index.ends);
  return index.count;
}

bool restore_backup(Prompts& prompts, const std::string& path, bool force, FileSteps& steps,
                    const std::string* own_guard) {
  const WriteOutcome outcome = restore_backup_copy(path, force, steps, own_guard);
  if (!outcome) prompts.message(write_failure_text(path, outcome), Icon::Critical);
  return static_cast<bool>(outcome);
}

} // namespace dv
