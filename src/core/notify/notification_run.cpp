/*
 * Puts one run together and decides afterwards what the log takes. The caller sends the
 * notifications between the two calls and reports to keys_to_record which ones went out.
 */
#include "core/notify/notification_run.hpp"

#include <algorithm>

namespace dv {

NotificationRun notification_run(Engine& engine, const SortedTable& table,
                                 const std::vector<NotifiedEntry>& log,
                                 const std::vector<std::string>& ticked, bool program_plays_sound) {
  NotificationRun run;
  run.runs = engine.settings.Notifications;
  if (!run.runs) return run;
  // Taken before catch_up, which moves the reference date while it works.
  const Date today = engine.reference_date;
  run.run_recorded = std::find(log.begin(), log.end(), NotifiedEntry{today, run_key()}) != log.end();
  if (const auto last = last_run_day(log)) {
    run.missed = catch_up(engine, *last, today, ticked);
    run.catch_up = catch_up_notification(engine, run.missed);
  }
  run.due = due_notification(engine, table, log, ticked, program_plays_sound);
  return run;
}

std::vector<std::string> keys_to_record(const NotificationRun& run, bool catch_up_sent, bool due_sent) {
  std::vector<std::string> keys;
  if (!run.runs) return keys;
  if (run.due && due_sent) keys = run.due->keys;
  // A notification that was never built does not hold the run day back, but one that was built and
  // not sent does.
  if (!run.run_recorded && (!run.catch_up || catch_up_sent) && (!run.due || due_sent))
    keys.push_back(run_key());
  return keys;
}

} // namespace dv
