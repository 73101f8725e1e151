#pragma once
// The main display: reading the record files, grouping and sorting the due entries, and composing
// the formatted text with date line, greeting, group headings and entries.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/display/formatted_text.hpp"
#include "core/display/groups.hpp"
#include "core/engine/state.hpp"

namespace dv {

struct SortedRow {
  std::string text;
  Date sort_date;
  int32_t color = 0;
  int group = 0;
  int days_to_event = -1; // as in DisplayEntry
  std::string occurrence; // as in DisplayEntry
};

// Rows grouped in the order of the group list (entries without group first), each group's rows by
// sort date; group g holds rows [first[g], end[g]), empty when they are equal.
struct SortedTable {
  std::vector<SortedRow> rows;
  std::array<size_t, kShownGroups + 1> first{};
  std::array<size_t, kShownGroups + 1> end{};
};

struct DisplayResult {
  // Nothing when the last file could not be read: the view keeps its previous content.
  std::optional<FormattedText> text;
  // The sound file to play now (as set, a relative name is the caller's to resolve); empty for none.
  std::string sound_file;
};

struct ShowDataResult {
  // "no_events" on the command line and nothing due: the program ends without showing anything.
  bool end_program = false;
  // The entries in display order, for callers that list them one by one.
  SortedTable table;
  DisplayResult display;
};

// Reads the main file (entry 1 of data_files, or the "/file=" switch) and its linked files, then
// sorts and composes the display. Errors show "Fehler in show_data ..." and the build goes on.
ShowDataResult show_data(Engine& engine);

// Groups 0..10 of the display list, each sorted by sort date, ties in reading order. With more
// than ten groups in the list the later ones are left out and the error message is shown.
SortedTable sort_by_group(Engine& engine);

// Composes the main display for reference_date from the sorted table, unless the last file read
// failed. Asks for the reminder sound when an event falls on today and PlaySound is on, and then
// clears event_today_seen.
DisplayResult display(Engine& engine, const SortedTable& table);

} // namespace dv
