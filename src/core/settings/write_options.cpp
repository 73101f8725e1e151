#include "core/settings/write_options.hpp"

namespace dv {

namespace {
const char* true_false(bool on) { return on ? "true" : "false"; }
} // namespace

AutostartCommand autostart_command(const std::string& program_folder, bool start_once) {
  std::string folder = program_folder;
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return {folder + "/dorvalen", start_once ? "/once /no_logo" : "/no_logo"};
}

AutostartChoice read_autostart(AutostartEntry& entry) {
  const auto command = entry.read_command();
  if (!command) return {entry.notify_timer_enabled(), false, false, entry.notify_timer_enabled()};
  return {true, command->find("/once") != std::string::npos, command->find("dorlight") != std::string::npos};
}

void write_options(Registry& registry, AutostartEntry& entry, const Settings& s,
                   const AutostartChoice& choice, const std::string& program_folder) {
  const bool program = choice.autostart && !choice.notification_only;
  if (program)
    entry.write_command(autostart_command(program_folder, choice.start_once));
  else
    entry.remove_entry();
  entry.set_notify_timer(choice.autostart && choice.notification_only);

  write_text_value(registry, "DataFilename", s.DataFilename);
  write_text_value(registry, "EditorFilename", s.EditorFilename);
  write_number_value(registry, "RecordColor", s.RecordColor);
  write_number_value(registry, "BackgroundColor", s.BackgroundColor);
  write_text_value(registry, "TextFilename", s.TextFilename);
  write_text_value(registry, "SupressSpace", true_false(s.SupressSpace));
  write_text_value(registry, "Groups", true_false(s.Groups));
  write_text_value(registry, "location", s.location);
  write_number_value(registry, "latitude-degree", s.latitude_degree);
  write_number_value(registry, "latitude-minute", s.latitude_minute);
  write_number_value(registry, "latitude-second", s.latitude_second);
  write_text_value(registry, "latitude-direction", s.latitude_direction);
  write_number_value(registry, "longitude-degree", s.longitude_degree);
  write_number_value(registry, "longitude-minute", s.longitude_minute);
  write_number_value(registry, "longitude-second", s.longitude_second);
  write_text_value(registry, "longitude-direction", s.longitude_direction);
  write_text_value(registry, "Diff to GMT", s.diff_to_gmt);
  write_text_value(registry, "NN", s.NN);
  write_text_value(registry, "FontName", s.FontName);
  write_number_value(registry, "FontSize", s.FontSize);
  write_text_value(registry, "FontItalic", true_false(s.FontItalic));
  write_text_value(registry, "FontBold", true_false(s.FontBold));
  write_number_value(registry, "PlaySound", s.PlaySound ? 1 : 0);
  write_text_value(registry, "SoundFile", s.SoundFile);
  write_number_value(registry, "MissedEvents", s.MissedEvents ? 1 : 0);
  write_number_value(registry, "Intervall", s.Intervall);
  write_number_value(registry, "Standby", s.Standby ? 1 : 0);
  write_number_value(registry, "Notifications", s.Notifications ? 1 : 0);
  write_number_value(registry, "NotifyWhen", s.NotifyWhen);
  write_number_value(registry, "Feb29InCommonYears", static_cast<int32_t>(s.Feb29InCommonYears));
  write_text_value(registry, "CalendarUrl", s.CalendarUrl);
  write_text_value(registry, "CalendarUser", s.CalendarUser);
  write_number_value(registry, "CalendarPublish", s.CalendarPublish ? 1 : 0);
  write_number_value(registry, "ContactsSync", s.ContactsSync ? 1 : 0);
  write_text_value(registry, "ContactsSource", s.ContactsSource);
  write_text_value(registry, "ContactsUser", s.ContactsUser);
  write_text_value(registry, "ContactsFile", s.ContactsFile);
  write_text_value(registry, "ContactsLead", s.ContactsLead);
  write_number_value(registry, "ContactsColor", s.ContactsColor);
}

} // namespace dv
