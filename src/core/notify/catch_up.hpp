#pragma once
// What fell while neither the program nor the notification timer ran: every occurrence of every
// record from the day after the last run to yesterday, each as the display showed it on its day.
#include <optional>
#include <string>
#include <vector>

#include "core/base/date.hpp"
#include "core/base/language.hpp"
#include "core/engine/state.hpp"
#include "core/notify/due_notification.hpp"

namespace dv {

inline constexpr int kCatchUpDays = 60;
inline constexpr int kCatchUpEntries = 200;

struct CatchUpEntry {
  Date day;
  int group = 0;    // the display's group
  std::string text; // "gestern: Anna wurde 40"
  std::string key;  // occurrence_key
  bool operator==(const CatchUpEntry&) const = default;
};

struct CatchUp {
  Date since; // the first day looked at
  // Grouped as the display groups, each group by day, records in reading order within a day.
  std::vector<CatchUpEntry> entries;
  int left_out = 0; // earlier occurrences beyond kCatchUpEntries
};

// "gestern", "am Dienstag" within the last week, else "am 28.12." (in English "on Dec 28").
std::string day_before_today(Date day, Date today, Language language);

// The occurrences from the day after `last_run` (at most kCatchUpDays back) to the day before
// `today` of the records of engine.data_files[1..count], without those `ticked` holds; the latest
// kCatchUpEntries of them. Records without a day of their own (`always`, no date where the kind
// needs one, a wrong date) have none. engine.reference_date is `today` again afterwards.
CatchUp catch_up(Engine& engine, Date last_run, Date today, const std::vector<std::string>& ticked);

// The notification's title: "Seit dem 28.12. verpasst: 5 Ereignisse".
std::string catch_up_title(const CatchUp& missed, Language language);

// The notification of the catch-up: its title, its first entries grouped as in the window and the
// action that opens the window; nothing when nothing was missed or `Notifications` is off.
std::optional<Notification> catch_up_notification(const Engine& engine, const CatchUp& missed);

} // namespace dv
