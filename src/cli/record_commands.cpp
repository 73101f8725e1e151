// Commands that read the record files: show, missed, expand and month.
#include <cstdio>
#include <regex>

#include "cli/commands.hpp"
#include "cli/json.hpp"
#include "cli/output.hpp"
#include "cli/session.hpp"
#include "core/base/number.hpp"
#include "core/base/text.hpp"
#include "core/display/ansi_writer.hpp"
#include "core/display/show_data.hpp"
#include "core/engine/evaluate.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/startup.hpp"

namespace dv::cli {

namespace {

// Replaces the last start date that the Session constructor left in the engine, so it has to run
// after the session is built and before show_data. Without the option the engine keeps its date.
void apply_last_start(Session& s, const Options& options) {
  if (const auto last = options.value("last-start"))
    s.engine.last_start_date = format_ddmmyyyy(parse_cli_date(*last));
}

} // namespace

int command_show(const Options& options) {
  check_options(options, with_common({"days", "last-start", "format"}), 0, 0);
  const std::string format = options.value("format").value_or("text");
  if (format != "text" && format != "ansi" && format != "json")
    throw UsageError("--format takes text, ansi or json");
  Session s(options);
  apply_last_start(s, options);
  if (const auto days = options.value("days")) {
    // At most four digits keep std::stoi from throwing and the cast from overflowing: 9999 fits
    // into int16_t, whose maximum is 32767.
    static const std::regex digits(R"(^\d{1,4}$)");
    if (!std::regex_match(*days, digits)) throw UsageError("--days takes a whole number of days, 0 or more");
    s.engine.lead_time_override = true;
    s.engine.days_ahead = static_cast<int16_t>(std::stoi(*days));
  }
  // Saved before show_data runs, so that a flag already set at this point still counts in
  // event_today if the call changes it.
  const bool event_today_before = s.engine.event_today_seen;
  const ShowDataResult result = show_data(s.engine);
  if (!result.display.text) return 1; // the last file could not be read; its message is on stderr
  const FormattedText& text = *result.display.text;
  const bool event_today =
      event_today_before || s.engine.event_today_seen || !result.display.sound_file.empty();

  if (format == "text") {
    print(write_plain_text(text));
  } else if (format == "ansi") {
    print(write_ansi(text));
  } else {
    const std::string plain = lf_line_ends(text.plain_text());
    // The date line is the text up to the first line feed. Without one, find returns npos and
    // substr yields the whole text.
    std::string out = "{\n  \"date_line\": " + json_string(plain.substr(0, plain.find('\n'))) + ",\n";
    out += "  \"text\": " + json_string(plain) + ",\n  \"entries\": [";
    bool first = true;
    for (const SortedRow& row : result.table.rows) {
      // Group 0, negative numbers and numbers past the end of the list give an empty name. With a
      // group_list of size 4, groups 1 to 3 are looked up.
      const std::string group = row.group > 0 && static_cast<size_t>(row.group) < s.engine.group_list.size()
                                    ? s.engine.group_list[static_cast<size_t>(row.group)]
                                    : "";
      // The separator goes in front of each row, so no comma trails the last one, and an empty
      // table closes as "[]" on the same line.
      out += std::string(first ? "\n" : ",\n") + "    {\"group\": " + json_string(group) +
             ", \"text\": " + json_string(lf_line_ends(row.text)) +
             ", \"color\": " + std::to_string(row.color) +
             ", \"sort_date\": " + json_string(iso_date(row.sort_date)) + "}";
      first = false;
    }
    out += first ? "],\n" : "\n  ],\n";
    out += "  \"missed\": [";
    // The missed list is read from index 1: a missed_count of 2 reads slots 1 and 2 and leaves
    // slot 0 alone.
    for (int i = 1; i <= s.engine.missed_count; ++i) {
      const MissedEntry& m = s.engine.missed_list[static_cast<size_t>(i)];
      out += std::string(i == 1 ? "\n" : ",\n") + "    {\"date\": " + json_string(iso_date(m.record_date)) +
             ", \"template\": " + json_string(lf_line_ends(m.template_text)) + "}";
    }
    out += s.engine.missed_count ? "\n  ],\n" : "],\n";
    out += std::string("  \"event_today\": ") + (event_today ? "true" : "false") + ",\n";
    out += "  \"messages\": " + json_string_array(s.prompts.messages) + "\n}\n";
    print(out);
  }
  return 0;
}

// show_data is called here for what it leaves in the engine, and its result is dropped.
// missed_events_text then builds the output from that engine, so the two calls can't be swapped.
int command_missed(const Options& options) {
  check_options(options, with_common({"last-start"}), 0, 0);
  // Checked before the Session exists, because its constructor already seeds the data folder.
  if (!options.value("last-start")) throw UsageError("--last-start is required");
  Session s(options);
  apply_last_start(s, options);
  show_data(s.engine);
  print(lf_line_ends(missed_events_text(s.engine, s.engine.reference_date)));
  return 0;
}

// Expands one template, the single positional argument, for the record date in --date. Success is
// judged by the prompts: a message added during the expansion means exit code 1 and no text on
// stdout.
int command_expand(const Options& options) {
  check_options(options, with_common({"date", "event"}), 1, 1);
  const auto date = options.value("date");
  if (!date) throw UsageError("--date is required");
  Session s(options);
  const Date record_date = parse_cli_date(*date);
  // Without --event the event date is derived from the record date by next_anniversary, which
  // needs the engine the session has set up.
  Date event = options.value("event") ? parse_cli_date(*options.value("event"))
                                      : next_anniversary(s.engine, record_date);
  // The count is compared instead of testing for an empty list, so messages that were there before
  // the expansion don't make it fail.
  const size_t messages_before = s.prompts.messages.size();
  const std::string text = expand_template(s.engine, options.positional[0], record_date, event);
  if (s.prompts.messages.size() > messages_before) return 1;
  print_line(lf_line_ends(text));
  return 0;
}

} // namespace dv::cli
