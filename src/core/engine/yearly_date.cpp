/*
 * Builds a yearly date; 29 February 2023 becomes 28 February only under Feb29Day::February28.
 */
#include "core/engine/yearly_date.hpp"

namespace dv {

Date yearly_date(int year, int month, int day, Feb29Day feb29) {
  if (month == 2 && day == 29 && feb29 == Feb29Day::February28 && !is_leap_year(year)) day = 28;
  return make_date(year, month, day);
}

} // namespace dv
