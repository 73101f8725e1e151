/*
 * Chooses which display rows to tell of today and words the notification. rows_to_tell supplies
 * the candidates, from the reminder stages or from NotifyWhen; due_notification then drops blank,
 * ticked, already told and repeated ones and collects keys and ticks for the rest.
 * notification_body lays the remaining rows out under group headings and is shared with the
 * catch-up. It gets pointers, so the rows must outlive the call.
 */
#include "core/notify/due_notification.hpp"

#include <algorithm>

#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/notify/staged_rows.hpp"
#include "core/strings/catalogue.hpp"

namespace dv {

std::string one_line(const std::string& text) {
  std::string line;
  size_t at = 0;
  // The bound includes the end of the text, so a last line without a break is handled like the
  // others. In "a\r\n b" the empty piece between \r and \n is skipped, which gives "a b".
  while (at <= text.size()) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos) end = text.size();
    const std::string_view part = trim_blanks(std::string_view(text).substr(at, end - at));
    if (!part.empty()) line += (line.empty() ? "" : " ") + std::string(part);
    at = end + 1;
  }
  return line;
}

// Rows must come sorted by group, because a heading is written wherever the group changes. Rows of
// group 0 get none.
std::string notification_body(const Engine& engine, const std::vector<const SortedRow*>& rows) {
  std::vector<std::string> lines;
  size_t shown = 0;
  int group = 0;
  for (const SortedRow* row : rows) {
    const bool heading = row->group != group && row->group > 0;
    // A heading counts together with its first row, so none stands alone at the end: with 7 lines
    // used, a row of a new group would make 9 and is left out.
    if (lines.size() + (heading ? 2 : 1) > kNotificationLines) break;
    if (heading) lines.push_back(engine.group_list[static_cast<size_t>(row->group)] + ":");
    group = row->group;
    lines.push_back(one_line(row->text));
    ++shown;
  }
  // This line comes on top of kNotificationLines, so a full body has nine lines.
  if (shown < rows.size())
    lines.push_back(text_in(engine.language, "… und %1 weitere", {std::to_string(rows.size() - shown)}));
  std::string body;
  for (const std::string& line : lines) body += (body.empty() ? "" : "\n") + line;
  return body;
}

std::vector<SortedRow> rows_to_tell(const Engine& engine, const SortedTable& table) {
  // Stages that cannot be parsed count like none at all, and NotifyWhen decides.
  const auto stages = parse_reminder_stages(engine.settings.ReminderStages);
  if (stages && !stages->empty()) return staged_rows(engine, *stages, table);
  const auto when = static_cast<NotifyWhen>(engine.settings.NotifyWhen);
  std::vector<SortedRow> rows;
  for (const SortedRow& row : table.rows)
    if (notified_under(row, when)) rows.push_back(row);
  return rows;
}

bool notified_under(const SortedRow& row, NotifyWhen when) {
  switch (when) {
  case NotifyWhen::EventDay:
    // An event already past has a negative count and is taken by LeadTime alone.
    return row.days_to_event == 0;
  case NotifyWhen::DayBefore:
    return row.days_to_event == 0 || row.days_to_event == 1;
  case NotifyWhen::LeadTime:
    return true;
  }
  // Reached when the setting holds a number outside the enumeration; no row is told then.
  return false;
}

std::optional<Notification> due_notification(const Engine& engine, const SortedTable& table,
                                             const std::vector<NotifiedEntry>& notified,
                                             const std::vector<std::string>& ticked,
                                             bool program_plays_sound) {
  const Settings& s = engine.settings;
  if (!s.Notifications) return std::nullopt;
  Notification n;
  const std::vector<SortedRow> candidates = rows_to_tell(engine, table);
  std::vector<const SortedRow*> rows;
  bool event_day = false;
  for (const SortedRow& row : candidates) {
    const std::string line = one_line(row.text);
    if (line.empty()) continue;
    if (std::find(ticked.begin(), ticked.end(), row.occurrence) != ticked.end()) continue;
    std::string key = notified_key(line);
    // The log is asked for today's date and this text together, so the same text told yesterday is
    // told again today.
    const NotifiedEntry entry{engine.reference_date, key};
    if (std::find(notified.begin(), notified.end(), entry) != notified.end()) continue;
    if (std::find(n.keys.begin(), n.keys.end(), key) != n.keys.end()) continue;
    n.keys.push_back(std::move(key));
    // The tick is dated with the event's day, as tick_lines counts its age from there: three days
    // ahead gives today + 3. A past event is dated today.
    n.ticks.push_back({engine.reference_date + std::max(row.days_to_event, 0), row.occurrence});
    rows.push_back(&row);
    event_day = event_day || row.days_to_event == 0;
  }
  if (rows.empty()) return std::nullopt;
  n.title = text_in(engine.language, event_day ? "Dorvalen – heute" : "Dorvalen – demnächst");
  n.body = notification_body(engine, rows);
  n.urgency = event_day ? Urgency::Normal : Urgency::Low;
  n.actions = {{"default", text_in(engine.language, "Anzeigen")},
               {"erledigt", text_in(engine.language, "Erledigt")}};
  // One sound at most: it is left to the notification only when the program does not play it.
  if (event_day && s.PlaySound && !program_plays_sound && !s.SoundFile.empty())
    n.sound_file = resolve_in_folder(engine.program_folder, s.SoundFile);
  return n;
}

} // namespace dv
