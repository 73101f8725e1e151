#pragma once
// Loading the settings at start, and the values the windows read and write on their own.
#include <cstdint>
#include <string>

#include "core/base/clock.hpp"
#include "core/engine/state.hpp"
#include "core/settings/registry.hpp"
#include "core/settings/settings.hpp"

namespace dv {

// The place used until the user chooses one.
inline const std::string kDefaultTownName = "Landshut";
// Stands for the system's text editor; the editor starter opens the file with it.
inline const std::string kDefaultEditor = "xdg-open";

struct ReadRegistryResult {
  bool end_program = false; // started with "once" and already ran today: end without writing anything
  DateTime next_refresh;    // now plus `Intervall` minutes
  std::string editor_path;  // the editor this run starts
};

// Loads every setting from `DataFilename` to `MissedEvents` into `engine.settings` with its default,
// sets `engine.last_start_date` and entry 1 of `engine.data_files`, performs the start-once test
// and stores today as `Date`. `program_folder` holds the default data files. A fault in one step
// is reported through `engine.prompts` and reading goes on with the next step.
ReadRegistryResult read_registry(Registry& registry, Engine& engine, const Clock& clock,
                                 const std::string& command_line, const std::string& program_folder);

// The place settings (`longitude-degree` .. `location`) the registry holds; absent ones stay as they
// are. read_registry then puts the default place in when `location` is empty.
void read_place_values(Registry& registry, Settings& settings);

// Record list: "column0" to "column6".
void read_column_widths(Registry& registry, Settings& settings);
void write_column_widths(Registry& registry, const Settings& settings);

// What the record editor, the quick entries and the import remember: `DaysBefore`, `BirthdayColor`,
// `SelectedText`, `TermColor`, `SelectedTermText`, `PrefGroup`. The colours default to `RecordColor`.
void read_entry_memory(Registry& registry, Settings& settings);
// Record editor: `DaysBefore`, `PrefGroup`.
void write_editor_memory(Registry& registry, const Settings& settings);
// Birthday quick entry and import: `DaysBefore`, `BirthdayColor`, `SelectedText`.
void write_birthday_memory(Registry& registry, const Settings& settings);
// Appointment quick entry: `DaysBefore`, `TermColor`, `SelectedTermText`.
void write_appointment_memory(Registry& registry, const Settings& settings);
// A list position as `SelectedText` keeps it: a leading blank before non-negative numbers (" 2", "-1").
std::string selection_text(int index);

// Month list printing: `PrintYSize`, `PrintLeftborder`, `PrintTopborder`, `PrintFontSize`, `PrintFontName`.
void read_print_settings(Registry& registry, Settings& settings);
void write_print_settings(Registry& registry, const Settings& settings);

// Main window position and size in twips, as the window has them.
struct WindowPlacement {
  int32_t state = 0; // 0 normal, 1 minimised, 2 maximised
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};
// Writes `WindowState`, `Left`, `Top`, `Width`, `Height`, twips rounded to whole numbers.
void save_window_placement(Registry& registry, const WindowPlacement& placement);

// `Version`: the number of the program version that ran last.
void write_version(Registry& registry, int32_t version);

} // namespace dv
