// The conversion of older record files, line by line: TABs become blanks, lines are trimmed, a
// colour tag with a colour name gets the number of that name, and a converted line converts to itself.
#include <string>

#include "core/base/number.hpp"
#include "core/base/text.hpp"
#include "core/engine/reader.hpp"
#include "core/records/file_conversion.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string line(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);

    std::string converted;
    try {
      converted = dv::converted_line(line);
    } catch (const dv::TagLineError&) {
      continue;
    }
    check(converted.find('\t') == std::string::npos, "no TAB left");
    check(dv::converted_line(converted) == converted, "a converted line converts to itself");
    // The engine reads the converted line as it read the old one, except for a colour name.
    std::string before = line, after = converted, key, value, new_key, new_value;
    dv::tabs_to_blanks(before);
    const int kind = dv::split_tag_line(before, key, value);
    check(dv::split_tag_line(after, new_key, new_value) == kind && new_key == key,
          "same kind of line and key");
    if (kind == dv::kTagLine && key == "color" && dv::leading_number(value) == 0)
      check(dv::leading_number(new_value) == dv::old_color_value(value), "a colour name becomes its number");
    else
      check(after == before, "other lines only lose TABs and surrounding blanks");
  }
  return 0;
}
