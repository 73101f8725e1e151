/*
 * Reads the text formats of the quick entry from block files and loads the two lists used at
 * start-up. Both loaders go through one helper that differs only in file name and message. Callers
 * can tell a missing file, which gives nothing, from one without usable blocks, which gives an
 * empty list.
 */
#include "core/records/entry_formats.hpp"

#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/engine/reader.hpp"

namespace dv {

std::optional<std::vector<EntryFormat>> read_entry_formats(const std::string& path) {
  const auto file = read_text_file(path);
  if (!file) return std::nullopt;
  const std::vector<std::string>& lines = file->lines;
  std::vector<EntryFormat> formats;
  for (size_t at = 0; at + 3 < lines.size() && formats.size() < kMaxEntryFormats; at += 4) {
    if (trim_blanks(lines[at]) != "*") break;
    formats.push_back({std::string(trim_blanks(lines[at + 1])), std::string(trim_blanks(lines[at + 2])),
                       std::string(trim_blanks(lines[at + 3]))});
  }
  return formats;
}

namespace {

std::optional<std::vector<EntryFormat>> load_formats(const std::string& folder, const std::string& name,
                                                     const std::string& switched_off, Prompts& prompts) {
  const std::string path = resolve_in_folder(folder, name);
  // Tested apart from reading, since read_entry_formats gives nothing for any unreadable file and
  // the message is meant for a missing one.
  if (!file_exists(path)) {
    prompts.message(name + " nicht gefunden!\r\n" + switched_off, Icon::Critical);
    return std::nullopt;
  }
  // A file that exists but cannot be read lists no formats, as a damaged one does.
  return read_entry_formats(path).value_or(std::vector<EntryFormat>{});
}

} // namespace

std::optional<std::vector<EntryFormat>> load_birthday_formats(const std::string& folder, Prompts& prompts) {
  return load_formats(folder, kBirthdayFormatFile, "Geburtstage eingeben und importieren deaktiviert!",
                      prompts);
}

std::optional<std::vector<EntryFormat>> load_appointment_formats(const std::string& folder,
                                                                 Prompts& prompts) {
  return load_formats(folder, kAppointmentFormatFile, "Termine eingeben deaktiviert!", prompts);
}

} // namespace dv
