#pragma once
// Which display entries the desktop was told about, and on which day: one line per entry and day
// ("dd.mm.yyyy key"), kept for a week, so an entry is notified at most once a day.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.hpp"
#include "core/records/file_steps.hpp"
#include "core/records/write_outcome.hpp"

namespace dv {

inline constexpr const char* kNotifiedLogName = "benachrichtigt.txt";
inline constexpr int kNotifiedDaysKept = 7;

struct NotifiedEntry {
  Date day;
  std::string key;
  bool operator==(const NotifiedEntry&) const = default;
};

// A short, stable key for an entry's expanded text, so the log holds no personal text.
std::string notified_key(std::string_view entry_text);

// Every run of the notifications with nothing left unsent records its day under this key (no
// entry's text is empty), so the log tells the last day they ran.
std::string run_key();
// The last day the log holds; nothing for an empty log.
std::optional<Date> last_run_day(const std::vector<NotifiedEntry>& log);

// The entries of the log's lines; a damaged line is skipped (at worst one repeated notification).
std::vector<NotifiedEntry> parse_notified(const std::vector<std::string>& lines);
// The entries of the log file at `path`; nothing for a missing file.
std::vector<NotifiedEntry> read_notified(const std::string& path);

// The log's lines after notifying `keys` on `today`: earlier entries of the last seven days
// (today included) and the new ones, each once.
std::vector<std::string> notified_lines(const std::vector<NotifiedEntry>& earlier,
                                        const std::vector<std::string>& keys, Date today);
// Adds `keys` for `today` to the log file at `path` and drops what is older, keeping what another
// program added meanwhile; the log is replaced whole, never through a link.
WriteOutcome record_notified(const std::string& path, const std::vector<std::string>& keys, Date today,
                             FileSteps& steps = system_file_steps());

} // namespace dv
