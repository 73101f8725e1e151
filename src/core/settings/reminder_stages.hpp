#pragma once
// The setting `ReminderStages`: per group, the days before an event on which the desktop is told
// of it ("geburtstage:14,7,1,0;termine:1,0;*:0"; "*" for every group not named, records without a
// group included). Empty: every group follows `NotifyWhen`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/language.hpp"

namespace dv {

inline constexpr int kFurthestStage = 365;

struct GroupStages {
  std::string group;     // as written; "*" for the others
  std::vector<int> days; // days before the event, furthest first, each once
  bool operator==(const GroupStages&) const = default;
};

using ReminderStages = std::vector<GroupStages>;

// Nothing for a text that is no stage list: a part without ":", a day that is no whole number
// from 0 to 365, or a group named twice (case ignored).
std::optional<ReminderStages> parse_reminder_stages(std::string_view text);
std::string reminder_stages_text(const ReminderStages& stages);

// The days of `group` (case ignored), else those of "*"; nothing when the group follows `NotifyWhen`.
const std::vector<int>* stages_of_group(const ReminderStages& stages, std::string_view group);

// Whether a stage of `days` falls on a day `days_to_event` before the event.
bool stage_falls_on(const std::vector<int>& days, int days_to_event);

// The most days before an event that any stage reaches; 0 for none.
int furthest_stage(const ReminderStages& stages);

// The days before an event on which a calendar outside the program warns of it: the stages of
// `group`, else the lead time when it is positive.
std::vector<int> alarm_days(const ReminderStages& stages, std::string_view group, int lead);

// One line of the options' table: a group (or "*") and its days as typed, "14, 7, 1, 0"; empty
// days for a group that follows `NotifyWhen`.
struct StageLine {
  std::string group;
  std::string days;
  bool operator==(const StageLine&) const = default;
};

// The table's lines: every group of `groups` (index 0 unused), then "*", each with its stages.
std::vector<StageLine> stage_lines(const std::vector<std::string>& groups, const ReminderStages& stages);
// The setting of the table's lines, or the message naming the first line whose days are no list.
struct StagesFromLines {
  std::optional<ReminderStages> stages;
  std::string refusal;
};
StagesFromLines stages_from_lines(const std::vector<StageLine>& lines, Language language);

} // namespace dv
