#pragma once
// "Auto Löschen": one-time records whose day has begun move from a record file to "deleted.dvx".
#include <string>

#include "core/base/clock.hpp"
#include "core/engine/state.hpp"
#include "core/records/file_steps.hpp"

namespace dv {

inline constexpr const char* kDeletedFileName = "deleted.dvx";

struct AutoDeleteResult {
  int moved = 0;
  bool file_missing = false; // "Falscher Dateiname!" was shown
  bool failed = false;       // a write failed (shown); nothing was moved
};

// Moves every expired one-time record of `path` (file order) to the end of `deleted_path` and
// removes them from `path` in one rewrite, as moving them one at a time would leave both files.
// A record has expired when its date, at midnight, lies before `now`; records without a readable
// date never expire. Each block in `deleted_path`: "gelöscht am: " + today's short date, the
// record's lines unchanged, an empty line. The log is written first, so a failing rewrite loses
// nothing, and taken back then, so a retry does not log twice; a new log gets the file's mode. A run
// killed between the two leaves a note by which the next run takes the log back. Any
// failure is shown and counts no record as moved.
AutoDeleteResult auto_delete_expired(Engine& engine, const std::string& path, const std::string& deleted_path,
                                     DateTime now, FileSteps& steps = system_file_steps());

// The message after a run that moved records: " 3 gelöschte Datensätze in Datei deleted.dvx bewegt".
std::string moved_records_text(int moved);

} // namespace dv
