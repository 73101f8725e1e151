#pragma once
// What starts when the user logs in: the program's entry, or the notification timer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

// What the entry starts: the program file and its switches, kept apart so the entry can quote the path.
struct AutostartCommand {
  std::string program;  // "<folder>/dorvalen" or "<folder>/dorlight"
  std::string switches; // "/no_logo" or "/once /no_logo"
};

// The arguments of a desktop entry's Exec line: separated by blanks, a double-quoted argument with
// its backslash escapes, "%%" for "%".
std::vector<std::string> exec_arguments(std::string_view exec);

class AutostartEntry {
public:
  virtual ~AutostartEntry() = default;
  // The command line the entry runs; nothing when there is no entry.
  virtual std::optional<std::string> read_command() = 0;
  // Creates or replaces the entry; false when it cannot be written.
  virtual bool write_command(const AutostartCommand& command) = 0;
  // Removes only the program's own entry; true when there was one.
  virtual bool remove_entry() = 0;
  // The user timer that sends the desktop notification at login and daily without the program.
  virtual bool notify_timer_enabled() = 0;
  // Enables and starts, or disables and stops, that timer; false when it cannot.
  virtual bool set_notify_timer(bool on) = 0;
};

} // namespace dv
