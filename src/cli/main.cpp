// dorvalen-cli: the terminal face of the reminder engine.
#include <QCoreApplication>
#include <functional>
#include <map>

#include "cli/commands.hpp"
#include "cli/help.hpp"
#include "cli/options.hpp"
#include "cli/output.hpp"
#include "cli/session.hpp"
#include "core/base/date.hpp"
#include "core/engine/startup.hpp"
#include "core/strings/string_table.hpp"

namespace {

const std::set<std::string> kValuedOptions = {
    "home",  "today",     "locale",   "set",   "file", "days",          "last-start", "format", "date",
    "event", "longitude", "latitude", "gmt",   "at",   "kind",          "lead",       "period", "day",
    "week",  "weekday",   "color",    "group", "text", "sort",          "lang",       "name",   "names",
    "link",  "from",      "output",   "url",   "user", "password-file", "folder"};

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  using namespace dv::cli;
  const std::map<std::string, std::function<int(const Options&)>> commands = {
      {"show", command_show},
      {"missed", command_missed},
      {"expand", command_expand},
      {"sun", command_sun},
      {"moon", command_moon},
      {"holidays", command_holidays},
      {"church", command_church},
      {"holiday", command_holiday},
      {"month", command_month},
      {"record", command_record},
      {"add", command_add},
      {"replace", command_replace},
      {"list", command_list},
      {"delete", command_delete},
      {"undo", command_undo},
      {"auto-delete", command_auto_delete},
      {"links", command_links},
      {"link", command_link},
      {"unlink", command_unlink},
      {"strings", command_strings},
      {"add-birthday", command_add_birthday},
      {"add-appointment", command_add_appointment},
      {"import", command_import},
      {"import-vcard", command_import_vcard},
      {"sync-contacts", command_sync_contacts},
      {"new-file", command_new_file},
      {"convert", command_convert},
      {"formats", command_formats},
      {"calendar", command_calendar},
      {"places", command_places},
      {"notify", command_notify},
      {"export-ics", command_export_ics},
      {"publish", command_publish}};

  std::vector<std::string> args(argv + 1, argv + argc);
  Options options;
  try {
    options = parse_options(args, kValuedOptions);
  } catch (const UsageError& e) {
    // Without parsed options the language is the default one.
    write_to(stderr, "dorvalen-cli: " + std::string(e.what()) + "\n\n" + usage_text(dv::Language::German));
    return 2;
  }
  const dv::Language language = interface_language(options);
  if (options.command.empty() && options.has("version")) {
    print("dorvalen-cli " + dv::dotted_version() + "\n");
    return 0;
  }
  if (options.command.empty() || options.command == "help") {
    const bool asked = options.has("help") || options.command == "help";
    write_to(asked ? stdout : stderr, usage_text(language));
    return asked ? 0 : 2;
  }
  const auto command = commands.find(options.command);
  if (command == commands.end()) {
    write_to(stderr, "dorvalen-cli: unknown command " + options.command + "\n\n" + usage_text(language));
    return 2;
  }
  if (options.has("help")) {
    print(command_help(options.command, language));
    return 0;
  }
  try {
    return command->second(options);
  } catch (const UsageError& e) {
    write_to(stderr, "dorvalen-cli " + options.command + ": " + e.what() + "\n\n" +
                         command_help(options.command, language));
    return 2;
  } catch (const std::exception& e) {
    write_to(stderr, "dorvalen-cli " + options.command + ": " + e.what() + "\n");
    return 1;
  }
}
