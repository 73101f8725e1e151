// The notify command: the desktop notification of what is newly due, for a timer or cron.
#include "cli/commands.hpp"
#include "cli/json.hpp"
#include "cli/output.hpp"
#include "cli/session.hpp"
#include "core/display/show_data.hpp"
#include "core/notify/notification_run.hpp"
#include "core/notify/notified_log.hpp"
#include "core/records/record_file_writer.hpp"
#include "platform/desktop_notifications.hpp"

namespace dv::cli {

namespace {

// A null pointer gives the JSON literal null, so a run with nothing due still prints a valid
// document. The "entries" field is the number of keys behind the notification, not the keys
// themselves.
std::string notification_json(const Notification* n) {
  if (!n) return "null\n";
  return "{\n  \"title\": " + json_string(n->title) + ",\n  \"body\": " + json_string(n->body) +
         ",\n  \"urgency\": " + json_string(n->urgency == Urgency::Normal ? "normal" : "low") +
         ",\n  \"sound_file\": " + json_string(n->sound_file) +
         ",\n  \"entries\": " + std::to_string(n->keys.size()) + "\n}\n";
}

} // namespace

int command_notify(const Options& options) {
  check_options(options, with_common({"dry-run", "format"}), 0, 0);
  const std::string format = options.value("format").value_or("text");
  if (format != "text" && format != "json") throw UsageError("--format takes text or json");
  Session s(options);
  const ShowDataResult result = show_data(s.engine);
  const std::string log = s.home + "/" + kNotifiedLogName;
  // Nobody plays the sound here: the notification carries it.
  const NotificationRun run = notification_run(s.engine, result.table, read_notified(log),
                                               read_ticked(s.home + "/" + kTicksName), false);
  const auto& n = run.due;

  // Returns before anything is sent or written to the log, so the dry run marks no entry as
  // notified.
  if (options.has("dry-run")) {
    if (format == "json")
      print(notification_json(n ? &*n : nullptr));
    else
      for (const auto* told : {&run.catch_up, &run.due})
        if (*told) print((*told)->title + "\n" + (*told)->body + "\n");
    return 0;
  }
  // Without actions: no window of this process could come up.
  DesktopNotifications notifications;
  // The && calls send only for a notification that exists. A false result therefore means either
  // nothing to send or a failed send, and the test below looks at the notification again to tell
  // them apart.
  const bool catch_up_sent = run.catch_up && notifications.send(*run.catch_up, false);
  const bool due_sent = n && notifications.send(*n, false);
  if ((run.catch_up && !catch_up_sent) || (n && !due_sent))
    write_to(stderr, "dorvalen-cli: no desktop notification service answers\n");
  // Runs after both sends because the choice of keys takes their results into account.
  const std::vector<std::string> keys = keys_to_record(run, catch_up_sent, due_sent);
  if (!keys.empty()) {
    // The log entry carries the session's reference date, which follows --today when that is
    // given.
    if (const WriteOutcome written = record_notified(log, keys, s.engine.reference_date); !written) {
      write_to(stderr, write_failure_text(log, written) + "\n");
      return 1;
    }
  }
  // One failed send is enough for exit code 1, even when the other notification went out and its
  // keys were recorded.
  return (run.catch_up && !catch_up_sent) || (n && !due_sent) ? 1 : 0;
}

} // namespace dv::cli
