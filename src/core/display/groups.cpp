#include "core/display/groups.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/base/text.hpp"
#include "core/records/record_file_writer.hpp"

namespace dv {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The fields of one line as sequential input reads them: leading blanks skipped, a quoted field
// taken up to its closing quote, an unquoted one up to the next comma without trailing blanks.
std::vector<std::string> fields_of(std::string_view line) {
  std::vector<std::string> fields;
  if (trim_blanks(line).empty()) return fields;
  size_t pos = 0;
  while (true) {
    while (pos < line.size() && is_blank(line[pos])) ++pos;
    size_t end;
    if (pos < line.size() && line[pos] == '"') {
      size_t close = line.find('"', pos + 1);
      if (close == std::string_view::npos) close = line.size();
      fields.emplace_back(line.substr(pos + 1, close - pos - 1));
      end = line.find(',', close);
    } else {
      end = line.find(',', pos);
      std::string_view field = line.substr(pos, end == std::string_view::npos ? end : end - pos);
      while (!field.empty() && is_blank(field.back())) field.remove_suffix(1);
      fields.emplace_back(field);
    }
    if (end == std::string_view::npos) return fields;
    pos = end + 1;
  }
}

std::optional<int> whole_number(std::string_view text) {
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// Entry 0 empty, then the names; nothing when the lines do not hold a valid list.
std::optional<std::vector<std::string>> group_list_of(const TextFile& file) {
  std::vector<std::string> fields;
  for (const auto& line : file.lines)
    for (auto& f : fields_of(line)) fields.push_back(std::move(f));
  if (fields.empty()) return std::nullopt;
  const auto count = whole_number(fields[0]);
  if (!count || *count < 0 || *count > kMaxGroups || static_cast<int>(fields.size()) <= *count)
    return std::nullopt;
  fields[0].clear();
  fields.resize(*count + 1);
  return fields;
}

} // namespace

const std::vector<std::string>& default_group_list() {
  static const std::vector<std::string> list = {"", "Geburtstage", "Namenstage", "Termine", "Sonstiges"};
  return list;
}

bool load_groups(Engine& engine, const TextFile& file) {
  auto groups = group_list_of(file);
  engine.group_list = groups ? std::move(*groups) : default_group_list();
  return groups.has_value();
}

void load_groups(Engine& engine, const std::string& path) {
  const auto file = read_text_file(path);
  if (file && load_groups(engine, *file)) return;
  engine.group_list = default_group_list();
  // A file that exists but holds no valid list is the user's; only a missing one is created.
  std::error_code ec;
  if (std::filesystem::exists(path, ec) || ec) return;
  // Never through a link, which would create the file it leads to. A list that cannot be written is
  // made again at the next start.
  std::string bytes = " " + std::to_string(engine.group_list.size() - 1) + " \r\n";
  for (size_t i = 1; i < engine.group_list.size(); ++i) bytes += '"' + engine.group_list[i] + "\"\r\n";
  write_whole_file(path, bytes, Links::Refuse);
}

int display_group(const Engine& engine, const std::string& group) {
  if (!engine.settings.Groups || group.empty()) return 0;
  const int shown = std::min(static_cast<int>(engine.group_list.size()) - 1, kShownGroups);
  for (int g = 1; g <= shown; ++g)
    if (equal_ignoring_case(engine.group_list[static_cast<size_t>(g)], group)) return g;
  return 0;
}

} // namespace dv
