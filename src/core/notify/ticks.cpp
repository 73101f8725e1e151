/*
 * Stores ticked occurrences in the same line format as the notification log, so parse_notified
 * reads both. record_ticks loads, merges and replaces the file under one lock, which keeps a
 * change made by another program in between from being lost.
 */
#include "core/notify/ticks.hpp"

#include <algorithm>

#include "core/records/record_file_writer.hpp"

#include <unistd.h>

namespace dv {

std::vector<std::string> read_ticked(const std::string& path) {
  std::vector<std::string> keys;
  for (const NotifiedEntry& entry : read_notified(path)) keys.push_back(entry.key);
  return keys;
}

std::vector<std::string> tick_lines(const std::vector<NotifiedEntry>& earlier, const std::vector<Tick>& ticks,
                                    const std::vector<std::string>& unticked, Date today) {
  std::vector<Tick> kept;
  const auto add = [&kept](const Tick& tick) {
    if (std::find(kept.begin(), kept.end(), tick) == kept.end()) kept.push_back(tick);
  };
  // There is no lower bound on the age, unlike in notified_lines: a tick for an event in three
  // days has age -3 and must stay.
  for (const NotifiedEntry& entry : earlier)
    if (today - entry.day < kTickDaysKept &&
        std::find(unticked.begin(), unticked.end(), entry.key) == unticked.end())
      add({entry.day, entry.key});
  // Unticking applies to earlier entries alone, so a key given in both lists ends up ticked.
  for (const Tick& tick : ticks) add(tick);
  std::vector<std::string> lines;
  for (const Tick& tick : kept) lines.push_back(format_ddmmyyyy(tick.day) + " " + tick.key);
  return lines;
}

WriteOutcome record_ticks(const std::string& path, const std::vector<Tick>& ticks,
                          const std::vector<std::string>& unticked, Date today, FileSteps& steps) {
  LockedRecordFile file(steps);
  if (WriteOutcome locked = file.lock(path, Links::Refuse); !locked) return locked;
  std::vector<std::string> earlier;
  if (WriteOutcome loaded = file.load(); !loaded) {
    // Only a missing file may start empty; any other failure to load leaves the stored ticks
    // alone.
    if (::access(file.path().c_str(), F_OK) == 0) return loaded;
  } else {
    for (size_t n = 1; n <= file.lines().count(); ++n) earlier.push_back(file.lines().text(n));
  }
  std::string bytes;
  for (const std::string& line : tick_lines(parse_notified(earlier), ticks, unticked, today))
    bytes += line + "\r\n";
  return file.replace(bytes);
}

} // namespace dv
