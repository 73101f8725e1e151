#pragma once
// The settings the windows read and write on their own, and the place settings.
#include <cstdint>
#include <string>

#include "core/base/clock.hpp"
#include "core/settings/registry.hpp"
#include "core/settings/settings.hpp"

namespace dv {

// The place used until the user chooses one.
inline const std::string kDefaultTownName = "Landshut";
// Stands for the system's text editor; the editor starter opens the file with it.
inline const std::string kDefaultEditor = "xdg-open";

// The default place, Landshut.
void set_default_location(Settings& settings);

// The place settings (`longitude-degree` .. `location`) the registry holds; absent ones stay as they
// are.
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
