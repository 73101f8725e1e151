#include "core/records/auto_delete.hpp"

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

} // namespace

AutoDeleteResult auto_delete_expired(Engine& engine, const std::string& path, const std::string& deleted_path,
                                     DateTime now) {
  AutoDeleteResult result;
  if (!file_exists(path)) {
    engine.prompts.message("Falscher Dateiname!", Icon::Critical);
    result.file_missing = true;
  }
  RecordFileLines lines;
  if (!lines.load(path)) {
    engine.prompts.message(file_not_found_text(path), Icon::Critical);
    return result;
  }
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
  WriteOutcome outcome = append_record_lines(deleted_path, log, Backup::None);
  if (!outcome) {
    engine.prompts.message(write_failure_text(deleted_path, outcome), Icon::Critical);
    result.failed = true;
    return result;
  }
  outcome = rewrite_record_file(path, content);
  if (!outcome) {
    engine.prompts.message(write_failure_text(path, outcome), Icon::Critical);
    result.failed = true;
    return result;
  }
  result.moved = static_cast<int>(moving.size());
  return result;
}

std::string moved_records_text(int moved) {
  return " " + std::to_string(moved) +
         (moved == 1 ? " gelöschter Datensatz in Datei deleted.dvx bewegt"
                     : " gelöschte Datensätze in Datei deleted.dvx bewegt");
}

} // namespace dv
