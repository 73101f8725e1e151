#pragma once
// The desktop notification of what is newly due: which display entries it tells of, its title,
// its body grouped as the display groups them, its urgency and its sound.
#include <optional>
#include <string>
#include <vector>

#include "core/display/show_data.hpp"
#include "core/engine/state.hpp"
#include "core/notify/notified_log.hpp"
#include "core/notify/ticks.hpp"

namespace dv {

// The setting `NotifyWhen`: from how many days before its event an entry is notified.
enum class NotifyWhen { EventDay = 0, DayBefore = 1, LeadTime = 2 };

inline constexpr int kNotificationLines = 8;

enum class Urgency { Low = 0, Normal = 1 };

struct Notification {
  std::string title;
  std::string body; // lines joined by "\n"
  Urgency urgency = Urgency::Low;
  // The actions offered where the server shows them: "default" (bringing up the window that tells
  // more) and its label first.
  struct Action {
    std::string key;
    std::string label;
    bool operator==(const Action&) const = default;
  };
  std::vector<Action> actions;
  // The event sound to play with it, a full path; empty for none.
  std::string sound_file;
  // The notified_key of every entry it tells of (its text on one line), for the log.
  std::vector<std::string> keys;
  // The occurrences it tells of, ticked together by its action "erledigt".
  std::vector<Tick> ticks;
};

// An entry on one line: its own line breaks become blanks.
std::string one_line(const std::string& text);

// The body of a notification of `rows`: at most kNotificationLines lines, group headings
// included, then the count of rows left out.
std::string notification_body(const Engine& engine, const std::vector<const SortedRow*>& rows);

// Whether a display row is notified under `when`: the event day, also the day before, or every day
// the display shows it (records without an event day only then).
bool notified_under(const SortedRow& row, NotifyWhen when);

// The rows of `table` that `NotifyWhen` takes today, or the stages of `ReminderStages` when it is set.
std::vector<SortedRow> rows_to_tell(const Engine& engine, const SortedTable& table);

// The notification of the rows of `table` that `NotifyWhen` takes (or, when `ReminderStages` is
// set, of the entries a stage takes today) and `notified` does not hold for the
// reference date, without the occurrences `ticked` holds; nothing when there are none or the setting
// `Notifications` is off. The event sound goes with it when an entry falls on the event day, `PlaySound` is
// on and the program does not play the sound itself.
std::optional<Notification> due_notification(const Engine& engine, const SortedTable& table,
                                             const std::vector<NotifiedEntry>& notified,
                                             const std::vector<std::string>& ticked,
                                             bool program_plays_sound);

} // namespace dv
