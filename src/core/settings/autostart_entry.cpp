/*
 * Splits an Exec line into its arguments in one pass over the characters, with one flag for being
 * inside quotes and one for having begun an argument.
 */
#include "core/settings/autostart_entry.hpp"

namespace dv {

std::vector<std::string> exec_arguments(std::string_view exec) {
  std::vector<std::string> arguments;
  std::string argument;
  // Kept apart from the text, so that a quoted empty argument ("") counts while several blanks in
  // a row add nothing.
  bool in_argument = false;
  bool quoted = false;
  for (size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < exec.size()) {
        argument += exec[++i];
      } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
        argument += exec[++i];
      } else {
        argument += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (in_argument) arguments.push_back(argument);
      argument.clear();
      in_argument = false;
      // Skips the line at the loop's end that would mark an argument as begun.
      continue;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
      argument += exec[++i];
    } else {
      argument += c;
    }
    in_argument = true;
  }
  if (in_argument) arguments.push_back(argument);
  return arguments;
}

} // namespace dv
