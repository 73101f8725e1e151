// Commands of the record editor: record shows a record as the editor loads it, add and replace
// write one as "Anfügen" and "Speichern" do.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <random>
#include <regex>
#include <thread>
#include <unistd.h>

#include "cli/commands.hpp"
#include "cli/json.hpp"
#include "cli/output.hpp"
#include "cli/session.hpp"
#include "core/base/text.hpp"
#include "core/engine/record_parser.hpp"
#include "core/records/record_editor.hpp"
#include "core/strings/catalogue.hpp"
#include "core/strings/string_table.hpp"

namespace dv::cli {

namespace {

const std::map<std::string, Recurrence> kKinds = {{"always", Recurrence::Always},
                                                  {"yearly", Recurrence::Yearly},
                                                  {"once", Recurrence::Once},
                                                  {"periodic", Recurrence::Periodic},
                                                  {"monthly", Recurrence::MonthlyDay}};

const char* kind_name(Recurrence r) {
  switch (r) {
  case Recurrence::Always:
    return "immer";
  case Recurrence::Yearly:
    return "jährlich";
  case Recurrence::Once:
    return "einmal";
  case Recurrence::Periodic:
    return "periodisch";
  case Recurrence::MonthlyDay:
  case Recurrence::MonthlyWeekday:
    return "monatlich";
  }
  return "";
}

// English texts name the kinds and weekdays as the options take them.
std::string english_kind_name(Recurrence r) {
  for (const auto& [name, kind] : kKinds)
    if (kind == r) return name;
  return "";
}

std::string weekday_text(int weekday, bool english) {
  if (weekday == kNoWeekday) return "";
  if (!english) return kWeekdayChoices[static_cast<size_t>(weekday)];
  return weekday == 0 ? "of the month" : std::string(weekday_key(weekday));
}

// The text form of the record command, field names in the language of the command line's texts.
std::string record_text(const EditorValues& v, const std::string& text, bool english) {
  // Picks the field name by language, so each line of the output is written once for both. The
  // record's text comes last because it may run over several lines.
  const auto field = [&](const char* german, const char* english_name, const std::string& value) {
    return std::string(english ? english_name : german) + ": " + value + "\n";
  };
  const std::string kind = english ? english_kind_name(v.recurrence) : kind_name(v.recurrence);
  const std::string is_new = english ? (v.new_record ? "yes" : "no") : (v.new_record ? "ja" : "nein");
  return field("Art", "kind", kind) + field("Datum", "date", v.date) + field("Vorlauf", "lead", v.lead) +
         field("Periode", "period", v.period) + field("Tag", "day", v.day) +
         field("Wochentag", "weekday", weekday_text(v.weekday, english)) +
         field("Farbe", "color", std::to_string(v.color)) + field("Gruppe", "group", v.group) +
         field("neu", "new", is_new) + (english ? "text:\n" : "Text:\n") + text + "\n";
}

int record_number(const std::string& text) {
  // Nine digits at most fit an int, so stoi cannot overflow. The first digit excludes 0, which
  // write_record uses for a new record, and also leading zeros such as "007".
  static const std::regex number(R"(^[1-9]\d{0,8}$)");
  if (!std::regex_match(text, number)) throw UsageError("the record number is a whole number from 1");
  return std::stoi(text);
}

// A box of one line takes no line end.
std::string one_line(const Options& options, const std::string& name) {
  // The option must be present, since the value is taken without a test. The callers in
  // apply_options ask for it first.
  const std::string value = *options.value(name);
  if (value.find_first_of("\r\n") != std::string::npos) throw UsageError("--" + name + " takes one line");
  return value;
}

// The template of --text; "-" reads standard input, whose final line end adds no empty line.
std::string template_text(const std::string& value) {
  if (value != "-") return value;
  std::string text(std::istreambuf_iterator<char>(std::cin), {});
  // "\r\n" is tested first because such a text also ends with "\n" and would otherwise keep its
  // "\r". Just one line end is removed: "a\n\n" becomes "a\n".
  if (text.ends_with("\r\n"))
    text.resize(text.size() - 2);
  else if (text.ends_with("\n"))
    text.pop_back();
  return text;
}

// The boxes as the options fill them: the recurrence first, then the boxes it enables; `text` is
// --text as read.
void apply_options(RecordEditor& editor, const Options& options, const std::optional<std::string>& text) {
  if (const auto kind = options.value("kind")) {
    const auto it = kKinds.find(*kind);
    if (it == kKinds.end()) throw UsageError("--kind takes always, yearly, once, periodic or monthly");
    editor.choose(it->second);
  }
  if (options.value("day") && options.value("week")) throw UsageError("--day and --week fill the same box");
  EditorValues& v = editor.values();
  const auto enabled = [&](EditorBox box) { return box_enabled(v.recurrence, box); };
  if (options.value("date") && enabled(EditorBox::Date)) v.date = one_line(options, "date");
  if (options.value("lead") && enabled(EditorBox::Lead)) v.lead = one_line(options, "lead");
  if (options.value("period") && enabled(EditorBox::Period)) v.period = one_line(options, "period");
  for (const char* name : {"day", "week"})
    if (options.value(name) && enabled(EditorBox::Day)) v.day = one_line(options, name);
  if (const auto weekday = options.value("weekday")) {
    const int chosen = weekday_of_key(*weekday);
    if (!chosen) throw UsageError("--weekday takes sunday, monday, ... saturday");
    if (enabled(EditorBox::Day)) v.weekday = chosen;
  } else if (options.value("day") && enabled(EditorBox::Day)) {
    v.weekday = 0; // "des Monats": --day is the day of the month
  }
  if (const auto color = options.value("color")) {
    static const std::regex number(R"(^\d{1,8}$)");
    if (!std::regex_match(*color, number) || std::stol(*color) > 0xFFFFFF)
      throw UsageError("--color takes a colour value from 0 to 16777215");
    v.color = static_cast<int32_t>(std::stol(*color));
  }
  if (options.value("group")) v.group = one_line(options, "group");
  if (text) v.text = *text;
}

void print_written(const RecordEditor& editor, const std::string& file, Language language) {
  print_line(
      text_in(language, "Datensatz %1 in %2 geschrieben", {std::to_string(editor.current_record()), file}));
}

// How often `replace` reads the file again when another writer came in between.
constexpr int kReplaceAttempts = 8;

int write_record(const Options& options, bool add) {
  check_options(
      options,
      with_common({"kind", "date", "lead", "period", "day", "weekday", "week", "color", "group", "text"}),
      add ? 0 : 1, add ? 0 : 1);
  const int number = add ? 0 : record_number(options.positional[0]);
  Session s(options);
  const std::string& file = s.engine.data_files[1];
  const std::optional<std::string> text =
      options.value("text") ? std::optional(template_text(*options.value("text"))) : std::nullopt;
  // A replace starts from the record as read; when another writer changed the file before the lock,
  // it starts again from the file as it is then, and only the last refusal is shown.
  for (int attempt = 1;; ++attempt) {
    RecordEditor editor(s.engine, *s.registry, file, number);
    if (!add && editor.values().new_record) {
      write_to(stderr,
               text_in(s.engine.language, "%1 hat keinen Datensatz %2", {file, std::to_string(number)}) +
                   "\n");
      return 1;
    }
    apply_options(editor, options, text);
    const size_t shown = s.prompts.messages.size();
    s.prompts.held = !add && attempt < kReplaceAttempts;
    const EditorResult result = add ? editor.append() : editor.save();
    s.prompts.held = false;
    if (result == EditorResult::FileChanged && attempt < kReplaceAttempts) {
      s.prompts.messages.resize(shown);
      // A pause of its own, so that writers refused together do not meet again.
      static std::minstd_rand pauses(static_cast<unsigned>(::getpid()));
      std::this_thread::sleep_for(std::chrono::milliseconds(pauses() % (10 * attempt) + 1));
      continue;
    }
    for (size_t i = shown; !add && attempt < kReplaceAttempts && i < s.prompts.messages.size(); ++i)
      write_to(stderr, s.prompts.messages[i] + "\n");
    if (result != EditorResult::Written) return 1;
    print_written(editor, file, s.engine.language);
    return 0;
  }
}

} // namespace

int command_record(const Options& options) {
  check_options(options, with_common({"format"}), 1, 1);
  const std::string format = options.value("format").value_or("text");
  if (format != "text" && format != "json") throw UsageError("--format takes text or json");
  const int number = record_number(options.positional[0]);
  Session s(options);
  RecordEditor editor(s.engine, *s.registry, s.engine.data_files[1], number);
  editor.preview();
  const EditorValues& v = editor.values();
  const int weekday = std::max(v.weekday, 0);
  const std::string text = lf_line_ends(v.text);
  if (format == "json") {
    std::string messages;
    for (const std::string& m : s.prompts.messages)
      messages += (messages.empty() ? "" : ", ") + json_string(m);
    print_line("{\"kind\": " + json_string(kind_name(v.recurrence)) + ", \"date\": " + json_string(v.date) +
               ", \"lead\": " + json_string(v.lead) + ", \"period\": " + json_string(v.period) +
               ", \"day\": " + json_string(v.day) + ", \"weekday\": " + std::to_string(weekday) +
               ", \"color\": " + std::to_string(v.color) + ", \"group\": " + json_string(v.group) +
               ", \"text\": " + json_string(text) + ", \"new\": " + (v.new_record ? "true" : "false") +
               ", \"messages\": [" + messages + "]}");
    return 0;
  }
  print(record_text(v, text, s.engine.language == Language::English));
  return 0;
}

int command_add(const Options& options) { return write_record(options, true); }
int command_replace(const Options& options) { return write_record(options, false); }

} // namespace dv::cli
