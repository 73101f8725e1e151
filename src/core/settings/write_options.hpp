#pragma once
// Storing the options dialog's settings and the autostart entry.
#include <string>
#include <vector>

#include "core/settings/autostart_entry.hpp"
#include "core/settings/registry.hpp"
#include "core/settings/settings.hpp"

namespace dv {

// The options dialog's autostart boxes.
struct AutostartChoice {
  bool autostart = false;
  bool start_once = false;
  bool light_edition = false;
  // With autostart: at login only the notification timer runs, not the program.
  bool notification_only = false;
};

// The program `dorvalen` in `program_folder`; "/once" ends it on a second start the same day. There
// is no light edition on this platform, so the entry always starts the program itself.
AutostartCommand autostart_command(const std::string& program_folder, bool start_once);
// The boxes as the existing entry shows them: light edition when its program is "dorlight" (an entry
// made elsewhere), start once when one of its switches is "once". Without an entry, autostart with
// notification only when the notification timer is enabled, else all off.
AutostartChoice read_autostart(AutostartEntry& entry);

struct OptionValue {
  std::string name;
  RegistryValue value;   // in its stored form
  bool of_place = false; // the location's name, coordinates and time zone
};
// Every option value of `settings` in the dialog's order. Throws NumberRangeError for a number
// that does not fit 32 bits.
std::vector<OptionValue> option_values(const Settings& settings);

// Writes or removes the autostart entry (the light-edition box does not change it) and enables the
// notification timer for autostart with notification only, else disables it; then each option value
// of `after` that differs from `before` (the settings the dialog started from), so that a value another
// program stored meanwhile stays unless it was changed here; the place's values all when one of them differs.
// `program_folder` is the folder of the program files the entry starts. `NN` and `SoundFile` are written as
// they stand in `after`, so the dialog puts its height and sound fields there first. False when a value could
// not be saved.
bool write_options(Registry& registry, AutostartEntry& entry, const Settings& before, const Settings& after,
                   const AutostartChoice& choice, const std::string& program_folder);

} // namespace dv
