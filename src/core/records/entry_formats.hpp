#pragma once
// The text formats of the birthday and appointment quick entry ("geb_text.dat", "term_text.dat"):
// blocks of four lines, "*", the label, the text before the name and the text after it.
#include <optional>
#include <string>
#include <vector>

#include "core/base/prompts.hpp"
#include "core/engine/state.hpp"

namespace dv {

inline constexpr size_t kMaxEntryFormats = 25;
inline const std::string kBirthdayFormatFile = "geb_text.dat";
inline const std::string kAppointmentFormatFile = "term_text.dat";

// The formats of a block file, at most 25, each line trimmed of blanks. Reading stops at a line that
// is not "*"; a block cut short by the end of the file is dropped, the blocks before it stay.
// Nothing when the file cannot be read.
std::optional<std::vector<EntryFormat>> read_entry_formats(const std::string& path);

// The start-up loaders: the formats of the file in `folder`; a missing file shows its message and
// gives nothing (its menu entries are then switched off).
std::optional<std::vector<EntryFormat>> load_birthday_formats(const std::string& folder, Prompts& prompts);
std::optional<std::vector<EntryFormat>> load_appointment_formats(const std::string& folder, Prompts& prompts);

} // namespace dv
