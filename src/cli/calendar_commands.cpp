// Commands of the calendar windows: the overview month, the month list and the list of places.
#include <cstdio>
#include <regex>

#include "cli/commands.hpp"
#include "cli/json.hpp"
#include "cli/output.hpp"
#include "cli/session.hpp"
#include "core/astro/places.hpp"
#include "core/base/text.hpp"
#include "core/calendar/month_list.hpp"
#include "core/calendar/overview_month.hpp"
#include "core/display/show_data.hpp"

namespace dv::cli {

namespace {

// The buttons a user can see something on: the days of the month and a marked blank button.
bool shown(const DayButton& b) { return b.captioned || b.marked; }

// Six rows of seven cells under "Mo" to "So"; a marked day carries "*"; trailing blank rows left out.
std::string grid_text(const MonthView& view, const OverviewMonth& grid, const LocaleNames& names) {
  std::string out = names.month_name(view.view_month) + " " + std::to_string(view.view_year) + "\n";
  out += "Mo  Di  Mi  Do  Fr  Sa  So\n";
  // Looks backwards for the last button with something to see. The search stops at button 0, so
  // one row is printed even when no button is shown.
  int last = kDayButtons - 1;
  while (last > 0 && !shown(grid.buttons[static_cast<size_t>(last)])) --last;
  // Rows up to the one holding that button: last = 34 gives 34 / 7 = 4, so rows 0 to 4 are
  // printed, and last = 35 adds row 5.
  for (int row = 0; row <= last / 7; ++row) {
    std::string line;
    for (int column = 0; column < 7; ++column) {
      const DayButton& b = grid.buttons[static_cast<size_t>(row * 7 + column)];
      const std::string day = b.captioned ? std::to_string(b.day) : "";
      // Each cell is four characters wide to stand under the headings: a marked 5 becomes " 5* ",
      // a marked blank button "  * ". The padding relies on day numbers of at most two digits,
      // since 2 - day.size() is unsigned and would wrap.
      line += std::string(2 - day.size(), ' ') + day + (b.marked ? "* " : "  ");
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

// Builds the JSON by hand. Only shown buttons appear under "days", while first_button tells where
// the month starts in the grid. The messages are handed in by the caller, which decides which ones
// belong to this month.
std::string grid_json(const MonthView& view, const OverviewMonth& grid,
                      const std::vector<std::string>& messages) {
  std::string out = "{\n  \"year\": " + std::to_string(view.view_year) +
                    ",\n  \"month\": " + std::to_string(view.view_month) +
                    ",\n  \"first_button\": " + std::to_string(grid.first_button) + ",\n  \"days\": [";
  bool first = true;
  for (const DayButton& b : grid.buttons) {
    if (!shown(b)) continue;
    // The texts are looked up by day number in view.month_entries, so collect_month_entries has to
    // run before this. Empty texts are dropped, and a day without any gets an empty array.
    std::vector<std::string> texts;
    for (const std::string& t : view.month_entries[static_cast<size_t>(b.day)])
      if (!t.empty()) texts.push_back(lf_line_ends(t));
    // The comma goes before each day but the first, so none is left over after the last one.
    out += std::string(first ? "\n" : ",\n") + "    {\"date\": " + json_string(iso_date(b.date)) +
           ", \"marked\": " + (b.marked ? "true" : "false") + ", \"holiday\": " + json_string(b.holiday) +
           ", \"texts\": " + json_string_array(texts) + "}";
    first = false;
  }
  return out + "\n  ],\n  \"messages\": " + json_string_array(messages) + "\n}\n";
}

// Puts the direction letter straight after the seconds, the order in which the sun command takes
// --longitude and --latitude.
std::string angle_text(const PlaceField& degrees, const PlaceField& minutes, const PlaceField& seconds,
                       const std::string& direction) {
  return field_text(degrees) + ":" + field_text(minutes) + ":" + field_text(seconds) + direction;
}

// The month of the arguments YEAR MONTH, or bad usage.
MonthView month_of_arguments(const Options& options, const std::string& command) {
  // The digit limit makes stoi safe from overflow; the real ranges are checked after the
  // conversion. "2024 13" passes this pattern and then fails as no such month.
  static const std::regex number(R"(^\d{1,4}$)");
  if (!std::regex_match(options.positional[0], number) || !std::regex_match(options.positional[1], number))
    throw UsageError(command + " takes YEAR MONTH");
  // Only year and month are set here. The entries of the days are filled later by
  // collect_month_entries.
  MonthView view;
  view.view_year = std::stoi(options.positional[0]);
  view.view_month = std::stoi(options.positional[1]);
  if (view.view_year < 100 || view.view_year > 9999 || view.view_month < 1 || view.view_month > 12)
    throw UsageError("no such month");
  return view;
}

} // namespace

int command_month(const Options& options) {
  check_options(options, with_common({}), 2, 2);
  MonthView view = month_of_arguments(options, "month");
  Session s(options);
  show_data(s.engine); // finds the linked files
  const bool complete = collect_month_entries(s.engine, view, s.engine.reference_date);
  print(lf_line_ends(month_list_text(view, s.names)));
  // The list is printed even when the collection was not complete; only the exit code tells the
  // difference.
  return complete ? 0 : 1;
}

int command_calendar(const Options& options) {
  check_options(options, with_common({"format"}), 2, 2);
  const std::string format = options.value("format").value_or("text");
  if (format != "text" && format != "json") throw UsageError("--format takes text or json");
  MonthView view = month_of_arguments(options, "calendar");
  Session s(options);
  show_data(s.engine); // finds the linked files
  // Messages raised so far, while the session opened and the linked files were found, are left out
  // of the JSON. With 2 messages here and 5 at the end, the last 3 are reported. CliPrompts has
  // already printed the ones it recorded on stderr.
  const size_t messages_before = s.prompts.messages.size();
  const bool complete = collect_month_entries(s.engine, view, s.engine.reference_date);
  const OverviewMonth grid = overview_month(view, s.engine.reference_date);
  if (format == "text") {
    std::fputs(grid_text(view, grid, s.names).c_str(), stdout);
  } else {
    const std::vector<std::string> messages(s.prompts.messages.begin() + static_cast<long>(messages_before),
                                            s.prompts.messages.end());
    std::fputs(grid_json(view, grid, messages).c_str(), stdout);
  }
  return complete ? 0 : 1;
}

int command_places(const Options& options) {
  check_options(options, with_common({}), 0, 0);
  Session s(options);
  PlacesTable table;
  // The rows that were read are still printed when this returns false, and the exit code is then
  // 1.
  const bool complete = read_places(table, s.home, s.prompts);
  // Places are numbered from 1 and place_count is itself a valid index, hence the <=.
  for (int i = 1; i <= table.place_count; ++i) {
    const Place& p = table.places[static_cast<size_t>(i)];
    // Either case of the letter counts. Whatever is not "O" is printed as "W", and below whatever
    // is not "S" as "N", so a missing letter also ends up there.
    const bool east = p.longitude_direction == "O" || p.longitude_direction == "o";
    const bool south = p.latitude_direction == "S" || p.latitude_direction == "s";
    std::printf(
        "%s\t%s\t%s\t%s\t%s\n", p.name.c_str(),
        angle_text(p.longitude_degrees, p.longitude_minutes, p.longitude_seconds, east ? "O" : "W").c_str(),
        angle_text(p.latitude_degrees, p.latitude_minutes, p.latitude_seconds, south ? "S" : "N").c_str(),
        field_text(p.gmt_difference).c_str(), field_text(p.height).c_str());
  }
  return complete ? 0 : 1;
}

} // namespace dv::cli
