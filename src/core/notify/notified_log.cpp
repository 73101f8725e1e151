/*
 * Keeps the log of what was told as text lines of a date and a key. Reading goes through
 * parse_notified, which drops damaged lines, and writing through notified_lines, which drops old
 * and repeated entries. record_notified joins both under a file lock and replaces the whole file.
 */
#include "core/notify/notified_log.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/base/text.hpp"
#include "core/records/record_file_writer.hpp"

#include <unistd.h>

namespace dv {

std::string notified_key(std::string_view entry_text) { return stable_key(entry_text); }

std::string run_key() { return notified_key(""); }

std::optional<Date> last_run_day(const std::vector<NotifiedEntry>& log) {
  // The latest day counts whatever its key, and the order of the entries does not matter.
  std::optional<Date> last;
  for (const NotifiedEntry& entry : log)
    if (!last || entry.day > *last) last = entry.day;
  return last;
}

std::vector<NotifiedEntry> parse_notified(const std::vector<std::string>& lines) {
  std::vector<NotifiedEntry> entries;
  for (const std::string& line : lines) {
    const size_t blank = line.find(' ');
    // Ten characters of date, a blank and sixteen of key make 27.
    if (blank != 10 || line.size() != 27) continue;
    const std::string key = line.substr(11);
    if (key.find_first_not_of("0123456789abcdef") != std::string::npos) continue;
    // A date out of range throws and costs just its own line.
    try {
      const std::string day = line.substr(0, 10);
      const auto date = parse_date_text(day, 2000);
      // Only the form the log writes: a lenient reading could turn damage into another day.
      if (date && format_ddmmyyyy(*date) == day) entries.push_back({*date, key});
    } catch (const DateRangeError&) {
    }
  }
  return entries;
}

std::vector<NotifiedEntry> read_notified(const std::string& path) {
  const auto file = read_text_file(path);
  return file ? parse_notified(file->lines) : std::vector<NotifiedEntry>{};
}

std::vector<std::string> notified_lines(const std::vector<NotifiedEntry>& earlier,
                                        const std::vector<std::string>& keys, Date today) {
  std::vector<NotifiedEntry> kept;
  const auto add = [&kept](const NotifiedEntry& entry) {
    if (std::find(kept.begin(), kept.end(), entry) == kept.end()) kept.push_back(entry);
  };
  for (const NotifiedEntry& entry : earlier) {
    const int age = today - entry.day;
    // Ages 0 to 6 stay. An entry dated after today, as when the clock was set back, is dropped.
    if (age >= 0 && age < kNotifiedDaysKept) add(entry);
  }
  for (const std::string& key : keys) add({today, key});
  std::vector<std::string> lines;
  for (const NotifiedEntry& entry : kept) lines.push_back(format_ddmmyyyy(entry.day) + " " + entry.key);
  return lines;
}

WriteOutcome record_notified(const std::string& path, const std::vector<std::string>& keys, Date today,
                             FileSteps& steps) {
  // Read under the lock, so that what another program recorded meanwhile is kept.
  LockedRecordFile file(steps);
  if (WriteOutcome locked = file.lock(path, Links::Refuse); !locked) return locked;
  std::vector<std::string> earlier;
  if (WriteOutcome loaded = file.load(); !loaded) {
    // A file that exists but cannot be loaded ends the call here, since going on would replace its
    // entries with the new ones alone. A file that is not there yet counts as an empty log.
    if (::access(file.path().c_str(), F_OK) == 0) return loaded;
  } else {
    for (size_t n = 1; n <= file.lines().count(); ++n) earlier.push_back(file.lines().text(n));
  }
  std::string bytes;
  for (const std::string& line : notified_lines(parse_notified(earlier), keys, today)) bytes += line + "\r\n";
  return file.replace(bytes);
}

} // namespace dv
