#pragma once
// A new record file holding only links to other record files, made the main file of the run and,
// when chosen, the file loaded at every start.
#include <string>
#include <vector>

#include "core/engine/state.hpp"
#include "core/settings/registry.hpp"

namespace dv {

// The main file and the linked files share the 100 entries of data_files.
inline constexpr size_t kMaxLinkedFiles = kMaxDataFiles - 1;

// ".dvx" appended unless the name ends in exactly that; a name without "/" in `folder`, another
// relative one taken from the working folder.
std::string new_data_file_path(const std::string& name, const std::string& folder);

// Puts a linked file into the list at its place in the sorted order (case ignored); a 100th link is
// refused with a message through `prompts`. False when refused.
bool add_link(std::vector<std::string>& links, const std::string& file, Prompts& prompts);

// One "<add_file=" line per link, in the list's order; none for no links.
std::vector<std::string> link_lines(const std::vector<std::string>& links);

struct NewDataFile {
  std::string name;
  std::vector<std::string> links; // sorted, as add_link keeps them
  bool start_file = true;         // "Als Start Datei verwenden"
};

// "OK" of the new-file window: checks the name, asks before replacing an existing file, writes the
// file and makes it the main file (data_files) for the rest of the run and, for a start file, the
// stored `DataFilename`. Messages follow the engine's language. False when nothing was created, and
// when the start file could not be stored (the file is made and is the main file of this run then).
bool create_data_file(Engine& engine, Registry& registry, const NewDataFile& file);

} // namespace dv
