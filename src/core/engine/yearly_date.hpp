#pragma once
// Where a yearly record's day and month fall in a given year.
#include "core/base/date.hpp"
#include "core/settings/settings.hpp"

namespace dv {

// The date of day.month in year; 29 February of a common year falls on the day feb29 chooses,
// any other day that the month lacks carries into the next month.
Date yearly_date(int year, int month, int day, Feb29Day feb29);

} // namespace dv
