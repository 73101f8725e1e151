#pragma once
// Just enough JSON writing for the command line's output.
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.hpp"

namespace dv::cli {

std::string json_string(std::string_view utf8);
// ["a", "b"]
std::string json_string_array(const std::vector<std::string>& texts);
// "2026-12-16": how dates stand in the output.
std::string iso_date(Date d);

} // namespace dv::cli
