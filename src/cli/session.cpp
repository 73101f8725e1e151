/*
 * Builds the state a command works on from its parsed options. The constructor lays the --set
 * values over the stored settings, reads the engine's settings through that overlay, then loads
 * the groups and sets the engine's dates. Bad values for --today, --locale or --set end in a
 * UsageError before the data folder is seeded.
 */
#include "cli/session.hpp"

#include <QDir>
#include <QFileInfo>

#include "core/display/groups.hpp"
#include "core/engine/read_registry.hpp"
#include "core/settings/reminder_stages.hpp"
#include "core/settings/window_values.hpp"
#include "core/strings/string_table.hpp"
#include "platform/data_folder.hpp"
#include "platform/settings_file_registry.hpp"
#include "platform/system_clock.hpp"
#include "platform/system_locale.hpp"

namespace dv::cli {

// The separators are checked before parsing, so shorter forms are refused: 2024-03-05 has its
// dashes at indexes 4 and 7, 05.03.2024 its points at 2 and 5. Text of the right shape that is no
// date falls through to the same error.
Date parse_cli_date(const std::string& text) {
  const bool iso = text.size() == 10 && text[4] == '-' && text[7] == '-';
  const bool german = text.size() == 10 && text[2] == '.' && text[5] == '.';
  if (iso || german)
    if (const auto d = parse_date_text(text, 2000)) return *d;
  throw UsageError("not a date (YYYY-MM-DD or dd.mm.yyyy): " + text);
}

namespace {

LocaleNames names_for(const std::string& locale) {
  if (locale == "de") return german_names();
  if (locale == "en") return english_names();
  if (locale == "system") return system_locale_names();
  throw UsageError("--locale takes de, en or system");
}

// With --today the clock stands at noon of that day, while the daylight-saving flag still comes
// from the system clock.
std::unique_ptr<Clock> clock_for(const Options& options) {
  if (const auto today = options.value("today")) {
    const SystemClock system;
    return std::make_unique<FixedClock>(make_datetime(parse_cli_date(*today), 12, 0),
                                        system.daylight_saving());
  }
  return std::make_unique<SystemClock>();
}

} // namespace

std::set<std::string> with_common(std::set<std::string> own) {
  own.insert(kCommonOptions.begin(), kCommonOptions.end());
  return own;
}

// A missing --locale compares unequal to "en" and gives German, and so does "system", although the
// names then come from the system.
Language interface_language(const Options& options) {
  return options.value("locale") == "en" ? Language::English : Language::German;
}

LocaleNames locale_names(const Options& options) {
  return names_for(options.value("locale").value_or("system"));
}

// Members are initialised in the order the class declares them: store must precede registry, which
// wraps it, and settings, prompts and names must precede engine.
Session::Session(const Options& options)
    : home(options.value("home")
               ? QDir(QString::fromStdString(*options.value("home"))).absolutePath().toStdString()
               : data_folder_path().toStdString()),
      names(locale_names(options)), store(std::make_unique<SettingsFileRegistry>()),
      registry(std::make_unique<OverlayRegistry>(*store)), clock(clock_for(options)),
      engine(settings, prompts, names) {
  engine.language = interface_language(options);
  prompts.language = engine.language;
  for (const auto& assignment : options.settings) {
    // Splits at the first '=', so A=b=c sets A to "b=c". An empty value is accepted, an empty name
    // is not.
    const auto eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0) throw UsageError("--set takes NAME=VALUE");
    // The program would quietly read a wrong list as none; here the user can still fix it.
    if (assignment.substr(0, eq) == "ReminderStages" && !parse_reminder_stages(assignment.substr(eq + 1)))
      throw UsageError("ReminderStages takes GROUP:DAYS;... (for example geburtstage:14,7,1,0;*:0)");
    registry->override_value(assignment.substr(0, eq), assignment.substr(eq + 1));
  }

  seed_data_folder(QString::fromStdString(home), shipped_resources_path(), engine.language);
  // Read once, so that reference_date and next_day_change stay one day apart even if midnight
  // passes while loading.
  const Date today = clock->today();
  read_registry(*registry, engine, *clock, {}, home);
  // --set wins over the settings as read, also over the default place for an empty `location`.
  read_place_values(registry->overrides(), settings);
  // Set after the settings are read, so --file wins; a relative path is resolved against the
  // working directory.
  if (const auto file = options.value("file"))
    engine.data_files[1] = QFileInfo(QString::fromStdString(*file)).absoluteFilePath().toStdString();
  load_groups(engine, home + "/gruppen.dat");
  engine.reference_date = today;
  engine.next_day_change = today + 1;
  engine.daylight_flag = clock->daylight_saving();
}

} // namespace dv::cli
