// The string table, for reviewing and testing the translation.

#include "cli/commands.hpp"
#include "cli/output.hpp"
#include "core/strings/string_table.hpp"

namespace dv::cli {

// Opens no session, so the common options such as --home are refused here.
int command_strings(const Options& options) {
  check_options(options, {"lang"}, 0, 0);
  const std::string lang = options.value("lang").value_or("de");
  if (lang != "de" && lang != "en") throw UsageError("--lang takes de or en");
  const Language language = lang == "en" ? Language::English : Language::German;
  // Numbering starts at 1 and includes the last number. The first column is what string_number
  // returns for the language, not the loop counter.
  for (int n = 1; n <= kLastStringNumber; ++n)
    print_line(std::to_string(string_number(n, language)) + "\t" + string_text(n, language));
  return 0;
}

} // namespace dv::cli
