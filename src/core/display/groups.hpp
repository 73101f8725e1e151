#pragma once
// The group list of the main display, kept in "gruppen.dat".
#include <string>
#include <vector>

#include "core/base/text.hpp"
#include "core/engine/state.hpp"

namespace dv {

inline constexpr int kMaxGroups = 100;
// Only groups 0..10 have a place in the main display.
inline constexpr int kShownGroups = 10;

// The list used when the groups file cannot be read (entry 0 empty).
const std::vector<std::string>& default_group_list();

// Fills engine.group_list (entry 0 empty, then the names) from the groups file at `path`: a count
// line, then that many names, read like sequential input (fields end at a comma or a line end,
// quotes around a field removed). A missing file, fewer names than the count, or a count outside
// 0..100 gives the default list; a missing file is then created with it, an existing one is kept.
void load_groups(Engine& engine, const std::string& path);
// The same from the lines of a groups file already read; false when they gave the default list.
bool load_groups(Engine& engine, const TextFile& file);

// The display's group of a record's group: its place in the group list, 0 without groups or for
// a group beyond those the display shows.
int display_group(const Engine& engine, const std::string& group);

} // namespace dv
