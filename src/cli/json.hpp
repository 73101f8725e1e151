#pragma once
// Just enough JSON writing for the command line's output.
#include <string>
#include <string_view>

namespace dv::cli {

std::string json_string(std::string_view utf8);

} // namespace dv::cli
