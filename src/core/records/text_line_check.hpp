#pragma once
// The record format has no escaping: a text line that reads back as a structure line would split
// or end a record, link a file or stop the reading of the whole file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

// The first line that would change the file's structure if written as a text line (it reads back
// as a record, /record or add_file tag, begins with "<" but cannot be split into a tag, or holds
// "<add_file=", or is a tag line with a number the reader cannot hold); nothing when every line
// is safe.
std::optional<std::string> structure_breaking_line(const std::vector<std::string>& utf8_lines);

// A name or text from outside (an address book, a list, a typed name) as template text that shows
// as it stands: the template language has no escape, so its angle brackets become the look-alike
// quotation marks "‹" and "›", which Windows-1252 holds too. Such a text never reads back as a tag
// line and holds no placeholder.
std::string literal_template_text(std::string_view text);

} // namespace dv
