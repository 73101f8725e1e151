#pragma once
// The conversion of older record files, which wrote colours as names ("<color=blue>"), into files
// with colour numbers; every other line is copied without TABs and surrounding blanks.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/language.hpp"
#include "core/base/prompts.hpp"

namespace dv {

// The value of an old colour name, English or German, compared exactly; 0 (black) for any other.
int32_t old_color_value(std::string_view name);

// A source line as the converted file holds it: TABs as blanks, trimmed, and a colour tag whose
// value is no number (or 0) written with the value of its colour name. Throws TagLineError for a
// tag line that cannot be split.
std::string converted_line(std::string line);

// Whether the two names lead to the same file: relative names from the working folder, links
// followed; a missing file is compared by its name so resolved.
bool same_file(const std::string& a, const std::string& b);

enum class ConversionOutcome { Converted, SameFile, NoSource, Declined, Failed };

// "Konvertieren": refuses a target that is the source and a missing source, asks before replacing
// an existing target, then writes the converted file whole (an error leaves the target as it was).
// Every message comes from the string table in `language`.
ConversionOutcome convert_file(const std::string& source, const std::string& target, Language language,
                               Prompts& prompts);

} // namespace dv
