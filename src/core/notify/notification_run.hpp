#pragma once
// One run of the desktop notifications, at start, at the day change or from the timer: the
// catch-up of what fell since the last run, and what is newly due.
#include <optional>
#include <string>
#include <vector>

#include "core/notify/catch_up.hpp"
#include "core/notify/due_notification.hpp"
#include "core/notify/notified_log.hpp"

namespace dv {

struct NotificationRun {
  bool runs = false;         // `Notifications` is on
  bool run_recorded = false; // the log holds today's run already
  CatchUp missed;
  std::optional<Notification> catch_up;
  std::optional<Notification> due;
};

// Nothing is caught up before the log has seen a run: a first start tells only what is due.
NotificationRun notification_run(Engine& engine, const SortedTable& table,
                                 const std::vector<NotifiedEntry>& log,
                                 const std::vector<std::string>& ticked, bool program_plays_sound);

// The keys the log takes after the run: those of the due notification when it was sent, and the run
// day when nothing was left unsent and the log does not hold it yet (nothing to write for a run that
// tells nothing new).
std::vector<std::string> keys_to_record(const NotificationRun& run, bool catch_up_sent, bool due_sent);

} // namespace dv
