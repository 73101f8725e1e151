#pragma once
// Occurrences ticked "erledigt": one line per occurrence ("dd.mm.yyyy key", the occurrence's day
// and a hash of its file, record and day, so the file holds no personal text), kept for a year
// after the day. A ticked occurrence is told of no more: neither its remaining stages nor the
// catch-up.
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.hpp"
#include "core/notify/notified_log.hpp"
#include "core/records/file_steps.hpp"
#include "core/records/write_outcome.hpp"

namespace dv {

inline constexpr const char* kTicksName = "erledigt.txt";
inline constexpr int kTickDaysKept = 366;

struct Tick {
  Date day;
  std::string key;
  bool operator==(const Tick&) const = default;
};

// The keys of the ticks file at `path`; nothing for a missing file, a damaged line is skipped.
std::vector<std::string> read_ticked(const std::string& path);
// The file's lines after ticking `ticks` and taking the ticks of `unticked` keys back on `today`:
// earlier ticks whose day is less than a year ago and the new ones, each once.
std::vector<std::string> tick_lines(const std::vector<NotifiedEntry>& earlier, const std::vector<Tick>& ticks,
                                    const std::vector<std::string>& unticked, Date today);
// The same on the file at `path`, keeping what another program ticked meanwhile; the file is
// replaced whole, never through a link.
WriteOutcome record_ticks(const std::string& path, const std::vector<Tick>& ticks,
                          const std::vector<std::string>& unticked, Date today,
                          FileSteps& steps = system_file_steps());

} // namespace dv
