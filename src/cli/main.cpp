// dorvalen-cli: the terminal face of the reminder engine.
#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <map>

#include "cli/commands.hpp"
#include "cli/options.hpp"
#include "core/base/date.hpp"

namespace {

const char* const kUsage =
    "usage: dorvalen-cli COMMAND [OPTIONS]\n"
    "\n"
    "commands:\n"
    "  show [--days N] [--last-start DATE] [--format text|ansi|json]   the display of the day\n"
    "  missed --last-start DATE                 events expired since DATE\n"
    "  expand --date D [--event E] TEMPLATE     expand a template\n"
    "  sun --date D --longitude DEG[:MIN[:SEC]]O|W --latitude DEG[:MIN[:SEC]]N|S --gmt H [--dst]\n"
    "  moon --at \"YYYY-MM-DD HH:MM\" --gmt H [--dst]\n"
    "  holidays YEAR | church YEAR | holiday DATE\n"
    "  month YEAR MONTH                         the month list\n"
    "  record N [--format text|json]            record N as the record editor loads it\n"
    "  add [RECORD OPTIONS]                     append a record as the editor's \"Anfügen\"\n"
    "  replace N [RECORD OPTIONS]               rewrite record N as the editor's \"Speichern\"\n"
    "  list [--sort KEY] [--format text|json]   the records of the file, as the record list shows them\n"
    "  delete N | undo | auto-delete            delete, undo, move expired records\n"
    "  links | link FILE | unlink FILE          the linked files of the main file\n"
    "  strings [--lang de|en]                   the interface texts by number\n"
    "  add-birthday --name TEXT --date D [--format K] [--lead N] [--color C]\n"
    "  add-appointment --text TEXT --date D [--format K] [--lead N] [--color C]\n"
    "  import CSV [--names 1|2] [--format K] [--lead N] [--color C]   birthdays into the main file\n"
    "  new-file NAME [--link FILE]... [--start] [--force]   a new data file of linked files\n"
    "  convert SOURCE TARGET [--force]          colour names of an older file as numbers\n"
    "  formats birthday|appointment             the quick-entry formats\n"
    "\n"
    "common options:\n"
    "  --home DIR          data folder (default $DORVALEN_HOME or ~/.local/share/dorvalen)\n"
    "  --today DATE        reference date (default today)\n"
    "  --locale de|en|system   names of days and months (default system)\n"
    "  --set NAME=VALUE    override one setting for this run (repeatable)\n"
    "  --file PATH         main record file\n"
    "dates: YYYY-MM-DD or dd.mm.yyyy\n";

const std::string kRecordOptions =
    "  --kind always|yearly|once|periodic|monthly   applied first; boxes it disables ignore their options\n"
    "  --date TEXT  --lead TEXT  --period TEXT  --day TEXT  --week TEXT  --weekday sunday..saturday\n"
    "  --color N  --group NAME  --text TEXT (a line feed separates lines; - reads standard input)\n";

const std::map<std::string, std::string> kCommandHelp = {
    {"show", "usage: dorvalen-cli show [--days N] [--last-start DATE] [--format text|ansi|json]\n"
             "The main display for the reference date. --days N shows every record due within N days;\n"
             "--last-start sets the previous start date for the missed test.\n"},
    {"missed", "usage: dorvalen-cli missed --last-start DATE\n"
               "The events whose yearly date fell after DATE and before the reference date.\n"},
    {"expand", "usage: dorvalen-cli expand --date D [--event E] TEMPLATE\n"
               "Expands TEMPLATE for the record date D; the event date defaults to the next anniversary\n"
               "of D on or after the reference date.\n"},
    {"sun", "usage: dorvalen-cli sun --date D --longitude DEG[:MIN[:SEC]]O|W --latitude DEG[:MIN[:SEC]]N|S "
            "--gmt H [--dst]\n"
            "Sunrise, sunset, the three twilights and the day length on the place's clock.\n"},
    {"moon", "usage: dorvalen-cli moon --at \"YYYY-MM-DD HH:MM\" --gmt H [--dst]\n"
             "The moon's age, phase and picture number at a local moment.\n"},
    {"holidays", "usage: dorvalen-cli holidays YEAR\nThe holidays of a year (1901-2098).\n"},
    {"church", "usage: dorvalen-cli church YEAR\nThe Sundays of the church year (1901-2098).\n"},
    {"holiday", "usage: dorvalen-cli holiday DATE\nThe holiday name of a date, or an empty line.\n"},
    {"month", "usage: dorvalen-cli month YEAR MONTH\nThe month list: every record falling in the month.\n"},
    {"record",
     "usage: dorvalen-cli record N [--format text|json]\n"
     "The values of record N of the main file (or --file) as the record editor shows them; a number\n"
     "past the last record gives a new record's values.\n"},
    {"add", "usage: dorvalen-cli add [RECORD OPTIONS]\n" + kRecordOptions +
                "Starts from a new record and appends it to the main file (or --file).\n"},
    {"replace",
     "usage: dorvalen-cli replace N [RECORD OPTIONS]\n" + kRecordOptions +
         "Starts from record N as loaded and writes it in its place; without --text the text stays.\n"},
    {"list",
     "usage: dorvalen-cli list [--sort nr|text|date-year|date-month|date-day|color|lead|freq|group]\n"
     "                        [--format text|json]\n"
     "The records of --file (default: the main file), one per line in list order:\n"
     "record number, date, colour, lead days, frequency, group and preview (lines joined by \" | \"),\n"
     "separated by TABs. JSON gives date and lead as written and the row height in twips.\n"},
    {"delete", "usage: dorvalen-cli delete N\nDeletes record N (file order) from --file; the file as it was "
               "becomes its backup copy.\n"},
    {"undo", "usage: dorvalen-cli undo\nCopies the backup copy of --file over it.\n"},
    {"auto-delete", "usage: dorvalen-cli auto-delete\nMoves the expired one-time records of --file to "
                    "deleted.dvx in the data folder.\n"},
    {"links", "usage: dorvalen-cli links\nThe files linked from the main file, one per line as written.\n"},
    {"link", "usage: dorvalen-cli link FILE\nLinks FILE (a relative name lies beside the main file) and "
             "rewrites the main file\nwith every link on top.\n"},
    {"unlink", "usage: dorvalen-cli unlink FILE\nRemoves the link to FILE (written as in \"links\") and "
               "rewrites the main file.\n"},
    {"strings", "usage: dorvalen-cli strings [--lang de|en]\n"
                "The interface texts, one a line: number TAB text. German numbers 1-83 (default),\n"
                "English 1001-1083.\n"},
    {"add-birthday",
     "usage: dorvalen-cli add-birthday --name TEXT --date D [--format K] [--lead N] [--color C]\n"
     "Appends a birthday record to the main file, as \"Speichern\" of the birthday entry does. --format K\n"
     "is the K-th birthday format (default the remembered one), --lead the lead time in days as written,\n"
     "--color a colour value (red + 256 green + 65536 blue); a date without a year is in this year.\n"},
    {"add-appointment",
     "usage: dorvalen-cli add-appointment --text TEXT --date D [--format K] [--lead N] [--color C]\n"
     "Appends a one-time appointment record to the main file, as the appointment entry does.\n"},
    {"import", "usage: dorvalen-cli import CSV [--names 1|2] [--format K] [--lead N] [--color C]\n"
               "Imports the birthdays of a comma-separated file (\"Name, Datum\", or with --names 2\n"
               "\"Name1, Name2, Datum\") into the main file and prints the final status.\n"},
    {"new-file", "usage: dorvalen-cli new-file NAME [--link FILE]... [--start] [--force]\n"
                 "Creates a data file holding the links (sorted) and prints its path. A name without \"/\"\n"
                 "goes into the data folder; \".dvx\" is appended. --start stores it as the start file;\n"
                 "an existing file is replaced only with --force.\n"},
    {"convert", "usage: dorvalen-cli convert SOURCE TARGET [--force]\n"
                "Copies an older record file with colour names into TARGET with colour numbers; an existing\n"
                "TARGET is replaced only with --force.\n"},
    {"formats", "usage: dorvalen-cli formats birthday|appointment\n"
                "The quick-entry formats: number and label, then the texts before and after the name.\n"},
};

const std::set<std::string> kValuedOptions = {
    "home",      "today",    "locale", "set",  "file", "days", "last-start", "format", "date", "event",
    "longitude", "latitude", "gmt",    "at",   "kind", "lead", "period",     "day",    "week", "weekday",
    "color",     "group",    "text",   "sort", "lang", "name", "names",      "link"};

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
      {"new-file", command_new_file},
      {"convert", command_convert},
      {"formats", command_formats}};

  std::vector<std::string> args(argv + 1, argv + argc);
  Options options;
  try {
    options = parse_options(args, kValuedOptions);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "dorvalen-cli: %s\n\n%s", e.what(), kUsage);
    return 2;
  }
  if (options.command.empty() || options.command == "help") {
    std::fputs(kUsage, options.has("help") || options.command == "help" ? stdout : stderr);
    return options.has("help") || options.command == "help" ? 0 : 2;
  }
  const auto command = commands.find(options.command);
  if (command == commands.end()) {
    std::fprintf(stderr, "dorvalen-cli: unknown command %s\n\n%s", options.command.c_str(), kUsage);
    return 2;
  }
  if (options.has("help")) {
    std::fputs(kCommandHelp.at(options.command).c_str(), stdout);
    return 0;
  }
  try {
    return command->second(options);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "dorvalen-cli %s: %s\n\n%s", options.command.c_str(), e.what(),
                 kCommandHelp.at(options.command).c_str());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dorvalen-cli %s: %s\n", options.command.c_str(), e.what());
    return 1;
  }
}
