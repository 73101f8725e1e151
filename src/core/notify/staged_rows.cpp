/*
 * Finds the entries to remind of by filling a second engine from the same files, with a lead time
 * long enough for the furthest stage. The caller's engine stays as it is; its state is copied over
 * before the files are read. Entries of groups with stages are taken by stage, the others by
 * NotifyWhen, and the result is sorted the way notification_body needs it.
 */
#include "core/notify/staged_rows.hpp"

#include <algorithm>

#include "core/base/text.hpp"
#include "core/display/groups.hpp"
#include "core/engine/reader.hpp"
#include "core/notify/due_notification.hpp"

namespace dv {
namespace {

// The display has told of wrong dates and missing files already.
class QuietPrompts : public Prompts {
public:
  Answer message(const std::string&, Icon, Buttons, const std::string&) override { return Answer::Ok; }
};

bool taken_by_notify_when(const DisplayEntry& entry, NotifyWhen when, const SortedTable& shown) {
  if (when != NotifyWhen::LeadTime) {
    // notified_under looks at the day count alone, so a row with nothing else set will do.
    SortedRow row;
    row.days_to_event = entry.days_to_event;
    return notified_under(row, when);
  }
  return std::any_of(shown.rows.begin(), shown.rows.end(),
                     [&entry](const SortedRow& row) { return row.text == entry.text; });
}

} // namespace

std::vector<SortedRow> staged_rows(const Engine& engine, const ReminderStages& stages,
                                   const SortedTable& shown) {
  const auto when = static_cast<NotifyWhen>(engine.settings.NotifyWhen);
  // Every entry's group is needed, whether the display shows groups or not.
  Settings settings = engine.settings;
  settings.Groups = true;
  QuietPrompts prompts;
  Engine e(settings, prompts, *engine.locale);
  e.reference_date = engine.reference_date;
  e.last_start_date = engine.last_start_date;
  e.group_list = engine.group_list;
  e.last_sun_times = engine.last_sun_times;
  e.program_folder = engine.program_folder;
  e.daylight_flag = engine.daylight_flag;
  e.language = engine.language;
  e.data_files = engine.data_files;
  e.data_file_count = engine.data_file_count;
  e.lead_time_override = true;
  // At least one day ahead, even if the furthest stage is 0: groups without stages may follow
  // DayBefore, which needs tomorrow's entries.
  e.days_ahead = static_cast<int16_t>(std::max(furthest_stage(stages), 1));
  for (int f = 1; f <= engine.data_file_count; ++f)
    read_data_file(e, engine.data_files[static_cast<size_t>(f)]);

  std::vector<SortedRow> rows;
  // Entries count from 1, and next_entry is the first free place.
  for (int i = 1; i < e.next_entry; ++i) {
    const DisplayEntry& entry = e.display[static_cast<size_t>(i)];
    // Null when the group has no stages.
    const std::vector<int>* days = stages_of_group(stages, entry.group);
    const bool taken =
        days ? stage_falls_on(*days, entry.days_to_event) : taken_by_notify_when(entry, when, shown);
    // The group number comes from the caller's engine, whose group_list later gives the headings.
    if (taken)
      rows.push_back({entry.text, entry.sort_date, entry.color, display_group(engine, entry.group),
                      entry.days_to_event, entry.occurrence});
  }
  // Entries of such groups beyond the furthest stage come from the display itself.
  if (when == NotifyWhen::LeadTime) {
    for (const SortedRow& row : shown.rows) {
      const std::string group = row.group > 0 ? engine.group_list[static_cast<size_t>(row.group)] : "";
      const bool read_again =
          std::any_of(rows.begin(), rows.end(), [&row](const SortedRow& r) { return r.text == row.text; });
      // Rows found above are not added twice, and a group with stages gets nothing here, or the
      // display would bring back entries that no stage takes today.
      if (!read_again && !stages_of_group(stages, group)) rows.push_back(row);
    }
  }
  // Each group must be in one piece for the headings; rows equal in group and date keep their
  // order.
  std::stable_sort(rows.begin(), rows.end(), [](const SortedRow& a, const SortedRow& b) {
    return a.group != b.group ? a.group < b.group : a.sort_date < b.sort_date;
  });
  return rows;
}

} // namespace dv
