#include "core/display/show_data.hpp"

#include <algorithm>
#include <exception>

#include "core/astro/holidays.hpp"
#include "core/base/path.hpp"
#include "core/base/steps.hpp"
#include "core/base/text.hpp"
#include "core/engine/reader.hpp"
#include "core/engine/startup.hpp"
#include "core/strings/catalogue.hpp"

namespace dv {
namespace {

constexpr const char* kCrLf = "\r\n";

// The project's first release: on this day and the two before it the display greets the user.
constexpr int kGreetingMonth = 12;
constexpr int kGreetingDay = 16;
constexpr std::array<const char*, 3> kGreetingDayTexts = {"habe heute Geburtstag!", "habe morgen Geburtstag!",
                                                          "habe übermorgen Geburtstag!"};
constexpr std::array<const char*, 5> kGreetingLines = {
    "Dorvalen", "ein Erinnerungsprogramm für den Linux-Desktop", "erstmals erschienen am 16. Dezember",
    "Grüße gern an die Entwickler des Projekts", "Danke, dass ihr Dorvalen benutzt!"};

// Runs one step of a routine; an error shows the routine's message and the routine goes on.
template <class Step> void routine_step(Engine& engine, const char* routine, Step step) {
  run_step(step, [&] { report_routine_error(engine.prompts, routine); });
}

int group_count(const Engine& engine) { return std::max(static_cast<int>(engine.group_list.size()) - 1, 0); }

// Appends text at the end with the attributes in force, as the view's selection would.
struct Writer {
  FormattedText& out;
  TextAttributes selection;
  void insert(const std::string& text) { out.append(text, selection); }
};

std::string date_line(const Engine& engine) {
  const Date day = engine.reference_date;
  std::string line = engine.locale->weekday_name(day) + ", " + std::to_string(day_of(day)) + "." +
                     std::to_string(month_of(day)) + "." + std::to_string(year_of(day));
  const std::string holiday = text_in(engine.language, holiday_name_of(day));
  if (!holiday.empty()) line += ", " + holiday;
  return line;
}

void write_greeting(Writer& w, Date day, Language language) {
  const int days_before = make_date(year_of(day), kGreetingMonth, kGreetingDay) - day;
  if (days_before < 0 || days_before > 2) return;
  w.insert(text_in(language, "Hi, ich (der Autor des Programms)") + kCrLf);
  w.insert(text_in(language, kGreetingDayTexts[days_before]) + kCrLf);
  w.insert(text_in(language, "Bitte schreibt mir doch eine Postkarte aus eurer Stadt") + kCrLf + kCrLf);
  for (const char* line : kGreetingLines) w.insert(text_in(language, line) + kCrLf);
  w.insert(kCrLf);
}

void write_groups(Writer& w, const Engine& engine, const SortedTable& table) {
  const Settings& s = engine.settings;
  const int shown = std::min(group_count(engine), kShownGroups);
  for (int g = 0; g <= shown; ++g) {
    if (table.first[g] == table.end[g]) continue;
    if (g > 0) {
      if (s.SupressSpace) w.insert(kCrLf);
      w.selection.color = s.RecordColor;
      w.selection.underline = true;
      w.selection.bold = true;
      w.insert(engine.group_list[g] + ":" + kCrLf + kCrLf);
      w.selection.underline = false;
      w.selection.bold = s.FontBold;
    }
    for (size_t r = table.first[g]; r < table.end[g]; ++r) {
      const SortedRow& row = table.rows[r];
      if (!row.text.empty()) {
        w.selection.color = row.color;
        w.insert(row.text);
      }
      if (!s.SupressSpace) w.insert(kCrLf);
    }
  }
}

void compose(Engine& engine, const SortedTable& table, FormattedText& out) {
  const Settings& s = engine.settings;
  out.left_indent = 100;
  out.background = s.BackgroundColor;
  // Clearing the view resets its attributes, so the date line takes the view's own font.
  Writer w{out, {}};
  routine_step(engine, "display", [&] {
    w.selection.color = s.RecordColor;
    w.selection.bold = true;
    w.selection.underline = true;
    w.insert(date_line(engine));
    w.selection.underline = false;
    w.selection.bold = false;
    w.insert(std::string(kCrLf) + kCrLf);
  });

  w.selection.bold = s.FontBold;
  w.selection.italic = s.FontItalic;
  if (!s.FontName.empty()) {
    w.selection.font_name = s.FontName;
    w.selection.font_size = s.FontSize;
  }
  w.selection.color = s.RecordColor;
  routine_step(engine, "display", [&] { write_greeting(w, engine.reference_date, engine.language); });
  routine_step(engine, "display", [&] { write_groups(w, engine, table); });
  // Groups beyond the tenth have no place in the display.
  if (group_count(engine) > kShownGroups) report_routine_error(engine.prompts, "display");
}

} // namespace

ShowDataResult show_data(Engine& engine) {
  ShowDataResult result;
  engine.missed_count = 0;
  engine.next_entry = 1;
  engine.data_file_count = 1;
  engine.data_files.resize(2);
  routine_step(engine, "show_data", [&] {
    if (const auto& file = engine.switches.file; file && !engine.main_file_replaced)
      engine.data_files[1] = resolve_in_folder(engine.program_folder, *file);
  });
  for (DisplayEntry& entry : engine.display) entry.text.clear();
  // Reading the main file may add linked files; they are read after it in this same loop.
  for (int f = 1; f <= engine.data_file_count && f <= kMaxDataFiles; ++f) {
    // A copy: reading may grow data_files.
    const std::string path = engine.data_files[f];
    routine_step(engine, "show_data", [&] { read_data_file(engine, path); });
  }
  if (engine.switches.no_events && engine.next_entry == 1) {
    result.end_program = true;
    return result;
  }
  result.table = sort_by_group(engine);
  result.display = display(engine, result.table);
  return result;
}

SortedTable sort_by_group(Engine& engine) {
  SortedTable table;
  const int shown = std::min(group_count(engine), kShownGroups);
  routine_step(engine, "sort_by_group", [&] {
    std::vector<std::string> names(static_cast<size_t>(shown) + 1);
    for (int g = 1; g <= shown; ++g) names[g] = to_lower(engine.group_list[g]);
    // Each entry's group name in lower case once; an entry goes to every group of that name.
    std::vector<std::vector<int>> members(names.size());
    for (int i = 1; i < engine.next_entry; ++i) {
      const std::string group = to_lower(engine.display[i].group);
      for (size_t g = 0; g < names.size(); ++g)
        if (group == names[g]) members[g].push_back(i);
    }
    for (size_t g = 0; g < names.size(); ++g) {
      table.first[g] = table.rows.size();
      for (const int i : members[g]) {
        const DisplayEntry& entry = engine.display[i];
        table.rows.push_back({entry.text, entry.sort_date, entry.color, static_cast<int>(g),
                              entry.days_to_event, entry.occurrence});
      }
      table.end[g] = table.rows.size();
      // Stable: rows with equal dates keep their reading order, as a neighbour-exchange sort would.
      std::stable_sort(table.rows.begin() + table.first[g], table.rows.end(),
                       [](const SortedRow& a, const SortedRow& b) { return a.sort_date < b.sort_date; });
    }
  });
  if (group_count(engine) > kShownGroups) report_routine_error(engine.prompts, "sort_by_group");
  return table;
}

DisplayResult display(Engine& engine, const SortedTable& table) {
  DisplayResult result;
  if (engine.file_read) compose(engine, table, result.text.emplace());
  if (engine.event_today_seen && engine.settings.PlaySound) {
    result.sound_file = engine.settings.SoundFile;
    engine.event_today_seen = false;
  }
  return result;
}

} // namespace dv
