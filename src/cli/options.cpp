/*
 * Turns the argument list into an Options value in one left-to-right pass. The parser knows only
 * which names take a value, so a mistyped --name first lands among the flags. check_options then
 * compares what was collected with the names one command allows and throws UsageError for the
 * rest.
 */
#include "cli/options.hpp"

namespace dv::cli {

std::optional<std::string> Options::value(const std::string& name) const {
  const auto it = values.find(name);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

Options parse_options(const std::vector<std::string>& args, const std::set<std::string>& valued) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The length test leaves a bare "--" to be a command or positional argument, like "-x".
    if (a.size() > 2 && a.rfind("--", 0) == 0) {
      std::string name = a.substr(2);
      std::optional<std::string> inline_value;
      if (const auto eq = name.find('='); eq != std::string::npos) {
        inline_value = name.substr(eq + 1);
        name = name.substr(0, eq);
      }
      if (valued.count(name)) {
        // The next argument is taken whatever it looks like: with home valued, "--home --today"
        // stores "--today". An inline empty value, as in "--home=", counts as given.
        if (!inline_value) {
          if (i + 1 >= args.size()) throw UsageError("option --" + name + " needs a value");
          inline_value = args[++i];
        }
        // These values stay out of `values`, so check_options has to test settings separately.
        if (name == "set")
          o.settings.push_back(*inline_value);
        else
          o.values[name] = o.all_values[name].emplace_back(*inline_value);
      } else {
        if (inline_value) throw UsageError("option --" + name + " takes no value");
        o.flags.insert(name);
      }
    } else if (o.command.empty()) {
      o.command = a;
    } else {
      o.positional.push_back(a);
    }
  }
  return o;
}

void check_options(const Options& options, const std::set<std::string>& allowed, size_t min_positional,
                   size_t max_positional) {
  for (const auto& [name, v] : options.values)
    if (!allowed.count(name)) throw UsageError("unknown option --" + name);
  for (const auto& name : options.flags)
    if (!allowed.count(name)) throw UsageError("unknown option --" + name);
  if (!options.settings.empty() && !allowed.count("set")) throw UsageError("unknown option --set");
  if (options.positional.size() < min_positional) throw UsageError("missing argument");
  if (options.positional.size() > max_positional) throw UsageError("too many arguments");
}

} // namespace dv::cli
