// The notify command: the desktop notification of what is newly due, for a timer or cron.
#include "cli/commands.hpp"
#include "cli/json.hpp"
#include "cli/output.hpp"
#include "cli/session.hpp"
#include "core/display/show_data.hpp"
#include "core/notify/due_notification.hpp"
#include "core/notify/notified_log.hpp"
#include "core/records/record_file_writer.hpp"
#include "platform/desktop_notifications.hpp"

namespace dv::cli {

namespace {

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
  s.engine.language_offset = s.language_offset;
  const ShowDataResult result = show_data(s.engine);
  const std::string log = s.home + "/" + kNotifiedLogName;
  // Nobody plays the sound here: the notification carries it.
  const auto n = due_notification(s.engine, result.table, read_notified(log), false);

  if (options.has("dry-run")) {
    if (format == "json")
      print(notification_json(n ? &*n : nullptr));
    else if (n)
      print(n->title + "\n" + n->body + "\n");
    return 0;
  }
  if (!n) return 0;
  // Without the action: no window of this process could come up.
  if (!DesktopNotifications().send(*n, false)) {
    write_to(stderr, "dorvalen-cli: no desktop notification service answers\n");
    return 1;
  }
  if (const WriteOutcome written = record_notified(log, n->keys, s.engine.reference_date); !written) {
    write_to(stderr, write_failure_text(log, written) + "\n");
    return 1;
  }
  return 0;
}

} // namespace dv::cli
