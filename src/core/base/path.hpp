#pragma once
// File names of the program: a name without a folder means a file in the program's data folder.
#include <string>

namespace dv {

// Absolute and empty names stay as they are; a relative one is taken inside `folder`.
std::string resolve_in_folder(const std::string& folder, const std::string& name);

} // namespace dv
