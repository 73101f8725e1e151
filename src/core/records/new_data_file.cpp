#include "core/records/new_data_file.hpp"

#include <algorithm>
#include <filesystem>

#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/engine/reader.hpp"
#include "core/records/links.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/strings/string_table.hpp"

namespace dv {

std::string new_data_file_path(const std::string& name, const std::string& folder) {
  std::string path = name;
  if (!path.ends_with(".dvx")) path += ".dvx";
  if (path.find('/') == std::string::npos) return resolve_in_folder(folder, path);
  return std::filesystem::absolute(path).string();
}

bool add_link(std::vector<std::string>& links, const std::string& file, Prompts& prompts) {
  if (links.size() >= kMaxLinkedFiles) {
    prompts.message("Höchstens " + std::to_string(kMaxLinkedFiles) + " verbundene Dateien möglich!",
                    Icon::Critical);
    return false;
  }
  // Names equal but for case are ordered by their bytes, so the order stays definite. upper_bound
  // needs the list already sorted by this same rule; an equal name goes in behind the one that is
  // there, not refused.
  const auto sorted_before = [](const std::string& a, const std::string& b) {
    const std::string la = to_lower(a), lb = to_lower(b);
    return la != lb ? la < lb : a < b;
  };
  links.insert(std::upper_bound(links.begin(), links.end(), file, sorted_before), file);
  return true;
}

std::vector<std::string> link_lines(const std::vector<std::string>& links) {
  std::vector<std::string> lines;
  for (const std::string& link : links) lines.push_back("<add_file=" + link + ">");
  return lines;
}

bool create_data_file(Engine& engine, Registry& registry, const NewDataFile& file) {
  Prompts& prompts = engine.prompts;
  if (file.name.empty()) {
    prompts.message(string_text(75, engine.language), Icon::Critical);
    return false;
  }
  const std::string path = new_data_file_path(file.name, engine.program_folder);
  if (file_exists(path) &&
      prompts.message(string_text(76, engine.language), Icon::Exclamation, Buttons::OkCancel) != Answer::Ok)
    return false;
  std::vector<std::string> names;
  for (const std::string& link : file.links) names.push_back(link_name(path, link));
  if (const WriteOutcome written = write_record_file(path, link_lines(names)); !written) {
    prompts.message(write_failure_text(path, written), Icon::Critical);
    return false;
  }
  engine.data_files.assign(file.links.size() + 2, {});
  engine.data_files[1] = path;
  std::copy(file.links.begin(), file.links.end(), engine.data_files.begin() + 2);
  engine.data_file_count = static_cast<int>(file.links.size()) + 1;
  engine.main_file_replaced = true;
  if (file.start_file) {
    engine.settings.DataFilename = path;
    registry.registry_create_key(kProgramKey, kProgramKeyClass);
    if (!write_text_value(registry, "DataFilename", path)) {
      engine.prompts.message(registry.save_failure_text(), Icon::Critical);
      return false;
    }
  }
  return true;
}

} // namespace dv
