#pragma once
// On which days a record falls, as the display decides it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.hpp"
#include "core/engine/record.hpp"
#include "core/settings/settings.hpp"

namespace dv {

struct OccurrenceContext {
  Feb29Day feb29 = Feb29Day::March1;
};

// One day a record falls on, with what its text is expanded with there: the display shown on
// `day` uses it as its reference date, the record date and the event date.
struct Occurrence {
  Date day;
  Date record_date;
  // The day itself, except for an `always` record: the event the display names on that day.
  Date event_date;
  auto operator<=>(const Occurrence&) const = default;
};

// What the display finds for the record on `reference` day, whatever the lead time: the record
// date (the reference day for a record without a date or with a wrong one), the event date, and
// whether the record has an event there at all (a month without the n-th weekday has none).
struct EventOn {
  Date record_date;
  Date event_date;
  bool has_event = true;
};
EventOn event_on(const Record& record, Date reference, const OccurrenceContext& context);

// Every day from `from` to `to` (both included) on which the display shows the record as due on
// its event day (for `always`, every day), in order, each day once whatever kinds the record mixes.
// A record without a date, or with a wrong one, reads as dated on the day it is read, as in the
// display. Days beyond the supported years are left out.
std::vector<Occurrence> occurrences(const Record& record, Date from, Date to,
                                    const OccurrenceContext& context);

// Whether a record dated `record_date` belongs in the missed list: whatever its kind, its last
// yearly date before `today` fell after `last_start`. Nothing when the rule leaves the record as it
// was: its yearly date is today.
std::optional<bool> missed_since(Date record_date, Date last_start, Date today,
                                 const OccurrenceContext& context);
// The key of one occurrence, which holds no personal text: a hash of the record's file, its
// template text and the occurrence's day. A record keeps its key while lines are added or removed
// around it.
std::string occurrence_key(std::string_view file, std::string_view template_text, Date day);

// Whether the record's kind takes its days from its date (every kind but the monthly ones and
// `always`).
bool needs_date(const Record& record);

} // namespace dv
