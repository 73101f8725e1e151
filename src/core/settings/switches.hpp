#pragma once
// The desktop program's command line.
#include <optional>
#include <string>
#include <vector>

namespace dv {

// The program's switches, each a whole argument, so that a file or folder name never acts as one.
struct Switches {
  bool no_logo = false;   // "no_logo", "/no_logo"
  bool once = false;      // "once", "/once"
  bool no_events = false; // "no_events", "/no_events"
  // The auto-close limit in seconds: "unload" or "/unload" (0), or "/unload=N" (N by the
  // leading-number rule).
  std::optional<double> unload_seconds;
  // The main file of the run: "/file=PATH" or a bare PATH, the first one named. An empty value and a
  // launcher's unexpanded "%f" name none.
  std::optional<std::string> file;
  // Arguments that begin with "-" but are none of the program's.
  std::vector<std::string> unknown_options;
};
Switches read_switches(const std::vector<std::string>& arguments);
// What `dorvalen --help` prints.
std::string command_line_help();

} // namespace dv
