#include "core/records/record_changes.hpp"

#include "core/engine/reader.hpp"
#include "core/records/record_file_writer.hpp"

namespace dv {

int record_first_line(const std::vector<int>& starts, const std::vector<int>& ends, int n) {
  if (starts[static_cast<size_t>(n)] > 0) return starts[static_cast<size_t>(n)];
  return n > 1 ? ends[static_cast<size_t>(n - 1)] + 1 : 1;
}

std::optional<std::string> delete_record(Engine& engine, const std::string& path, int record,
                                         const std::optional<FileFingerprint>& seen, FileSteps& steps) {
  LockedRecordFile file(steps);
  if (const WriteOutcome locked = file.lock(path); !locked) {
    engine.prompts.message(write_failure_text(path, locked), Icon::Critical);
    return std::nullopt;
  }
  if (!file.load()) {
    engine.prompts.message(file_not_found_text(path), Icon::Critical);
    return std::nullopt;
  }
  if (seen) {
    if (const WriteOutcome same = file.check_unchanged(*seen); !same) {
      engine.prompts.message(write_failure_text(path, same), Icon::Critical);
      return std::nullopt;
    }
  }
  const RecordFileLines& lines = file.lines();
  std::vector<int> starts, ends;
  const int count = index_records(lines, starts, ends);
  if (record < 1 || record > count) {
    engine.prompts.message("Datensatz " + std::to_string(record) + " gibt es nicht in " + path,
                           Icon::Critical);
    return std::nullopt;
  }
  RecordFileRewrite content(lines);
  content.keep(1, static_cast<size_t>(record_first_line(starts, ends, record)) - 1);
  content.keep(static_cast<size_t>(ends[static_cast<size_t>(record)]) + 1, lines.count());
  const WriteOutcome outcome = file.rewrite(content);
  if (!outcome) {
    engine.prompts.message(write_failure_text(path, outcome), Icon::Critical);
    return std::nullopt;
  }
  return file.rewrite_guard();
}

int index_records(const RecordFileLines& lines, std::vector<int>& starts, std::vector<int>& ends) {
  RecordIndex index;
  try {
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
