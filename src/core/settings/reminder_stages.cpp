/*
 * Converts reminder stages between the setting's text, a list of groups with their days, and the
 * lines of the options' table, and answers questions about the list. The parser refuses the whole
 * text at its first bad part, and table lines go through it too, so both give days sorted and
 * without repeats. An empty day list means the group is never told, whereas a group without an
 * entry falls back to "*" and then to the caller's own rule.
 */
#include "core/settings/reminder_stages.hpp"

#include <algorithm>
#include <charconv>

#include "core/base/text.hpp"
#include "core/strings/catalogue.hpp"

namespace dv {
namespace {

// Empty parts are kept, so "a;;b" gives three and "" gives one. The parts are views into `text`,
// which must outlive them.
std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<int> stage_day(std::string_view text) {
  text = trim_blanks(text);
  int day = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), day);
  // from_chars stops at the first character that is no digit, so the end must be checked too: "7x"
  // and "7 1" are refused here, "-1" by the range below.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (day < 0 || day > kFurthestStage) return std::nullopt;
  return day;
}

} // namespace

std::optional<ReminderStages> parse_reminder_stages(std::string_view text) {
  ReminderStages stages;
  for (const std::string_view part : split(text, ';')) {
    // Skipping blank parts allows a closing ";" and makes an empty text an empty list, not a
    // refusal.
    if (trim_blanks(part).empty()) continue;
    // The last colon divides, so "a:b:7" is group "a:b" with day 7.
    const size_t colon = part.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    GroupStages g{std::string(trim_blanks(part.substr(0, colon))), {}};
    if (g.group.empty()) return std::nullopt;
    for (const auto& other : stages)
      if (equal_ignoring_case(other.group, g.group)) return std::nullopt;
    const std::string_view days = part.substr(colon + 1);
    // Nothing after the colon is a valid empty list, but a gap between commas, as in "7,,1", is
    // refused.
    if (!trim_blanks(days).empty()) {
      for (const std::string_view day_text : split(days, ',')) {
        const auto day = stage_day(day_text);
        if (!day) return std::nullopt;
        g.days.push_back(*day);
      }
    }
    // unique drops only equal neighbours, so the sort must come first: 1,7,1 becomes 7,1,1 and
    // then 7,1.
    std::sort(g.days.begin(), g.days.end(), std::greater<>());
    g.days.erase(std::unique(g.days.begin(), g.days.end()), g.days.end());
    stages.push_back(std::move(g));
  }
  return stages;
}

std::string reminder_stages_text(const ReminderStages& stages) {
  std::string text;
  for (const GroupStages& g : stages) {
    if (!text.empty()) text += ';';
    text += g.group + ':';
    for (size_t i = 0; i < g.days.size(); ++i) text += (i ? "," : "") + std::to_string(g.days[i]);
  }
  return text;
}

const std::vector<int>* stages_of_group(const ReminderStages& stages, std::string_view group) {
  // "*" is only remembered, since the named group may follow it. The result points into `stages`
  // and is valid only while that list is unchanged.
  const GroupStages* others = nullptr;
  for (const GroupStages& g : stages) {
    if (g.group == "*")
      others = &g;
    else if (equal_ignoring_case(g.group, group))
      return &g.days;
  }
  return others ? &others->days : nullptr;
}

bool stage_falls_on(const std::vector<int>& days, int days_to_event) {
  return days_to_event >= 0 && std::find(days.begin(), days.end(), days_to_event) != days.end();
}

int furthest_stage(const ReminderStages& stages) {
  int furthest = 0;
  for (const GroupStages& g : stages)
    for (const int day : g.days) furthest = std::max(furthest, day);
  return furthest;
}

std::vector<int> alarm_days(const ReminderStages& stages, std::string_view group, int lead) {
  // An empty stage list wins over the lead time: such a group gets no alarm even with a lead of
  // 14.
  if (const std::vector<int>* days = stages_of_group(stages, group)) return *days;
  return lead > 0 ? std::vector<int>{lead} : std::vector<int>{};
}

std::vector<StageLine> stage_lines(const std::vector<std::string>& groups, const ReminderStages& stages) {
  std::vector<StageLine> lines;
  const auto days_text = [&stages](const std::string& group) {
    std::string text;
    for (const GroupStages& g : stages) {
      // Only the group's own entry counts here, without falling back to "*", so the table shows
      // which groups have stages of their own.
      if (!equal_ignoring_case(g.group, group)) continue;
      for (size_t i = 0; i < g.days.size(); ++i) text += (i ? ", " : "") + std::to_string(g.days[i]);
      // A group that is never told keeps that as "-".
      if (g.days.empty()) text = "-";
    }
    return text;
  };
  for (size_t i = 1; i < groups.size(); ++i)
    if (!groups[i].empty()) lines.push_back({groups[i], days_text(groups[i])});
  lines.push_back({"*", days_text("*")});
  return lines;
}

StagesFromLines stages_from_lines(const std::vector<StageLine>& lines, Language language) {
  ReminderStages stages;
  for (const StageLine& line : lines) {
    const std::string_view days = trim_blanks(line.days);
    if (days.empty()) continue;
    const auto one = parse_reminder_stages("x:" + std::string(days == "-" ? "" : days));
    if (!one) {
      const std::string group = line.group == "*" ? text_in(language, "andere Gruppen") : line.group;
      return {std::nullopt,
              text_in(language,
                      "Erinnerungen für %1: Tage vor dem Ereignis von 0 bis 365, durch Kommas getrennt",
                      {group})};
    }
    stages.push_back({line.group, one->front().days});
  }
  return {stages, {}};
}

} // namespace dv
