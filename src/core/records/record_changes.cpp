#include "core/records/record_changes.hpp"

#include "core/engine/reader.hpp"
#include "core/records/record_file_writer.hpp"

namespace dv {

int record_first_line(const std::vector<int>& starts, const std::vector<int>& ends, int n) {
  if (starts[static_cast<size_t>(n)] > 0) return starts[static_cast<size_t>(n)];
  return n > 1 ? ends[static_cast<size_t>(n - 1)] + 1 : 1;
}

bool delete_record(Engine& engine, const std::string& path, int record) {
  RecordFileLines lines;
  if (!lines.load(path)) {
    engine.prompts.message(file_not_found_text(path), Icon::Critical);
    return false;
  }
  std::vector<int> starts, ends;
  const int count = index_records(lines, starts, ends);
  if (record < 1 || record > count) {
    engine.prompts.message("Datensatz " + std::to_string(record) + " gibt es nicht in " + path,
                           Icon::Critical);
    return false;
  }
  RecordFileRewrite content(lines);
  content.keep(1, static_cast<size_t>(record_first_line(starts, ends, record)) - 1);
  content.keep(static_cast<size_t>(ends[static_cast<size_t>(record)]) + 1, lines.count());
  const WriteOutcome outcome = rewrite_record_file(path, content);
  if (!outcome) engine.prompts.message(write_failure_text(path, outcome), Icon::Critical);
  return static_cast<bool>(outcome);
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

bool restore_backup(Prompts& prompts, const std::string& path) {
  const std::string backup = backup_path(path);
  if (!file_exists(backup)) {
    prompts.message("Keine Sicherungskopie " + backup + " vorhanden, " + path + " bleibt unverändert",
                    Icon::Critical);
    return false;
  }
  const WriteOutcome outcome = copy_record_file(backup, path);
  if (!outcome) prompts.message(write_failure_text(path, outcome), Icon::Critical);
  return static_cast<bool>(outcome);
}

} // namespace dv
