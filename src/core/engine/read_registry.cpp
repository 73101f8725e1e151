/*
 * Fills the engine's settings from the registry in a series of small steps, each guarded so that a
 * fault in one leaves the others to run. Their order matters: the previous start date is read
 * before today's replaces it, and values that serve as defaults or are resolved later come before
 * the steps that use them. Midway, a start with the switch `once` on a day already stored returns
 * early, with the later settings unread.
 */
#include "core/engine/read_registry.hpp"

#include <exception>

#include "core/base/path.hpp"
#include "core/base/steps.hpp"
#include "core/settings/reminder_stages.hpp"
#include "core/settings/window_values.hpp"

namespace dv {

ReadRegistryResult read_registry(Registry& registry, Engine& engine, const Clock& clock,
                                 const Switches& switches, const std::string& program_folder) {
  Settings& s = engine.settings;
  ReadRegistryResult result;
  // Each step stands alone: a fault is reported and the next step still runs.
  const auto step = [&](auto&& body) {
    run_step(body, [&] {
      engine.prompts.message("Fehler read_registry bitte Autor benachrichtigen", Icon::Critical);
    });
  };

  step([&] { registry.registry_create_key(kProgramKey, kProgramKeyClass); });
  step([&] {
    // A fault skips the rest of its own step: if this read throws, the editor and text file names
    // keep the values they had.
    s.DataFilename =
        read_text_or(registry, "DataFilename", resolve_in_folder(program_folder, "beispiel.dvx"));
    s.EditorFilename = read_text_or(registry, "EditorFilename", kDefaultEditor);
    s.TextFilename = read_text_or(registry, "TextFilename", resolve_in_folder(program_folder, "texte.dat"));
  });
  step([&] {
    s.RecordColor = read_int32_or(registry, "RecordColor", 0);
    s.BackgroundColor = read_int32_or(registry, "BackgroundColor", 16777215);
  });
  step([&] {
    // The two flags lean opposite ways: only "true" turns SupressSpace on, while only "false"
    // turns Groups off.
    s.SupressSpace = read_text_value(registry, "SupressSpace") == "true";
    s.Groups = read_text_value(registry, "Groups") != "false";
  });
  step([&] {
    s.Feb29InCommonYears =
        read_flag(registry, "Feb29InCommonYears") ? Feb29Day::February28 : Feb29Day::March1;
  });
  // Kept as text because the start-once test compares it with today's date in the same dd.mm.yyyy
  // form.
  step([&] { engine.last_start_date = read_text_or(registry, "Date", "01.01.1980"); });
  step([&] { read_place_values(registry, s); });
  // Kept apart from the reads so that a faulty coordinate never leaves the program without a place.
  step([&] {
    if (s.location.empty()) set_default_location(s);
  });
  step([&] {
    read_if_present(registry, "FontName", s.FontName);
    if (const auto size = read_number_value(registry, "FontSize")) s.FontSize = *size;
    s.FontBold = read_text_value(registry, "FontBold") == "true";
    s.FontItalic = read_text_value(registry, "FontItalic") == "true";
  });
  step([&] {
    s.WindowState = read_int32_or(registry, "WindowState", 0);
    if (s.WindowState == 2) s.was_maximised = true;
  });
  step([&] {
    // Left and Top have no default; the flags tell a stored 0 from no stored position.
    if (const auto left = read_int32_value(registry, "Left")) s.Left = *left, s.has_left = true;
    if (const auto top = read_int32_value(registry, "Top")) s.Top = *top, s.has_top = true;
    s.Height = read_int32_or(registry, "Height", 6180);
    s.Width = read_int32_or(registry, "Width", 8430);
  });
  step([&] {
    s.Intervall = read_int32_or(registry, "Intervall", 60);
    // The time value counts in days, so minutes are divided by 1440: 60 minutes add about 0.0417.
    // The floating-point divisor matters, as integer division would give 0 for any interval under
    // a day.
    result.next_refresh = DateTime{clock.now().value + s.Intervall / 1440.0};
  });
  step([&] { s.Standby = read_flag(registry, "Standby"); });
  if (engine.last_start_date == format_ddmmyyyy(clock.today()) && switches.once) {
    result.end_program = true;
    return result;
  }
  step([&] {
    s.SoundFile = read_text_or(registry, "SoundFile", "standard.wav");
    s.PlaySound = read_flag(registry, "PlaySound");
    s.MissedEvents = read_flag(registry, "MissedEvents");
  });
  step([&] {
    s.Notifications = read_int32_or(registry, "Notifications", 1) != 0;
    const int32_t when = read_int32_or(registry, "NotifyWhen", 1);
    // A number outside 0 to 2 falls back to 1, so 3 and -1 both become 1.
    s.NotifyWhen = when >= 0 && when <= 2 ? when : 1;
    // A text that is no stage list counts as none: every group follows NotifyWhen.
    const auto stages = parse_reminder_stages(read_text_or(registry, "ReminderStages", ""));
    s.ReminderStages = stages ? reminder_stages_text(*stages) : std::string();
    s.CalendarRepeats = read_int32_or(registry, "CalendarRepeats", 1) != 0;
  });
  step([&] {
    s.CalendarUrl = read_text_or(registry, "CalendarUrl", "");
    s.CalendarUser = read_text_or(registry, "CalendarUser", "");
    s.CalendarPublish = read_flag(registry, "CalendarPublish");
  });
  step([&] {
    s.ContactsSync = read_flag(registry, "ContactsSync");
    s.ContactsSource = read_text_or(registry, "ContactsSource", "");
    s.ContactsUser = read_text_or(registry, "ContactsUser", "");
    s.ContactsFile = read_text_or(registry, "ContactsFile", "adressbuch.dvx");
    s.ContactsLead = read_text_or(registry, "ContactsLead", "14");
    // Defaults to the record colour, so this step has to follow the one that reads RecordColor.
    s.ContactsColor = read_int32_or(registry, "ContactsColor", s.RecordColor);
  });
  step([&] {
    // The main file sits at index 1, so the list needs two entries; a longer list keeps its
    // further ones.
    if (engine.data_files.size() < 2) engine.data_files.resize(2);
    engine.program_folder = program_folder;
    engine.data_files[1] = resolve_in_folder(program_folder, s.DataFilename);
    result.editor_path = s.EditorFilename;
  });
  // Makes the start-once test succeed later today; `last_start_date` still holds the earlier day
  // for this run.
  step([&] { write_text_value(registry, "Date", format_ddmmyyyy(clock.today())); });
  return result;
}

} // namespace dv
