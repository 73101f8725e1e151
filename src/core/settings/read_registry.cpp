/*
 * Moves the settings between the registry and the Settings struct. read_registry runs at the start
 * in separate steps, so that one bad value costs only the rest of its own step, and it also sets
 * up the engine's file paths and the time of the next refresh. The smaller functions below it load
 * and save what single windows remember, under the same value names in both directions. Their
 * colours fall back to the record colour, so read_registry has to run before read_entry_memory.
 */
#include "core/settings/read_registry.hpp"

#include <exception>

#include "core/base/number.hpp"
#include "core/base/path.hpp"

namespace dv {

namespace {

std::string text_or(Registry& registry, const std::string& name, const std::string& fallback) {
  return read_text_value(registry, name).value_or(fallback);
}

// The fallback covers only an absent value; a number out of range is still thrown as
// NumberRangeError, to be caught by a step of read_registry or by int32_or_default.
int32_t int32_or(Registry& registry, const std::string& name, int32_t fallback) {
  return read_int32_value(registry, name).value_or(fallback);
}

// For the windows' own values a number too large to hold counts as absent.
int32_t int32_or_default(Registry& registry, const std::string& name, int32_t fallback) {
  try {
    return int32_or(registry, name, fallback);
  } catch (const NumberRangeError&) {
    return fallback;
  }
}

// The 1/0 flags: on only for the number 1.
bool is_one(Registry& registry, const std::string& name) { return read_number_value(registry, name) == 1.0; }

// Leaves the target as it was when the value is absent, so what the settings held before serves as
// the default.
void set_if_present(Registry& registry, const std::string& name, int32_t& target) {
  if (const auto v = read_int32_value(registry, name)) target = *v;
}

void set_if_present(Registry& registry, const std::string& name, std::string& target) {
  if (auto v = read_text_value(registry, name)) target = std::move(*v);
}

// Sets name, coordinates and time zone together, overwriting any coordinates already read, so that
// the parts of two places are not mixed.
void set_default_location(Settings& s) {
  s.location = kDefaultTownName;
  s.longitude_degree = 12;
  s.longitude_minute = 9;
  s.longitude_second = 0;
  s.longitude_direction = "O";
  s.latitude_degree = 48;
  s.latitude_minute = 33;
  s.latitude_second = 0;
  s.latitude_direction = "N";
  s.diff_to_gmt = "1";
}

} // namespace

// The name is read last on purpose of the caller's check: if a number before it throws, an empty
// location stays empty and read_registry then puts in the whole default place.
void read_place_values(Registry& registry, Settings& s) {
  set_if_present(registry, "longitude-degree", s.longitude_degree);
  set_if_present(registry, "longitude-minute", s.longitude_minute);
  set_if_present(registry, "longitude-second", s.longitude_second);
  set_if_present(registry, "longitude-direction", s.longitude_direction);
  set_if_present(registry, "latitude-degree", s.latitude_degree);
  set_if_present(registry, "latitude-minute", s.latitude_minute);
  set_if_present(registry, "latitude-second", s.latitude_second);
  set_if_present(registry, "latitude-direction", s.latitude_direction);
  set_if_present(registry, "Diff to GMT", s.diff_to_gmt);
  set_if_present(registry, "NN", s.NN);
  set_if_present(registry, "location", s.location);
}

// The order matters: the place is read before its default is considered, the last start date
// before today's is written, and DataFilename before the path is built from it. Values of a step
// that come after a fault keep what they had.
ReadRegistryResult read_registry(Registry& registry, Engine& engine, const Clock& clock,
                                 const std::string& command_line, const std::string& program_folder) {
  Settings& s = engine.settings;
  ReadRegistryResult result;
  // Each step stands alone: a fault is reported and the next step still runs.
  const auto step = [&](auto&& body) {
    try {
      body();
    } catch (const std::exception&) {
      engine.prompts.message("Fehler read_registry bitte Autor benachrichtigen", Icon::Critical);
    }
  };

  step([&] { registry.registry_create_key(kProgramKey, kProgramKeyClass); });
  step([&] {
    s.DataFilename = text_or(registry, "DataFilename", resolve_in_folder(program_folder, "beispiel.dvx"));
    s.EditorFilename = text_or(registry, "EditorFilename", kDefaultEditor);
    s.TextFilename = text_or(registry, "TextFilename", resolve_in_folder(program_folder, "texte.dat"));
  });
  step([&] {
    s.RecordColor = int32_or(registry, "RecordColor", 0);
    s.BackgroundColor = int32_or(registry, "BackgroundColor", 16777215);
  });
  step([&] {
    // The two defaults differ: an absent SupressSpace is off, an absent Groups is on, since only
    // the exact text "false" turns it off.
    s.SupressSpace = read_text_value(registry, "SupressSpace") == "true";
    s.Groups = read_text_value(registry, "Groups") != "false";
  });
  step([&] {
    s.Feb29InCommonYears = is_one(registry, "Feb29InCommonYears") ? Feb29Day::February28 : Feb29Day::March1;
  });
  step([&] { engine.last_start_date = text_or(registry, "Date", "01.01.1980"); });
  step([&] { read_place_values(registry, s); });
  // Kept apart from the reads so that a faulty coordinate never leaves the program without a place.
  step([&] {
    if (s.location.empty()) set_default_location(s);
  });
  step([&] {
    set_if_present(registry, "FontName", s.FontName);
    if (const auto size = read_number_value(registry, "FontSize")) s.FontSize = *size;
    s.FontBold = read_text_value(registry, "FontBold") == "true";
    s.FontItalic = read_text_value(registry, "FontItalic") == "true";
  });
  step([&] {
    s.WindowState = int32_or(registry, "WindowState", 0);
    // Only ever set here, not cleared, when another state is read.
    if (s.WindowState == 2) s.was_maximised = true;
  });
  step([&] {
    // The flags record that a position was stored, because 0 is a valid coordinate and could not
    // tell a missing one.
    if (const auto left = read_int32_value(registry, "Left")) s.Left = *left, s.has_left = true;
    if (const auto top = read_int32_value(registry, "Top")) s.Top = *top, s.has_top = true;
    s.Height = int32_or(registry, "Height", 6180);
    s.Width = int32_or(registry, "Width", 8430);
  });
  step([&] {
    s.Intervall = int32_or(registry, "Intervall", 60);
    // The clock value counts in days and a day has 1440 minutes: an interval of 60 adds 1/24 of a
    // day.
    result.next_refresh = DateTime{clock.now().value + s.Intervall / 1440.0};
  });
  step([&] { s.Standby = is_one(registry, "Standby"); });
  // A second "once" start on the same day ends here. The steps below do not run, so the data file
  // paths are not set, and the date needs no writing because it is already today's.
  if (engine.last_start_date == format_ddmmyyyy(clock.today()) &&
      command_line.find("once") != std::string::npos) {
    result.end_program = true;
    return result;
  }
  step([&] {
    s.SoundFile = text_or(registry, "SoundFile", "standard.wav");
    s.PlaySound = is_one(registry, "PlaySound");
    s.MissedEvents = is_one(registry, "MissedEvents");
  });
  step([&] {
    // Unlike the is_one flags this one is on when absent, and any number other than 0 keeps it on.
    s.Notifications = int32_or(registry, "Notifications", 1) != 0;
    const int32_t when = int32_or(registry, "NotifyWhen", 1);
    // Only 0, 1 and 2 are accepted; a stored 7, for example, becomes 1.
    s.NotifyWhen = when >= 0 && when <= 2 ? when : 1;
  });
  step([&] {
    s.CalendarUrl = text_or(registry, "CalendarUrl", "");
    s.CalendarUser = text_or(registry, "CalendarUser", "");
    s.CalendarPublish = is_one(registry, "CalendarPublish");
  });
  step([&] {
    // Index 1 is written below, so there must be at least two entries; longer lists keep their
    // size.
    if (engine.data_files.size() < 2) engine.data_files.resize(2);
    engine.program_folder = program_folder;
    engine.data_files[1] = resolve_in_folder(program_folder, s.DataFilename);
    result.editor_path = s.EditorFilename;
  });
  // Written last, after the comparison above has used the date of the previous start.
  step([&] { write_text_value(registry, "Date", format_ddmmyyyy(clock.today())); });
  return result;
}

// Widths are stored as "column0", "column1" and so on. One that is missing or too large takes the
// width of a fresh Settings without touching the others.
void read_column_widths(Registry& registry, Settings& settings) {
  const Settings defaults;
  for (size_t i = 0; i < settings.column.size(); ++i)
    settings.column[i] = int32_or_default(registry, "column" + std::to_string(i), defaults.column[i]);
}

void write_column_widths(Registry& registry, const Settings& settings) {
  for (size_t i = 0; i < settings.column.size(); ++i)
    write_number_value(registry, "column" + std::to_string(i), settings.column[i]);
}

// Both colours start from settings.RecordColor as it is at the time of the call.
void read_entry_memory(Registry& registry, Settings& settings) {
  settings.DaysBefore = text_or(registry, "DaysBefore", "21");
  settings.BirthdayColor = int32_or_default(registry, "BirthdayColor", settings.RecordColor);
  settings.SelectedText = text_or(registry, "SelectedText", "");
  settings.TermColor = int32_or_default(registry, "TermColor", settings.RecordColor);
  settings.SelectedTermText = text_or(registry, "SelectedTermText", "");
  settings.PrefGroup = int32_or_default(registry, "PrefGroup", 0);
}

// DaysBefore is one value shared with the birthday and appointment functions below, so whichever
// saves last sets what all of them read next.
void write_editor_memory(Registry& registry, const Settings& settings) {
  write_text_value(registry, "DaysBefore", settings.DaysBefore);
  write_number_value(registry, "PrefGroup", settings.PrefGroup);
}

void write_birthday_memory(Registry& registry, const Settings& settings) {
  write_text_value(registry, "DaysBefore", settings.DaysBefore);
  write_number_value(registry, "BirthdayColor", settings.BirthdayColor);
  write_text_value(registry, "SelectedText", settings.SelectedText);
}

void write_appointment_memory(Registry& registry, const Settings& settings) {
  write_text_value(registry, "DaysBefore", settings.DaysBefore);
  write_number_value(registry, "TermColor", settings.TermColor);
  write_text_value(registry, "SelectedTermText", settings.SelectedTermText);
}

// Puts a blank in the place of the sign: 3 gives " 3", -1 gives "-1".
std::string selection_text(int index) { return (index >= 0 ? " " : "") + std::to_string(index); }

// The numbers go through int32_or_default, so a value too large to hold gives its default here
// instead of an exception to the caller.
void read_print_settings(Registry& registry, Settings& settings) {
  settings.PrintYSize = int32_or_default(registry, "PrintYSize", 150);
  settings.PrintLeftborder = int32_or_default(registry, "PrintLeftborder", 30);
  settings.PrintTopborder = int32_or_default(registry, "PrintTopborder", 30);
  settings.PrintFontSize = int32_or_default(registry, "PrintFontSize", 10);
  settings.PrintFontName = text_or(registry, "PrintFontName", "Arial");
}

void write_print_settings(Registry& registry, const Settings& settings) {
  write_number_value(registry, "PrintYSize", settings.PrintYSize);
  write_number_value(registry, "PrintLeftborder", settings.PrintLeftborder);
  write_number_value(registry, "PrintTopborder", settings.PrintTopborder);
  write_number_value(registry, "PrintFontSize", settings.PrintFontSize);
  write_text_value(registry, "PrintFontName", settings.PrintFontName);
}

// Uses the names read_registry reads at the next start; once Left and Top are stored, has_left and
// has_top are set there.
void save_window_placement(Registry& registry, const WindowPlacement& placement) {
  write_number_value(registry, "WindowState", placement.state);
  write_number_value(registry, "Left", placement.left);
  write_number_value(registry, "Top", placement.top);
  write_number_value(registry, "Width", placement.width);
  write_number_value(registry, "Height", placement.height);
}

void write_version(Registry& registry, int32_t version) { write_number_value(registry, "Version", version); }

} // namespace dv
