#include "core/settings/write_options.hpp"

#include "core/base/number.hpp"
#include "core/base/text.hpp"
#include "core/settings/switches.hpp"

namespace dv {

namespace {

const char* true_false(bool on) { return on ? "true" : "false"; }

// The length of the UTF-8 character at the start of `text`, 0 when its bytes are no UTF-8.
size_t utf8_character_length(std::string_view text) {
  for (size_t n = 1; n <= 4 && n <= text.size(); ++n)
    if (is_valid_utf8(text.substr(0, n))) return n;
  return 0;
}

// Whether `shown` is `stored` as a window shows it: each run of bytes that are no UTF-8 as one or
// more U+FFFD. A text that went through a window unchanged keeps its bytes so.
bool shows_as(std::string_view stored, std::string_view shown) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  while (!stored.empty()) {
    if (const size_t n = utf8_character_length(stored)) {
      if (!shown.starts_with(stored.substr(0, n))) return false;
      stored.remove_prefix(n);
      shown.remove_prefix(n);
      continue;
    }
    while (!stored.empty() && utf8_character_length(stored) == 0) stored.remove_prefix(1);
    if (!shown.starts_with(kReplacement)) return false;
    while (shown.starts_with(kReplacement)) shown.remove_prefix(kReplacement.size());
  }
  return shown.empty();
}

} // namespace

AutostartCommand autostart_command(const std::string& program_folder, bool start_once) {
  std::string folder = program_folder;
  // One closing slash is dropped, so "/opt/dv/" and "/opt/dv" both give "/opt/dv/dorvalen".
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return {folder + "/dorvalen", start_once ? "/once /no_logo" : "/no_logo"};
}

AutostartChoice read_autostart(AutostartEntry& entry) {
  const auto command = entry.read_command();
  if (!command) return {entry.notify_timer_enabled(), false, false, entry.notify_timer_enabled()};
  const std::vector<std::string> arguments = exec_arguments(*command);
  if (arguments.empty()) return {true, false, false, false};
  // Whole arguments only: a folder named "once" or "dorlight" says nothing.
  const std::string& program = arguments.front();
  const bool light = program.substr(program.rfind('/') + 1) == "dorlight";
  return {true, read_switches({arguments.begin() + 1, arguments.end()}).once, light, false};
}

std::vector<OptionValue> option_values(const Settings& s) {
  const auto text = [](const std::string& t) { return RegistryValue{t}; };
  const auto flag_text = [](bool on) { return RegistryValue{std::string(true_false(on))}; };
  const auto number = [](double n) { return RegistryValue{to_int32(n)}; };
  const auto flag_number = [](bool on) { return RegistryValue{int32_t{on ? 1 : 0}}; };
  const auto place = [](std::string name, RegistryValue value) {
    return OptionValue{std::move(name), std::move(value), true};
  };
  return {
      {"DataFilename", text(s.DataFilename)},
      {"EditorFilename", text(s.EditorFilename)},
      {"RecordColor", number(s.RecordColor)},
      {"BackgroundColor", number(s.BackgroundColor)},
      {"TextFilename", text(s.TextFilename)},
      {"SupressSpace", flag_text(s.SupressSpace)},
      {"Groups", flag_text(s.Groups)},
      place("location", text(s.location)),
      place("latitude-degree", number(s.latitude_degree)),
      place("latitude-minute", number(s.latitude_minute)),
      place("latitude-second", number(s.latitude_second)),
      place("latitude-direction", text(s.latitude_direction)),
      place("longitude-degree", number(s.longitude_degree)),
      place("longitude-minute", number(s.longitude_minute)),
      place("longitude-second", number(s.longitude_second)),
      place("longitude-direction", text(s.longitude_direction)),
      place("Diff to GMT", text(s.diff_to_gmt)),
      {"NN", text(s.NN)},
      {"FontName", text(s.FontName)},
      {"FontSize", number(s.FontSize)},
      {"FontItalic", flag_text(s.FontItalic)},
      {"FontBold", flag_text(s.FontBold)},
      {"PlaySound", flag_number(s.PlaySound)},
      {"SoundFile", text(s.SoundFile)},
      {"MissedEvents", flag_number(s.MissedEvents)},
      {"Intervall", number(s.Intervall)},
      {"Standby", flag_number(s.Standby)},
      {"Notifications", flag_number(s.Notifications)},
      {"NotifyWhen", number(s.NotifyWhen)},
      {"ReminderStages", text(s.ReminderStages)},
      {"CalendarRepeats", flag_number(s.CalendarRepeats)},
      {"Feb29InCommonYears", number(static_cast<int32_t>(s.Feb29InCommonYears))},
      {"CalendarUrl", text(s.CalendarUrl)},
      {"CalendarUser", text(s.CalendarUser)},
      {"CalendarPublish", flag_number(s.CalendarPublish)},
      {"ContactsSync", flag_number(s.ContactsSync)},
      {"ContactsSource", text(s.ContactsSource)},
      {"ContactsUser", text(s.ContactsUser)},
      {"ContactsFile", text(s.ContactsFile)},
      {"ContactsLead", text(s.ContactsLead)},
      {"ContactsColor", number(s.ContactsColor)},
  };
}

bool write_options(Registry& registry, AutostartEntry& entry, const Settings& before, const Settings& after,
                   const AutostartChoice& choice, const std::string& program_folder) {
  const bool program = choice.autostart && !choice.notification_only;
  if (program)
    entry.write_command(autostart_command(program_folder, choice.start_once));
  else
    entry.remove_entry();
  entry.set_notify_timer(choice.autostart && choice.notification_only);

  const std::vector<OptionValue> was = option_values(before);
  const std::vector<OptionValue> now = option_values(after);
  // Compared as every reader sees them, so that " 400" in a field is the stored "400", and a text
  // written by hand in another encoding is not replaced by how the window showed it.
  const auto differs = [&](size_t i) {
    const std::string text = value_text(now[i].value);
    const std::string stored = value_text(was[i].value);
    return text != stored && (is_valid_utf8(stored) || !shows_as(stored, text));
  };
  // A place is read as a whole (a stored name without its coordinates reads as 0), so it is
  // written as a whole.
  bool place_changed = false;
  for (size_t i = 0; i < now.size(); ++i) place_changed = place_changed || (now[i].of_place && differs(i));
  bool saved = true;
  for (size_t i = 0; i < now.size(); ++i)
    if (differs(i) || (now[i].of_place && place_changed))
      saved = registry.registry_write_value(kProgramKey, now[i].name, now[i].value) && saved;
  return saved;
}

} // namespace dv
