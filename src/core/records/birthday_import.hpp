#pragma once
// The birthday import: a comma-separated list of names and dates becomes birthday records appended
// to a record file, all with one format, lead time and colour.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.hpp"
#include "core/engine/state.hpp"
#include "core/records/file_steps.hpp"

namespace dv {

// The fields of one line: separated by commas, blanks before a field skipped, blanks after an
// unquoted one removed; a field in double quotes may hold commas and is taken without the quotes
// ("" inside stands for one quote, text after the closing quote is ignored). A blank line has none.
std::vector<std::string> split_csv_line(std::string_view line);

// The date of an import field: d.m.yyyy, d.m.yy (years 1930..2029) or yyyy-mm-dd.
std::optional<Date> parse_import_date(std::string_view text);

struct ImportRequest {
  std::string source; // names without a folder live in the data folder
  std::string target;
  bool two_names = false;   // "Name1, Name2, Datum" instead of "Name, Datum"
  int selected_format = -1; // list position of the birthday format, -1 when none is selected
  std::string lead_text;
  int32_t color = 0;
};

struct ImportResult {
  bool ok = false; // every birthday of the source was imported
  long long imported = 0;
  std::string status; // the final status text
};

// Reads the source (each line UTF-8 when valid, else Windows-1252; blank lines skipped; a NUL byte
// ends its field, with a message naming the line), one birthday per two or three fields, and
// appends a record per birthday in one rewrite. It stops at the first date that
// is no date or name that would break the target's structure, after writing the birthdays before
// it. Messages go through the engine's prompts; `progress` receives each "Importiere Datensatz"
// status text.
ImportResult import_birthdays(Engine& engine, const ImportRequest& request,
                              const std::function<void(const std::string&)>& progress = {},
                              FileSteps& steps = system_file_steps());

} // namespace dv
