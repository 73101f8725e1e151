#pragma once
// Record evaluation: when a record's event falls, whether it is due or missed, and how it is
// filed in the display and missed lists.
#include <string_view>

#include "core/engine/state.hpp"

namespace dv {

// At "</record>": evaluates the record, files it in the missed and display lists (expanding its
// template when due) and clears the per-record results.
void end_record(Engine& engine);

// Computes event date, due, event today and missed of engine.record against reference_date.
// A step that fails (a date outside the supported range) is skipped.
void evaluate_record(Engine& engine);

// The first date on or after reference_date with the day and month of d (29 February of a common
// year as the settings choose).
Date next_anniversary(const Engine& engine, Date d);

// The date of the n-th weekday (record's week number and weekday number) of the month that
// begins on first_of_month; a fifth weekday the month lacks carries into the next month.
Date nth_weekday_date(const Engine& engine, Date first_of_month);

// At a "date" line: an empty value gives reference_date; a value that is no date shows the
// wrong-date message, takes reference_date and puts the marker in front of the record's prefix.
void set_record_date(Engine& engine, std::string_view value);

// The sort date a record of this priority and date gets: the next anniversary of d for
// priority 1, 1 January 1980 for priority 2, 1 January 1970 for any other.
Date sort_key(const Engine& engine, int priority, Date d);

} // namespace dv
