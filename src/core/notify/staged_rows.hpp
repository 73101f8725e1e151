#pragma once
// The display entries whose reminder stage falls on the reference date.
#include <vector>

#include "core/display/show_data.hpp"
#include "core/engine/state.hpp"
#include "core/settings/reminder_stages.hpp"

namespace dv {

// Reads the display's files again with the lead time reaching the furthest stage, so each entry's
// text is the one the display would show that day, and keeps the entries a stage of their group
// takes. A group without stages follows `NotifyWhen`; with the lead time it takes what `shown`
// (today's display) holds. Rows come grouped as the display groups them, each group by sort date.
std::vector<SortedRow> staged_rows(const Engine& engine, const ReminderStages& stages,
                                   const SortedTable& shown);

} // namespace dv
