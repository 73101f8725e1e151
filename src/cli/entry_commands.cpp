// Commands that add records and files: add-birthday, add-appointment, import, import-vcard,
// sync-contacts, new-file, convert and formats.
#include <QFileInfo>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <sys/stat.h>

#include "cli/commands.hpp"
#include "cli/json.hpp"
#include "cli/output.hpp"
#include "cli/session.hpp"
#include "core/base/text.hpp"
#include "core/records/birthday_import.hpp"
#include "core/records/contact_sync.hpp"
#include "core/records/entry_formats.hpp"
#include "core/records/file_conversion.hpp"
#include "core/records/new_data_file.hpp"
#include "core/records/quick_entry.hpp"
#include "core/records/vcard_import.hpp"
#include "core/settings/window_values.hpp"
#include "core/strings/catalogue.hpp"
#include "platform/carddav_source.hpp"

namespace dv::cli {

namespace {

// A path given on the command line: relative names from the working folder.
std::string absolute_path(const std::string& name) {
  // A path that is already absolute keeps its place. The file need not exist, so this also serves
  // for targets that are still to be written.
  return QFileInfo(QString::fromStdString(name)).absoluteFilePath().toStdString();
}

// Absence alone raises the UsageError. An option given with an empty value counts as present and
// is returned as the empty string.
std::string required(const Options& options, const std::string& name) {
  const auto value = options.value(name);
  if (!value) throw UsageError("--" + name + " is required");
  return *value;
}

// The formats of the kind as the windows list them; a missing file lists none.
const std::vector<EntryFormat>& load_formats(Session& s, EntryKind kind) {
  // The reference points into the session's engine, so the list loaded here is the one that
  // save_quick_entry and the importers find there. A selected_format index has meaning only
  // against this list.
  auto& formats = kind == EntryKind::Birthday ? s.engine.birthday_formats : s.engine.appointment_formats;
  const std::string& file = kind == EntryKind::Birthday ? kBirthdayFormatFile : kAppointmentFormatFile;
  // value_or makes sure the optional holds a list, if need be an empty one, and so the dereference
  // below is defined.
  formats = read_entry_formats(s.home + "/" + file).value_or(std::vector<EntryFormat>{});
  return *formats;
}

// What the windows remember, overridden by --format, --lead and --color.
struct EntryChoices {
  // An index counted from 0, while --format counts from 1. entry_choices replaces the -1 in every
  // case.
  int selected_format = -1;
  std::string lead_text;
  int32_t color = 0;
};

// Works in layers: load the formats, read the remembered values into the settings, copy the ones
// for this kind, then let the options replace them one by one. A bad --format or --color is found
// only here, after the caller has opened the session, because the upper limit for --format is the
// length of the loaded list.
EntryChoices entry_choices(Session& s, const Options& options, EntryKind kind) {
  const std::vector<EntryFormat>& formats = load_formats(s, kind);
  // Has to run before the choices below are picked from s.settings, or they would miss the
  // remembered values.
  read_entry_memory(*s.registry, s.settings);
  const Settings& set = s.settings;
  const bool birthday = kind == EntryKind::Birthday;
  EntryChoices c;
  c.selected_format = remembered_selection(birthday ? set.SelectedText : set.SelectedTermText,
                                           static_cast<int>(formats.size()));
  // Blanks are trimmed from the remembered lead alone. A --lead value replaces it further down
  // exactly as typed, and neither is checked here for being a number.
  c.lead_text = std::string(trim_blanks(set.DaysBefore));
  c.color = birthday ? set.BirthdayColor : set.TermColor;
  if (const auto k = options.value("format")) {
    // The pattern is tested first so that std::stoi sees one to three digits and cannot throw on
    // letters or on a number too long for int. "0" passes the pattern and fails the lower limit.
    // With an empty format list every number is refused.
    static const std::regex number(R"(^\d{1,3}$)");
    if (!std::regex_match(*k, number) || std::stoi(*k) < 1 ||
        static_cast<size_t>(std::stoi(*k)) > formats.size())
      throw UsageError("--format takes a number from 1 to " + std::to_string(formats.size()));
    // From the user's count to the index: with five formats, --format 3 selects index 2, and
    // --format 6 has already been refused.
    c.selected_format = std::stoi(*k) - 1;
  }
  if (const auto lead = options.value("lead")) c.lead_text = *lead;
  if (const auto color = options.value("color")) {
    // Eight digits at most fit a long even where it has 32 bits, so std::stol cannot overflow. The
    // limit is 255 + 256 * 255 + 65536 * 255 = 16777215; a value such as 16711935 means full red
    // and full blue without green.
    static const std::regex number(R"(^\d{1,8}$)");
    if (!std::regex_match(*color, number) || std::stol(*color) > 16777215)
      throw UsageError("--color takes a colour value from 0 to 16777215 (red + 256 green + 65536 blue)");
    c.color = static_cast<int32_t>(std::stol(*color));
  }
  return c;
}

// Both add commands run through here and differ in the kind and in the name of the text option.
// The required options are checked before the session is opened, so a call without --date ends
// without one. Whatever outcome other than Saved comes back, the exit code is 1.
int add_entry(const Options& options, EntryKind kind) {
  const std::string text_option = kind == EntryKind::Birthday ? "name" : "text";
  check_options(options, with_common({text_option, "date", "format", "lead", "color"}), 0, 0);
  const std::string name = required(options, text_option);
  const std::string date = required(options, "date");
  Session s(options);
  const EntryChoices c = entry_choices(s, options, kind);
  QuickEntry entry;
  entry.file = s.engine.data_files[1];
  entry.name = name;
  // The date goes on as typed. Its reading is left to save_quick_entry, which also gets the year
  // of the session's clock for dates written without one.
  entry.date_text = date;
  entry.lead_text = c.lead_text;
  entry.color = c.color;
  entry.selected_format = c.selected_format;
  return save_quick_entry(s.engine, kind, entry, year_of(s.clock->today())) == EntryOutcome::Saved ? 0 : 1;
}

} // namespace

int command_add_birthday(const Options& options) { return add_entry(options, EntryKind::Birthday); }
int command_add_appointment(const Options& options) { return add_entry(options, EntryKind::Appointment); }

int command_import(const Options& options) {
  check_options(options, with_common({"names", "format", "lead", "color"}), 1, 1);
  // Checked as text against the two allowed values, so "01" is refused as well. Without the option
  // a line holds a single name.
  const std::string names = options.value("names").value_or("1");
  if (names != "1" && names != "2") throw UsageError("--names takes 1 or 2");
  Session s(options);
  const EntryChoices c = entry_choices(s, options, EntryKind::Birthday);
  ImportRequest request;
  request.source = absolute_path(options.positional[0]);
  request.target = s.engine.data_files[1];
  request.two_names = names == "2";
  request.selected_format = c.selected_format;
  request.lead_text = c.lead_text;
  request.color = c.color;
  const ImportResult result = import_birthdays(s.engine, request);
  // The status is printed for success and failure alike; scripts have to go by the exit code.
  print_line(translated_message(s.engine.language, result.status));
  return result.ok ? 0 : 1;
}

namespace {

// "1970-12-24", or "--12-24" for a day without a year.
std::string card_date_text(const CardDate& d) {
  const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  // A year of 0 stands for no year. The "-" put in its place and the separator after it make the
  // two leading dashes: year 0, month 3, day 5 gives "--03-05". Month and day are padded to two
  // digits, the year is not.
  return (d.year ? std::to_string(d.year) : "-") + "-" + two(d.month) + "-" + two(d.day);
}

// Builds the JSON by hand, so every text from a card has to pass through json_string or
// json_string_array to be escaped. Commas are written before each element but the first, which
// leaves none at the end.
std::string dry_run_json(const VcardPlan& plan, int32_t record_color) {
  std::string out = "{\n  \"records\": [";
  for (size_t i = 0; i < plan.records.size(); ++i) {
    const VcardRecord& r = plan.records[i];
    // A fresh list for each record: the erase below removes the first line, which is the record's
    // own empty line only because nothing stands before it.
    std::vector<std::string> lines;
    append_entry_record(lines, r.record, record_color);
    lines.erase(lines.begin()); // the empty line before each record
    out += std::string(i ? "," : "") + "\n    {\"name\": " + json_string(r.name) +
           ", \"date\": " + json_string(card_date_text(r.date)) +
           ", \"label\": " + json_string(r.date.label) + ", \"lines\": " + json_string_array(lines) + "}";
  }
  // The closing bracket goes on a line of its own after records, while an empty plan gives "[]".
  out += std::string(plan.records.empty() ? "" : "\n  ") +
         "],\n  \"present\": " + std::to_string(plan.present) +
         ",\n  \"without_date\": " + std::to_string(plan.without_date) + ",\n  \"unreadable\": [";
  for (size_t i = 0; i < plan.unreadable.size(); ++i)
    out += std::string(i ? ", " : "") + "{\"name\": " + json_string(plan.unreadable[i].name) +
           ", \"reason\": " + json_string(plan.unreadable[i].reason) + "}";
  return out + "]\n}\n";
}

} // namespace

// Makes one plan and then either shows it or hands it to import_vcard, so the dry run and the
// import start from the same planning step. Unreadable cards are reported in both cases, on
// stderr, which keeps the JSON on stdout parseable.
int command_import_vcard(const Options& options) {
  check_options(options, with_common({"format", "lead", "color", "dry-run"}), 1, 1);
  // --format is the birthday format's number, or with --dry-run the output's form.
  const std::string output = options.value("format").value_or("text");
  const bool json = output == "json";
  Options choices = options;
  // The words "text" and "json" are taken out of a copy, since entry_choices would refuse them as
  // numbers; the remembered format then applies. A value such as "3" stays in and is checked
  // there. Without --dry-run, "json" has no further effect and the import runs.
  if (json || output == "text") choices.values.erase("format");
  Session s(options);
  const EntryChoices c = entry_choices(s, choices, EntryKind::Birthday);
  VcardImportRequest request;
  request.source = absolute_path(options.positional[0]);
  request.target = s.engine.data_files[1];
  request.selected_format = c.selected_format;
  request.lead_text = c.lead_text;
  request.color = c.color;
  VcardPlan plan = plan_vcard_import(s.engine, request);
  for (const UnreadableCard& card : plan.unreadable) write_to(stderr, unreadable_card_text(card) + "\n");
  if (options.has("dry-run")) {
    if (!plan.source_read) {
      s.engine.prompts.message(plan.source_problem, Icon::Critical);
      return 1;
    }
    if (json) {
      // The colour passed here is the RecordColor setting. The --color choice has already gone
      // into the plan with the request.
      print(dry_run_json(plan, s.engine.settings.RecordColor));
      return 0;
    }
    // One list for all records, so the empty line before each of them stays and separates them in
    // the text output.
    std::vector<std::string> lines;
    for (const VcardRecord& r : plan.records)
      append_entry_record(lines, r.record, s.engine.settings.RecordColor);
    for (const std::string& line : lines) print_line(line);
    print_line(vcard_summary_text(static_cast<long long>(plan.records.size()), plan));
    return 0;
  }
  const VcardImportResult result = import_vcard(s.engine, request, plan);
  print_line(translated_message(s.engine.language, result.status));
  return result.ok ? 0 : 1;
}

int command_sync_contacts(const Options& options) {
  check_options(options, with_common({"url", "folder", "user", "password-file", "format", "lead", "color"}),
                0, 0);
  const auto url = options.value("url");
  const auto folder = options.value("folder");
  // Equal means both or neither were given, and both cases are refused. Past this line exactly one
  // is set, which is why the else branch below may dereference url without a test.
  if (url.has_value() == folder.has_value()) throw UsageError("sync-contacts needs --url or --folder");
  Session s(options);
  const EntryChoices c = entry_choices(s, options, EntryKind::Birthday);
  ContactSyncRequest request;
  // The contacts go to a file of their own, not to data_files[1] as with the import commands.
  request.file = kContactFileName;
  request.choices.selected_format = c.selected_format;
  request.choices.lead_text = c.lead_text;
  request.choices.color = c.color;
  // Held through the base type, so sync_contacts runs the same way for a folder and for a server.
  std::unique_ptr<ContactSource> source;
  if (folder) {
    source = std::make_unique<VdirSource>(absolute_path(*folder));
  } else {
    DavAccount account{*url, options.value("user").value_or(""), ""};
    // The command line carries the path of the password file, not the password. Without the option
    // the password stays empty.
    if (const auto file = options.value("password-file"))
      account.password = password_of_file(*file, s.engine.language);
    source = std::make_unique<CardDavSource>(account, s.engine.language);
  }
  const ContactSyncResult result = sync_contacts(s.engine, request, *source);
  for (const UnreadableCard& card : result.problems) write_to(stderr, unreadable_card_text(card) + "\n");
  // The summary goes to stdout on success and to stderr on failure, so a failed run writes no
  // summary to stdout.
  write_to(result.ok ? stdout : stderr, contact_sync_summary(result, s.engine.language) + "\n");
  return result.ok ? 0 : 1;
}

int command_new_file(const Options& options) {
  check_options(options, with_common({"link", "start", "force"}), 1, 1);
  Session s(options);
  // --force reaches the file creation through the session's prompts, not as an argument, so it has
  // to be set before create_data_file is called.
  s.prompts.replace_files = options.has("force");
  NewDataFile file;
  // Passed on as typed, without absolute_path: that would turn a bare name into a path in the
  // working folder, while the help text promises the data folder.
  file.name = options.positional[0];
  file.start_file = options.has("start");
  // --link may be repeated, so the list of all its values is read. The first link that add_link
  // refuses ends the command before a file is created.
  const auto links = options.all_values.find("link");
  if (links != options.all_values.end())
    for (const std::string& link : links->second)
      if (!add_link(file.links, link, s.prompts)) return 1;
  // Only --start writes a setting, and then to the real store.
  if (!create_data_file(s.engine, *s.store, file)) return 1;
  // Read from the engine after the creation, because file.name may still be a bare name without
  // folder or ending.
  print_line(s.engine.data_files[1]);
  return 0;
}

int command_convert(const Options& options) {
  // Source and target are read below by position without a further test, so they rely on this
  // count of two.
  check_options(options, with_common({"force"}), 2, 2);
  Session s(options);
  s.prompts.replace_files = options.has("force");
  const ConversionOutcome outcome =
      convert_file(absolute_path(options.positional[0]), absolute_path(options.positional[1]),
                   s.engine.language, s.prompts);
  return outcome == ConversionOutcome::Converted ? 0 : 1;
}

int command_formats(const Options& options) {
  check_options(options, with_common({}), 1, 1);
  const std::string& kind = options.positional[0];
  if (kind != "birthday" && kind != "appointment") throw UsageError("formats takes birthday or appointment");
  Session s(options);
  // Unlike load_formats above, these loaders get the prompts, and a missing result ends the
  // command with 1 instead of counting as an empty list.
  const auto formats = kind == "birthday" ? load_birthday_formats(s.home, s.prompts)
                                          : load_appointment_formats(s.home, s.prompts);
  if (!formats) return 1;
  std::string out;
  for (size_t i = 0; i < formats->size(); ++i) {
    const EntryFormat& f = (*formats)[i];
    // The printed number is the index plus one, the same count that --format takes. An empty line
    // separates the entries; the texts before and after the name are printed as they are, line
    // breaks included.
    out += (i ? "\n" : "") + std::to_string(i + 1) + " " + f.label + "\n  before: " + f.before +
           "\n  after: " + f.after + "\n";
  }
  print(out);
  return 0;
}

} // namespace dv::cli
