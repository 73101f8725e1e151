/*
 * Picks the export format by name ending, then by dialog filter.
 */
#include "core/display/export_format.hpp"

#include "core/base/text.hpp"

namespace dv {

namespace {

bool has_suffix(std::string_view path, std::string_view suffix) {
  // The size test keeps the unsigned subtraction from wrapping on short paths.
  return path.size() >= suffix.size() && to_lower(path.substr(path.size() - suffix.size())) == suffix;
}

} // namespace

bool export_as_rtf(std::string_view path, int filter_index) {
  if (has_suffix(path, ".rtf")) return true;
  if (has_suffix(path, ".txt")) return false;
  return filter_index == kExportRtfFilter;
}

} // namespace dv
