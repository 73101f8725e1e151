/*
 * Gathers what is needed around the program's start: the main file handed over, captions with
 * version or countdown, the test for a first start, and the text of missed events. The functions
 * stand alone, except that the version texts share one dotted form. Only the missed events text
 * works through the engine's reference date, which it moves and puts back.
 */
#include "core/engine/startup.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/base/number.hpp"
#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/base/version.hpp"
#include "core/engine/evaluate.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/yearly_date.hpp"

namespace dv {

void open_handed_over_file(Engine& engine, const std::string& file) {
  // The main file is entry 1 and entry 0 is unused, so the list needs two entries.
  if (engine.data_files.size() < 2) engine.data_files.resize(2);
  engine.data_files[1] = resolve_in_folder(engine.program_folder, file);
  engine.main_file_replaced = true;
}

std::string dotted_version() {
  return std::to_string(kProgramVersion.major_part) + "." + std::to_string(kProgramVersion.minor_part) + "." +
         std::to_string(kProgramVersion.revision);
}

std::string auto_close_caption(double seconds, int tick_count) {
  // With 10.5 seconds, tick 1 shows 10 and tick 10 shows 1.
  const double remaining = std::floor(seconds) - tick_count + 1;
  // Room for the largest double, which has 309 digits before the point.
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", remaining);
  return std::string("Dorvalen - Automatisches Schliessen in") + (remaining < 0 ? "" : " ") + digits +
         " Sekunden";
}

std::string main_window_caption() { return "Dorvalen - Version " + dotted_version() + " beta"; }
std::string version_label() { return "Version " + dotted_version() + " beta"; }

int current_version_number() {
  // The parts are joined as digits, not added: 2.1.3 becomes 213.
  return static_cast<int>(leading_number(std::to_string(kProgramVersion.major_part) +
                                         std::to_string(kProgramVersion.minor_part) +
                                         std::to_string(kProgramVersion.revision)));
}

bool first_start_due(const std::optional<std::string>& stored_version, int current_version) {
  if (!stored_version) return true;
  try {
    // An equal number is no first start; only a higher current one is.
    return current_version > to_int16(leading_number(*stored_version));
  } catch (const NumberRangeError&) {
    // A stored number beyond any version we could have written counts as newer than ours.
    return leading_number(*stored_version) < 0;
  }
}

namespace {

// One calendar year back from the next anniversary of record_date.
Date previous_anniversary(const Engine& engine, Date record_date) {
  const Ymd a = to_ymd(next_anniversary(engine, record_date));
  const Feb29Day feb29 = engine.settings.Feb29InCommonYears;
  if (feb29 == Feb29Day::February28) {
    const Ymd r = to_ymd(record_date);
    // Starts from the record's own day, not from a's, so that a 29 February is placed anew for the
    // earlier year.
    return yearly_date(a.year - 1, r.month, r.day, feb29);
  }
  // Keeping day and month; 29 February becomes 28 February.
  const int day = (a.month == 2 && a.day == 29 && !is_leap_year(a.year - 1)) ? 28 : a.day;
  return make_date(a.year - 1, a.month, day);
}

} // namespace

std::string missed_events_text(Engine& engine, Date today) {
  struct Item {
    Date event;
    std::string text;
  };
  std::vector<Item> items;
  const Date saved_reference = engine.reference_date;
  engine.reference_date = today;
  for (int i = 1; i <= engine.missed_count; ++i) {
    const MissedEntry& m = engine.missed_list[static_cast<size_t>(i)];
    // Today stands in when the anniversary lies outside the range of dates.
    Date event = today;
    try {
      event = previous_anniversary(engine, m.record_date);
    } catch (const DateRangeError&) {
    }
    // The template is expanded as if read on the day of the event. Today must be back before the
    // next entry, whose anniversary is sought from it.
    engine.reference_date = event;
    Date event_for_expansion = event;
    std::string text = expand_template(engine, m.template_text, m.record_date, event_for_expansion);
    engine.reference_date = today;
    items.push_back({event, std::move(text)});
  }
  engine.reference_date = saved_reference;
  // Stable, so events on the same day keep the order of the missed list.
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.event < b.event; });
  std::string out;
  for (const auto& it : items)
    out += std::string(trim_blanks(engine.locale->short_date(it.event))) + ": " +
           std::string(trim_blanks(it.text));
  return out;
}

} // namespace dv
