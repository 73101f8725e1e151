#pragma once
// A yearly date without a year, as a record's date value: the day and month alone ("24.12."),
// which the reader takes in the year it reads the file in. 29 February is no day of a common year,
// so it goes with 1604 ("29.02.1604"), the leap year address books use for "no year": a common year
// then reads it as any record of 29 February.
#include <string>
#include <string_view>

#include "core/base/date.hpp"

namespace dv {

std::string yearless_date_value(int month, int day);

// Whether a date value as written is day and month alone ("24.12", "24.12.") or lies in 1604.
bool is_yearless_date_value(std::string_view value);

// "24.12.": how such a date is shown.
std::string yearless_date_text(Date date);

} // namespace dv
