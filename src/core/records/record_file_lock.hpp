#pragma once
// One writer at a time per record file, across processes: the desktop program, dorvalen-cli and
// every other writer here take an exclusive flock on a hidden lock file beside the data file.
// Rewrites rename over the data file but leave the lock file alone, and the kernel drops the lock
// of a process that dies, so a killed writer blocks nobody.
#include <string>
#include <string_view>

#include "core/records/file_steps.hpp"
#include "core/records/write_outcome.hpp"

namespace dv {

class RecordFileLock {
public:
  RecordFileLock() = default;
  ~RecordFileLock();
  RecordFileLock(const RecordFileLock&) = delete;
  RecordFileLock& operator=(const RecordFileLock&) = delete;
  // Locks the file at `path` (symbolic links already resolved), waiting the steps' patience while
  // another writer holds it. Then removes what writers that died left in the folder.
  WriteOutcome take(const std::string& path, FileSteps& steps);

private:
  int fd_ = -1;
};

// ".NAME.lock" beside the file.
std::string lock_file_path(const std::string& path);

// Temporary files of writes are named ".NAME.dvx-tmp-XXXXXX" after the file NAME they belong to,
// a form no user picks; create_temp fills in the X.
inline constexpr std::string_view kTemporaryMarker = ".dvx-tmp-";
std::string temporary_file_template(const std::string& path);

// Temporary files in `folder` that are older than a minute and whose file nobody but `own_name`'s
// writer (the caller, holding its lock) has locked are left from a writer that was killed, and are
// removed. Nothing of another name is touched.
void remove_dead_writers_files(const std::string& folder, const std::string& own_name);

} // namespace dv
