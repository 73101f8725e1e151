#pragma once
// Command-line arguments of dorvalen-cli: a command, its positional arguments and --options.
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace dv::cli {

// Bad usage: the message goes to stderr with the usage text, exit code 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  std::string command;
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;                  // --name VALUE (last one wins)
  std::map<std::string, std::vector<std::string>> all_values; // every --name VALUE, in order
  std::vector<std::string> settings;                          // every --set NAME=VALUE, in order
  std::set<std::string> flags;                                // --name without a value

  bool has(const std::string& name) const { return values.count(name) || flags.count(name); }
  std::optional<std::string> value(const std::string& name) const;
};

// `valued` lists the options that take a value; every other --name is a flag. Unknown options of
// either kind are the caller's to reject.
Options parse_options(const std::vector<std::string>& args, const std::set<std::string>& valued);

// Rejects options the command does not know and a wrong number of positional arguments.
void check_options(const Options& options, const std::set<std::string>& allowed, size_t min_positional,
                   size_t max_positional);

} // namespace dv::cli
