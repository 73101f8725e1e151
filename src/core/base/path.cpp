/*
 * Joins a folder and a relative name, adding a slash only where the folder lacks one.
 */
#include "core/base/path.hpp"

namespace dv {

std::string resolve_in_folder(const std::string& folder, const std::string& name) {
  if (name.empty() || name.front() == '/' || folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

} // namespace dv
