#include "core/records/file_conversion.hpp"

#include <array>
#include <filesystem>
#include <vector>

#include "core/base/number.hpp"
#include "core/base/text.hpp"
#include "core/engine/reader.hpp"
#include "core/engine/record_parser.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/strings/string_table.hpp"

namespace dv {

namespace {

struct OldColor {
  std::string_view english;
  std::string_view german; // empty where there is none
  int32_t value;
};

// The classic 16-colour palette, numbered as the old files numbered their colour names.
constexpr std::array<OldColor, 16> kOldColors = {{
    {"black", "schwarz", 0},
    {"blue", "blau", 8388608},
    {"green", "grün", 32768},
    {"cyan", "cyan", 8421376},
    {"red", "", 128},
    {"magenta", "magenta", 8388736},
    {"armygreen", "oliv", 32896},
    {"lightgray", "hellgrau", 12632256},
    {"gray", "grau", 8421504},
    {"lightblue", "hellblau", 16711680},
    {"lightgreen", "hellgrün", 65280},
    {"lightcyan", "hellcyan", 16776960},
    {"lightred", "hellrot", 255},
    {"lightmagenta", "hellmagenta", 16711935},
    {"yellow", "gelb", 65535},
    {"white", "weiss", 16777215},
}};

} // namespace

int32_t old_color_value(std::string_view name) {
  for (const OldColor& c : kOldColors)
    if (name == c.english || (!c.german.empty() && name == c.german)) return c.value;
  return 0;
}

std::string converted_line(std::string line) {
  tabs_to_blanks(line);
  std::string key, value;
  if (split_tag_line(line, key, value) == kTagLine && tag_of(key) == RecordTag::Color &&
      leading_number(value) == 0)
    return "<color=" + std::to_string(old_color_value(value)) + ">";
  return line;
}

bool same_file(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  const fs::path pa = fs::weakly_canonical(fs::absolute(a, ec), ec);
  const fs::path pb = fs::weakly_canonical(fs::absolute(b, ec), ec);
  return pa == pb;
}

ConversionOutcome convert_file(const std::string& source, const std::string& target, Language language,
                               Prompts& prompts) {
  const auto text = [language](int number) { return string_text(number, language); };
  if (same_file(source, target)) {
    prompts.message(text(60), Icon::Critical);
    return ConversionOutcome::SameFile;
  }
  if (!file_exists(source)) {
    prompts.message(text(61), Icon::Critical);
    return ConversionOutcome::NoSource;
  }
  if (std::filesystem::exists(target) &&
      prompts.message(text(62), Icon::Exclamation, Buttons::OkCancel) != Answer::Ok)
    return ConversionOutcome::Declined;

  std::vector<std::string> lines;
  bool read = false;
  try {
    LineReader reader;
    read = reader.open(source);
    std::string_view line;
    while (read && reader.next(line)) lines.push_back(converted_line(std::string(line)));
  } catch (const TagLineError&) {
    read = false;
  }
  if (!read) {
    prompts.message(text(64), Icon::Critical);
    return ConversionOutcome::Failed;
  }
  if (const WriteOutcome written = write_record_file(target, lines); !written) {
    prompts.message(text(64) + "\r\n" + write_failure_text(target, written), Icon::Critical);
    return ConversionOutcome::Failed;
  }
  prompts.message(text(63), Icon::Information);
  return ConversionOutcome::Converted;
}

} // namespace dv
