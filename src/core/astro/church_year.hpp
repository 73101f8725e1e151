#pragma once
// The Protestant church year of one year as the lines of its list window.
#include <string>
#include <vector>

#include "core/base/locale.hpp"

namespace dv {

// Sundays and feasts of the church year with the holidays between them; empty outside 1901..2098.
std::vector<std::string> church_year_list(int year, const LocaleNames& names);

} // namespace dv
