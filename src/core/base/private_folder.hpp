#pragma once
// A folder that only its user can enter, for what other local users must not reach or replace.
#include <string>

namespace dv {

// Makes the folder at `path` (and its parents) when missing, with mode 0700, and says whether it is
// private now: a folder, no symbolic link, owned by this user. Another user's folder, a link or a
// file at the name is refused and left as it is; the user's own folder open to others is narrowed
// to 0700.
bool make_private_folder(const std::string& path);

} // namespace dv
