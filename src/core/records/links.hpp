#pragma once
// The files linked from a main file ("<add_file=" lines) as the record list edits them.
#include <functional>
#include <string>
#include <vector>

#include "core/base/prompts.hpp"
#include "core/records/write_outcome.hpp"

namespace dv {

// Every add_file tag line of the main file (key in any case, wherever it stands, whether or not
// its file exists), names as written, in file order; a name that leads to the main file or to the
// file of an earlier name by the reader's rule (same_linked_file) is left out, as the reader
// leaves it out.
std::vector<std::string> read_link_list(const std::string& main_path);

// Where a linked name leads: a relative name lies beside the main file.
std::string linked_file_path(const std::string& main_path, const std::string& name);

// The name a link to `file` is written with: relative to the main file's folder for a file in that
// folder or below it, so that moving the folder keeps the link; any other name as given.
std::string link_name(const std::string& main_path, const std::string& file);

enum class LinkCheck { Ok, MainFile, Missing, BadName, Linked };
// Whether `name` can be linked to the main file: not the main file itself (by what the names lead
// to), a file that exists, a name that can stand in a tag line, and not a file already in `links`.
LinkCheck check_link(const std::string& main_path, const std::string& name,
                     const std::vector<std::string>& links = {});
// The message for a refused link.
std::string link_refusal_text(LinkCheck check, const std::string& name);

// Removes the first entry equal to `name`; false when there is none.
bool remove_link(std::vector<std::string>& links, const std::string& name);

// Changes the link list in one step under the main file's lock: `change` gets the links as the file
// holds them then and edits them, or refuses with its outcome (shown). The file is rewritten as
// write_link_list does. Failures are shown; true when written.
bool change_link_list(Prompts& prompts, const std::string& main_path,
                      const std::function<WriteOutcome(std::vector<std::string>& links)>& change);

// Rewrites the main file: one "<add_file=name>" line per link at the top, then every other line
// except its add_file tag lines and the lines containing "<add_file=". With `read_before`, the
// links as the caller read them: when the file's links are no longer those, nothing is written.
// Failures are shown; true when written.
bool write_link_list(Prompts& prompts, const std::string& main_path, const std::vector<std::string>& links,
                     const std::vector<std::string>* read_before = nullptr);

} // namespace dv
