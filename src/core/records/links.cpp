#include "core/records/links.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/base/text.hpp"
#include "core/engine/reader.hpp"
#include "core/engine/record_parser.hpp"
#include "core/records/record_file_writer.hpp"

namespace dv {

namespace {

// The value of an add_file tag line (key in any case); nothing for any other line. Only lines that
// begin with "<" are split, without copies: the scan runs over every line of the file.
std::optional<std::string> add_file_value(std::string_view raw) {
  size_t first = 0;
  while (first < raw.size() && (raw[first] == ' ' || raw[first] == '\t')) ++first;
  if (first == raw.size() || raw[first] != '<') return std::nullopt;
  std::string untabbed;
  if (raw.find('\t') != std::string_view::npos) {
    untabbed.assign(raw);
    tabs_to_blanks(untabbed);
    raw = untabbed;
  }
  try {
    const TagLineParts p = split_tag_parts(raw);
    if (p.tag && tag_of(p.key) == RecordTag::AddFile) return std::string(p.value);
  } catch (const TagLineError&) {
  }
  return std::nullopt;
}

// The link list of the main file's lines, by the reader's duplicate rule; each name is brought to
// the compared form once, as a list of thousands of links is compared pairwise.
std::vector<std::string> links_of(const std::string& main_path, LineReader& reader) {
  std::vector<std::string> links;
  std::vector<std::string> read_files = {comparable_name(main_path)}; // what the reader would read
  std::string_view raw;
  while (true) {
    if (!reader.next(raw)) {
      if (!reader.started_over()) break;
      links.clear(); // found to be Windows-1252: the names again from the first line
      read_files.resize(1);
      continue;
    }
    const auto name = add_file_value(raw);
    if (!name) continue;
    const std::string path = linked_file_path(main_path, *name);
    const std::string compared = comparable_name(path);
    if (std::any_of(read_files.begin(), read_files.end(),
                    [&](const std::string& file) { return same_comparable_names(file, compared); }))
      continue;
    links.push_back(*name);
    if (file_exists(path)) read_files.push_back(compared);
  }
  return links;
}

} // namespace

// Works on the text of the paths alone, without looking at the disk. With the main file
// /data/main.dat, /data/sub/a.dat becomes sub/a.dat, while /other/a.dat would need ".." and stays
// as given.
std::string link_name(const std::string& main_path, const std::string& file) {
  const std::filesystem::path path(file);
  const std::filesystem::path folder = std::filesystem::path(main_path).parent_path().lexically_normal();
  if (path.is_relative() || folder.is_relative()) return file;
  const std::filesystem::path relative = path.lexically_normal().lexically_relative(folder);
  if (relative.empty() || relative == "." || *relative.begin() == "..") return file;
  return relative.string();
}

std::vector<std::string> read_link_list(const std::string& main_path) {
  LineReader reader;
  if (!reader.open(main_path, EncodingCheck::AsRead)) return {};
  return links_of(main_path, reader);
}

std::string linked_file_path(const std::string& main_path, const std::string& name) {
  const std::filesystem::path p(name);
  if (p.is_absolute()) return name;
  return (std::filesystem::path(main_path).parent_path() / p).string();
}

LinkCheck check_link(const std::string& main_path, const std::string& name,
                     const std::vector<std::string>& links) {
  if (name.empty() || name.find_first_of("\r\n") != std::string::npos ||
      unreadable_line("<add_file=" + name + ">"))
    return LinkCheck::BadName;
  const std::string path = linked_file_path(main_path, name);
  std::error_code ec;
  if (std::filesystem::equivalent(main_path, path, ec)) return LinkCheck::MainFile;
  if (!file_exists(path)) return LinkCheck::Missing;
  const std::string compared = comparable_name(path);
  for (const std::string& link : links)
    if (same_comparable_names(comparable_name(linked_file_path(main_path, link)), compared))
      return LinkCheck::Linked;
  return LinkCheck::Ok;
}

std::string link_refusal_text(LinkCheck check, const std::string& name) {
  switch (check) {
  case LinkCheck::MainFile:
    return "Datei kann nicht mit sich selbst verbunden werden!";
  case LinkCheck::Missing:
    return "Datei nicht gefunden: " + name;
  case LinkCheck::BadName:
    return "Ungültiger Dateiname: " + name;
  case LinkCheck::Linked:
    return "Die Datei ist schon verbunden:\n" + name;
  default:
    return {};
  }
}

// Removes the first entry with exactly this spelling; false means that nothing was changed.
bool remove_link(std::vector<std::string>& links, const std::string& name) {
  const auto it = std::find(links.begin(), links.end(), name);
  if (it == links.end()) return false;
  links.erase(it);
  return true;
}

namespace {

// The change under the lock, which is free again when it returns.
WriteOutcome rewrite_link_list(const std::string& main_path,
                               const std::function<WriteOutcome(std::vector<std::string>& links)>& change) {
  LockedRecordFile file;
  WriteOutcome outcome = file.lock(main_path);
  if (outcome) outcome = file.load();
  std::vector<std::string> links;
  if (outcome) {
    LineReader reader;
    reader.open_bytes(file.lines().bytes(), EncodingCheck::AsRead);
    links = links_of(main_path, reader);
    outcome = change(links);
  }
  if (outcome) {
    const RecordFileLines& lines = file.lines();
    RecordFileRewrite content(lines);
    for (const std::string& name : links) content.add("<add_file=" + name + ">");
    size_t kept_from = 1;
    for (size_t i = 1; i <= lines.count(); ++i) {
      const std::string text = lines.text(i);
      if (text.find("<add_file=") == std::string::npos && !add_file_value(text)) continue;
      content.keep(kept_from, i - 1);
      kept_from = i + 1;
    }
    content.keep(kept_from, lines.count());
    outcome = file.rewrite(content);
  }
  return outcome;
}

} // namespace

bool change_link_list(Prompts& prompts, const std::string& main_path,
                      const std::function<WriteOutcome(std::vector<std::string>& links)>& change) {
  // Told once the lock is free, so that no other writer waits for the message to be read.
  const WriteOutcome outcome = rewrite_link_list(main_path, change);
  if (!outcome) prompts.message(write_failure_text(main_path, outcome), Icon::Critical);
  return static_cast<bool>(outcome);
}

bool write_link_list(Prompts& prompts, const std::string& main_path, const std::vector<std::string>& links,
                     const std::vector<std::string>* read_before) {
  return change_link_list(prompts, main_path, [&](std::vector<std::string>& current) {
    // Other lines are taken as they are now; only the links must be those the caller changed.
    if (read_before && current != *read_before) {
      WriteOutcome changed{false, "die Datei wurde inzwischen geändert"};
      changed.changed = true;
      return changed;
    }
    current = links;
    return WriteOutcome{};
  });
}

} // namespace dv
