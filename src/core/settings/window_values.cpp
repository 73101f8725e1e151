/*
 * Moves groups of settings between the registry and the Settings structure, one read and one write
 * function for each group that a window looks after. The readers differ in what an absent value
 * does: the place values leave the field as it was, while column widths, entry memory and print
 * settings replace it with a default. The number reads of those latter groups go through one
 * helper that treats a number out of range as absent. Value names are spelled out in both
 * directions, so a renamed value must change in its reader and its writer together. Several
 * windows share the value DaysBefore, and the default colours come from a field that must be
 * filled beforehand.
 */
#include "core/settings/window_values.hpp"

#include "core/base/number.hpp"

namespace dv {

namespace {

// For the windows' own values a number too large to hold counts as absent.
int32_t int32_or_default(Registry& registry, const std::string& name, int32_t fallback) {
  // The catch covers NumberRangeError and nothing else, so a different failure while reading still
  // reaches the caller. Without it, a single oversized number in the settings would stop the whole
  // group from loading.
  try {
    return read_int32_or(registry, name, fallback);
  } catch (const NumberRangeError&) {
    return fallback;
  }
}

} // namespace

// Fills the place as a unit, so that the name, the coordinates and the time zone belong together.
// It overwrites all of these fields, so it has to run before read_place_values, not after it, if
// stored values are to win. `NN` is left alone.
void set_default_location(Settings& s) {
  s.location = kDefaultTownName;
  // Degrees, minutes and seconds are separate fields: 12 degrees 9 minutes is 12 + 9/60 = 12.15
  // degrees, and the latitude below, 48 degrees 33 minutes, is 48.55.
  s.longitude_degree = 12;
  s.longitude_minute = 9;
  s.longitude_second = 0;
  // "O" is the German letter for east (Ost), the form the command line takes as well; the sign of
  // the longitude lies in this letter, not in the degrees.
  s.longitude_direction = "O";
  s.latitude_degree = 48;
  s.latitude_minute = 33;
  s.latitude_second = 0;
  s.latitude_direction = "N";
  // The time zone is kept as text, not as a number, and option_values writes it back as text.
  s.diff_to_gmt = "1";
}

// Each value is read by itself, so a registry that holds just "location" gives that name together
// with the coordinates already in `s`. write_options avoids such mixtures by storing all place
// values as soon as one differs. No exception is caught here, unlike in the reads through
// int32_or_default.
void read_place_values(Registry& registry, Settings& s) {
  read_if_present(registry, "longitude-degree", s.longitude_degree);
  read_if_present(registry, "longitude-minute", s.longitude_minute);
  read_if_present(registry, "longitude-second", s.longitude_second);
  read_if_present(registry, "longitude-direction", s.longitude_direction);
  read_if_present(registry, "latitude-degree", s.latitude_degree);
  read_if_present(registry, "latitude-minute", s.latitude_minute);
  read_if_present(registry, "latitude-second", s.latitude_second);
  read_if_present(registry, "latitude-direction", s.latitude_direction);
  // The names here, with their blanks, hyphens and capitals, are the ones option_values writes; a
  // different spelling on one side would separate the stored value from its reader.
  read_if_present(registry, "Diff to GMT", s.diff_to_gmt);
  // `NN` is read along with the place but is not marked as part of it in option_values, so a
  // change of the place alone does not rewrite it.
  read_if_present(registry, "NN", s.NN);
  read_if_present(registry, "location", s.location);
}

// Columns are told apart by their position alone. If the order of the columns changed, widths
// already stored would apply to other columns.
void read_column_widths(Registry& registry, Settings& settings) {
  // The fallback widths come from a freshly built Settings and not from the one passed in, so a
  // column without a stored width goes back to its built-in width even if `settings` held another
  // one before.
  const Settings defaults;
  for (size_t i = 0; i < settings.column.size(); ++i)
    settings.column[i] = int32_or_default(registry, "column" + std::to_string(i), defaults.column[i]);
}

// Writes every column, changed or not, under the names read_column_widths builds from the same
// index. After the first save the stored widths therefore take the place of the built-in ones.
void write_column_widths(Registry& registry, const Settings& settings) {
  for (size_t i = 0; i < settings.column.size(); ++i)
    write_number_value(registry, "column" + std::to_string(i), settings.column[i]);
}

// `settings.RecordColor` must be loaded before this call, because both quick-entry colours fall
// back to it. With RecordColor at 255 and no BirthdayColor stored, BirthdayColor becomes 255; a
// stored number that is too large gives the same result.
void read_entry_memory(Registry& registry, Settings& settings) {
  // The lead time is text throughout, so what the user typed is kept as it was written and no
  // number check happens here.
  settings.DaysBefore = read_text_or(registry, "DaysBefore", "21");
  settings.BirthdayColor = int32_or_default(registry, "BirthdayColor", settings.RecordColor);
  settings.SelectedText = read_text_or(registry, "SelectedText", "");
  settings.TermColor = int32_or_default(registry, "TermColor", settings.RecordColor);
  settings.SelectedTermText = read_text_or(registry, "SelectedTermText", "");
  // The fallback is 0 for an absent group and for one out of range; the value `settings` held
  // before is not kept.
  settings.PrefGroup = int32_or_default(registry, "PrefGroup", 0);
}

// DaysBefore is one value for the record editor, the birthday entry and the appointment entry.
// Whichever of them saves last sets it for the others: after one stores "7", read_entry_memory
// gives "7" to all.
void write_editor_memory(Registry& registry, const Settings& settings) {
  write_text_value(registry, "DaysBefore", settings.DaysBefore);
  write_number_value(registry, "PrefGroup", settings.PrefGroup);
}

// Leaves TermColor and SelectedTermText untouched, so saving a birthday does not disturb what the
// appointment entry remembers, apart from the shared DaysBefore.
void write_birthday_memory(Registry& registry, const Settings& settings) {
  write_text_value(registry, "DaysBefore", settings.DaysBefore);
  write_number_value(registry, "BirthdayColor", settings.BirthdayColor);
  // The text is stored as it stands. A list position has to be put into its blank-or-minus form
  // with selection_text before it is placed in the field.
  write_text_value(registry, "SelectedText", settings.SelectedText);
}

// The counterpart of write_birthday_memory with its own colour and selection, so that the two
// quick entries can remember different choices.
void write_appointment_memory(Registry& registry, const Settings& settings) {
  write_text_value(registry, "DaysBefore", settings.DaysBefore);
  write_number_value(registry, "TermColor", settings.TermColor);
  write_text_value(registry, "SelectedTermText", settings.SelectedTermText);
}

// The blank stands where a negative number has its minus sign. Zero counts as non-negative, so
// index 0 gives " 0", and -1 gives "-1" without a blank.
std::string selection_text(int index) { return (index >= 0 ? " " : "") + std::to_string(index); }

// Overwrites all five fields, whatever they held before. The fallbacks are written here as
// literals and are not taken from a default Settings as the column widths are, so a new default
// has to be entered in this function.
void read_print_settings(Registry& registry, Settings& settings) {
  settings.PrintYSize = int32_or_default(registry, "PrintYSize", 150);
  settings.PrintLeftborder = int32_or_default(registry, "PrintLeftborder", 30);
  settings.PrintTopborder = int32_or_default(registry, "PrintTopborder", 30);
  settings.PrintFontSize = int32_or_default(registry, "PrintFontSize", 10);
  settings.PrintFontName = read_text_or(registry, "PrintFontName", "Arial");
}

// Stores all five values even when they equal the fallbacks in read_print_settings. From then on
// the stored values count, and a later change of those fallbacks no longer reaches this user.
void write_print_settings(Registry& registry, const Settings& settings) {
  write_number_value(registry, "PrintYSize", settings.PrintYSize);
  write_number_value(registry, "PrintLeftborder", settings.PrintLeftborder);
  write_number_value(registry, "PrintTopborder", settings.PrintTopborder);
  write_number_value(registry, "PrintFontSize", settings.PrintFontSize);
  write_text_value(registry, "PrintFontName", settings.PrintFontName);
}

// No state is treated specially: the position and size of a minimised or maximised window are
// stored as they are passed. A caller that wants the normal position back later has to put that
// position into `placement`.
void save_window_placement(Registry& registry, const WindowPlacement& placement) {
  write_number_value(registry, "WindowState", placement.state);
  // The fractions of the twips are still present in what is passed on; bringing them to whole
  // numbers is left to write_number_value.
  write_number_value(registry, "Left", placement.left);
  write_number_value(registry, "Top", placement.top);
  write_number_value(registry, "Width", placement.width);
  write_number_value(registry, "Height", placement.height);
}

// Replaces the stored number without looking at it. Code that wants to know whether another
// version ran before must read `Version` before this call.
void write_version(Registry& registry, int32_t version) { write_number_value(registry, "Version", version); }

} // namespace dv
