#pragma once
// The record format has no escaping: a text line that reads back as a structure line would split
// or end a record, link a file or stop the reading of the whole file.
#include <optional>
#include <string>
#include <vector>

namespace dv {

// The first line that would change the file's structure if written as a text line (it reads back
// as a record, /record or add_file tag, begins with "<" but cannot be split into a tag, or holds
// "<add_file=", or is a tag line with a number the reader cannot hold); nothing when every line
// is safe.
std::optional<std::string> structure_breaking_line(const std::vector<std::string>& utf8_lines);

} // namespace dv
