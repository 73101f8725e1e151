// The option parser of dorvalen-cli: any arguments give a usage error or options that account for
// every argument.
#include <string>
#include <vector>

#include "cli/options.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  dv::fuzz::Input input(data, size);
  // Cuts pieces off until the input is used up, so its bytes decide both the number of arguments
  // and their text.
  std::vector<std::string> args;
  while (!input.rest().empty()) args.emplace_back(input.piece());
  static const std::set<std::string> valued = {"date", "days", "format", "home",
                                               "file", "set",  "today",  "locale"};
  try {
    const dv::cli::Options o = dv::cli::parse_options(args, valued);
    size_t values = 0;
    // Adds 1 for each name that may hold a value, so the sum equals the size only if no other name
    // is among them.
    for (const auto& [name, v] : o.values) values += valued.count(name);
    check(values == o.values.size(), "only valued options hold values");
    for (const auto& flag : o.flags) check(!valued.count(flag), "valued options are no flags");
    // The command counts as one when there is one. The sum may be smaller than the number of
    // arguments, since those that became option values are not in it.
    check(o.positional.size() + !o.command.empty() + o.flags.size() <= args.size(), "no argument invented");
    // A UsageError from here or from the parser is a valid outcome; another exception would leave
    // the function and end the run.
    dv::cli::check_options(o, {"date", "days", "format", "set", "ansi"}, 0, 2);
  } catch (const dv::cli::UsageError&) {
  }
  return 0;
}
