/*
 * Expands the "<name>" placeholders of a record's template into numbers, dates, sun times and
 * phrases. expand_template scans the text from left to right, looks each name up through a sorted
 * index of a fixed table, and passes the row found to one Expansion object, which holds the dates
 * for the whole template. Text between placeholders is copied as it stands. Two things outlive a
 * call: the caller's event date, which some placeholders overwrite, and the engine's last sun
 * times. Bad bracket syntax or a Failure on the way gives an empty result.
 */
#include "core/engine/expand.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/astro/sun.hpp"
#include "core/base/text.hpp"
#include "core/engine/reader.hpp"
#include "core/engine/yearly_date.hpp"
#include "core/settings/location.hpp"
#include "core/strings/catalogue.hpp"

namespace dv {
namespace {

// Selects the branch of Expansion::append. That switch has no default, so a value added here
// without a case there would expand to nothing.
enum class Op : unsigned char {
  DaysAfterDate,
  WeeksAfterDate,
  MonthsAfterDate,
  YearsAfterDate,
  FullYearsAfterDate,
  DaysBeforeDate,
  WeeksBeforeDate,
  MonthsBeforeDate,
  YearsBeforeDate,
  DaysBeforeEvent,
  WeeksBeforeEvent,
  MonthsBeforeEvent,
  RecordDate, // D in `pattern`
  EventDate,  // E in `pattern`
  Morning,    // morning time of `kind`
  Evening,
  EventText,
  EventTextFirst,
  LengthLong,
  LengthShort,
  Length,
};

// One table row. `pattern` is read for RecordDate and EventDate only; `kind` is read for Morning
// and Evening only, as the index into the sun times.
struct Placeholder {
  std::string_view name;
  Op op;
  std::string_view pattern = {};
  int kind = 0;
};

// The 81 names in the order of the language's table.
constexpr std::array<Placeholder, 81> kPlaceholders = {{
    {"days_after_date", Op::DaysAfterDate},
    {"weeks_after_date", Op::WeeksAfterDate},
    {"months_after_date", Op::MonthsAfterDate},
    {"years_after_date", Op::YearsAfterDate},
    {"full_years_after_date", Op::FullYearsAfterDate},
    {"days_before_date", Op::DaysBeforeDate},
    {"weeks_before_date", Op::WeeksBeforeDate},
    {"months_before_date", Op::MonthsBeforeDate},
    {"years_before_date", Op::YearsBeforeDate},
    {"days_before_event", Op::DaysBeforeEvent},
    {"weeks_before_event", Op::WeeksBeforeEvent},
    {"months_before_event", Op::MonthsBeforeEvent},
    {"day", Op::RecordDate, "d"},
    {"long_month", Op::RecordDate, "mmmm"},
    {"d", Op::RecordDate, "d"},
    {"dd", Op::RecordDate, "dd"},
    {"ddd", Op::RecordDate, "ddd"},
    {"dddd", Op::RecordDate, "dddd"},
    {"ddddd", Op::RecordDate, "ddddd"},
    {"w", Op::RecordDate, "w"},
    {"ww", Op::RecordDate, "ww"},
    {"m", Op::RecordDate, "m"},
    {"mm", Op::RecordDate, "mm"},
    {"mmm", Op::RecordDate, "mmm"},
    {"mmmm", Op::RecordDate, "mmmm"},
    {"q", Op::RecordDate, "q"},
    {"y", Op::RecordDate, "y"},
    {"yy", Op::RecordDate, "yy"},
    {"yyyy", Op::RecordDate, "yyyy"},
    {"d.m.", Op::RecordDate, "d. m."},
    {"dd.mm.", Op::RecordDate, "dd. mm."},
    {"d.mmm.", Op::RecordDate, "d. mmm."},
    {"d.mmmm", Op::RecordDate, "d. mmmm"},
    {"d.m.yy", Op::RecordDate, "d.m.yy"},
    {"d.m.yyyy", Op::RecordDate, "d. m. yyyy"},
    {"dd.mm.yy", Op::RecordDate, "dd.mm.yy"},
    {"dd.mm.yyyy", Op::RecordDate, "dd. mm. yyyy"},
    {"d.mmm.yy", Op::RecordDate, "d. mmm. yy"},
    {"d.mmm.yyyy", Op::RecordDate, "d. mmm. yyyy"},
    {"d.mmmm.yy", Op::RecordDate, "d. mmmm yy"},
    {"d.mmmm.yyyy", Op::RecordDate, "d. mmmm yyyy"},
    {"event_d", Op::EventDate, "d"},
    {"event_dd", Op::EventDate, "dd"},
    {"event_ddd", Op::EventDate, "ddd"},
    {"event_dddd", Op::EventDate, "dddd"},
    {"event_ddddd", Op::EventDate, "ddddd"},
    {"event_w", Op::EventDate, "w"},
    {"event_ww", Op::EventDate, "ww"},
    {"event_m", Op::EventDate, "m"},
    {"event_mm", Op::EventDate, "mm"},
    {"event_mmm", Op::EventDate, "mmm"},
    {"event_mmmm", Op::EventDate, "mmmm"},
    {"event_q", Op::EventDate, "q"},
    {"event_y", Op::EventDate, "y"},
    {"event_yy", Op::EventDate, "yy"},
    {"event_yyyy", Op::EventDate, "yyyy"},
    {"event_d.m.", Op::EventDate, "d. m."},
    {"event_dd.mm.", Op::EventDate, "dd. mm."},
    {"event_d.mmm.", Op::EventDate, "d. mmm."},
    {"event_d.mmmm", Op::EventDate, "d. mmmm"},
    {"event_d.m.yy", Op::EventDate, "d.m.yy"},
    {"event_d.m.yyyy", Op::EventDate, "d. m. yyyy"},
    {"event_dd.mm.yy", Op::EventDate, "dd.mm.yy"},
    {"event_dd.mm.yyyy", Op::EventDate, "dd. mm. yyyy"},
    {"event_d.mmm.yy", Op::EventDate, "d. mmm. yy"},
    {"event_d.mmm.yyyy", Op::EventDate, "d. mmm. yyyy"},
    {"event_d.mmmm.yy", Op::EventDate, "d. mmmm yy"},
    {"event_d.mmmm.yyyy", Op::EventDate, "d. mmmm yyyy"},
    {"sunrise", Op::Morning, {}, 1},
    {"sunset", Op::Evening, {}, 1},
    {"dawn1", Op::Morning, {}, 2},
    {"dawn2", Op::Morning, {}, 3},
    {"dawn3", Op::Morning, {}, 4},
    {"dusk1", Op::Evening, {}, 2},
    {"dusk2", Op::Evening, {}, 3},
    {"dusk3", Op::Evening, {}, 4},
    {"days_before_event_text", Op::EventText},
    {"days_before_event_text_first", Op::EventTextFirst},
    {"length_of_day_long", Op::LengthLong},
    {"length_of_day_short", Op::LengthShort},
    {"length_of_day", Op::Length},
}};

// Ordered by length first, so most probes of a lookup compare no characters.
bool shorter_or_before(std::string_view a, std::string_view b) {
  // Sorting and searching must both use this order, or the binary search misses names. "yy" comes
  // before "day" because it is shorter; "dd" comes before "mm" by its characters.
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The names are distinct, so a lookup by name finds the same row as a search in table order.
const Placeholder* find_placeholder(std::string_view name) {
  // Built once, at the first lookup. It holds pointers into kPlaceholders, which exists for the
  // whole program, so the table itself can keep its readable order.
  static const auto sorted = [] {
    std::array<const Placeholder*, kPlaceholders.size()> s{};
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = &kPlaceholders[i];
    std::sort(s.begin(), s.end(), [](auto* a, auto* b) { return shorter_or_before(a->name, b->name); });
    return s;
  }();
  // lower_bound gives the first row not ordered before `name`, which for an unknown name is some
  // other row or the end. Hence both checks before the row is returned. An empty name lands on the
  // first row and fails the comparison.
  const auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                                   [](auto* p, std::string_view n) { return shorter_or_before(p->name, n); });
  return it != sorted.end() && (*it)->name == name ? *it : nullptr;
}

// The minus sign does not count towards min_digits: 5 with two digits gives "05", and -5 gives
// "-05". A number that is already longer is not cut.
void append_number(std::string& out, long long value, int min_digits = 1) {
  char buf[24];
  char* end = std::to_chars(buf, buf + sizeof buf, value < 0 ? -value : value).ptr;
  if (value < 0) out += '-';
  for (long long pad = min_digits - (end - buf); pad > 0; --pad) out += '0';
  out.append(buf, end);
}

// Writes d (with its calendar parts p) in a pattern of format codes (d..ddddd, m..mmmm, y, yy,
// yyyy, w, ww, q); other characters are copied.
void append_date(std::string& out, std::string_view pattern, Date d, const Ymd& p, const LocaleNames& names) {
  // Each pass takes one run of equal characters, and the length of the run chooses the form. "d.
  // mmm. yy" splits into "d", ".", " ", "mmm", ".", " ", "yy".
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    i += run;
    switch (c) {
    case 'd':
      // For one or two letters the run length is also the minimum number of digits: day 5 is "5"
      // for "d" and "05" for "dd". Five or more give the locale's short date.
      if (run <= 2)
        append_number(out, p.day, static_cast<int>(run));
      else if (run == 3)
        out += names.weekday_abbr(d);
      else if (run == 4)
        out += names.weekday_name(d);
      else
        out += names.short_date(d);
      break;
    case 'm':
      if (run <= 2)
        append_number(out, p.month, static_cast<int>(run));
      else if (run == 3)
        out += names.month_abbr(p.month);
      else
        out += names.month_name(p.month);
      break;
    case 'y':
      // A single "y" is the day of the year, not a short year. "yy" needs the padding: 2005 % 100
      // is 5 and must appear as "05".
      if (run == 1)
        append_number(out, day_of_year(d));
      else if (run == 2)
        append_number(out, p.year % 100, 2);
      else
        append_number(out, p.year);
      break;
    case 'w':
      append_number(out, run == 1 ? weekday(d) : sunday_week(d));
      break;
    case 'q':
      // Months 1 to 3 give quarter 1; month 12 gives 11 / 3 + 1 = 4.
      append_number(out, (p.month - 1) / 3 + 1);
      break;
    default:
      out.append(run, c);
    }
  }
}

// Sundays after `from` up to and including `to`; negative when `to` is earlier.
int calendar_weeks(Date from, Date to) {
  // Serial 1 (31 December 1899) was a Sunday; this counts Sunday-started weeks.
  const auto week = [](Date d) {
    // Rounds down for dates before serial 1 as well. C++ division cuts towards zero, which would
    // put s = -6 to -1 into the same week as 0 to 6; here -1 and -7 both give week -1, and -8
    // gives -2. From a Saturday to the next day is therefore 1 week, from a Sunday to the
    // following Saturday 0.
    const int s = d.serial() - 1;
    return s >= 0 ? s / 7 : -((-s + 6) / 7);
  };
  return week(to) - week(from);
}

// The days are ignored: from 31 January to 1 February counts as 1 month.
int months_between(const Ymd& from, const Ymd& to) {
  return (to.year - from.year) * 12 + (to.month - from.month);
}

// Day and month of x compared with those of y within a year: negative, 0 or positive.
int compare_day_in_year(const Ymd& x, const Ymd& y) {
  // The factor 32 is larger than the last day of a month, so the month decides first: 31 January
  // gives 63 and 1 February 65.
  return (x.month * 32 + x.day) - (y.month * 32 + y.day);
}

// `reference_year` must be the year of `reference`; only then is one step to the following year
// enough. An anniversary on `reference` itself is returned, not the one a year later.
Date anniversary_on_or_after(const Ymd& date, Date reference, int reference_year, Feb29Day feb29) {
  const Date a = yearly_date(reference_year, date.month, date.day, feb29);
  return a < reference ? yearly_date(reference_year + 1, date.month, date.day, feb29) : a;
}

void append_event_text(std::string& out, int days, bool capital, Language language) {
  if (days == 0) {
    out += text_in(language, capital ? "Heute" : "heute");
  } else if (days == 1) {
    out += text_in(language, capital ? "Morgen" : "morgen");
  } else {
    // The phrase has no blank before %1, so a number from 2 upwards brings its own, as in "in 5
    // Tagen". A negative number has its minus sign in that place.
    std::string number = days >= 0 ? " " : "";
    append_number(number, days);
    out += text_in(language, capital ? "In%1 Tagen" : "in%1 Tagen", {number});
  }
}

// Works for one template. The record date and reference date are copies, but e_ refers to the
// caller's event date, so an assignment to it reaches the placeholders further right and the
// caller.
class Expansion {
public:
  // dp_ and tp_ are computed from d_ and t_. Members are initialised in the order of their
  // declaration, so d_ and t_ must stay declared before them.
  Expansion(Engine& engine, Date record_date, Date& event_date)
      : engine_(engine), d_(record_date), e_(event_date), t_(engine.reference_date), dp_(to_ymd(d_)),
        tp_(to_ymd(t_)) {}

  void append(const Placeholder& ph, std::string& out) {
    switch (ph.op) {
    case Op::DaysAfterDate:
      return append_number(out, t_ - d_);
    case Op::WeeksAfterDate:
      return append_number(out, calendar_weeks(d_, t_));
    case Op::MonthsAfterDate:
      return append_number(out, months_between(dp_, tp_));
    // Counts the year of life in progress once the birthday is over. For a record of 10 May 1990
    // it gives 34 up to and including 10 May 2024, and 35 from 11 May.
    case Op::YearsAfterDate:
      return append_number(out, tp_.year - dp_.year +
                                    (compare_day_in_year(birthday_this_year(), tp_) < 0 ? 1 : 0));
    // Counts completed years. With the same record it gives 33 until 9 May 2024 and 34 from 10
    // May, the birthday itself included.
    case Op::FullYearsAfterDate:
      return append_number(out, tp_.year - dp_.year -
                                    (compare_day_in_year(birthday_this_year(), tp_) > 0 ? 1 : 0));
    case Op::DaysBeforeDate:
      return append_number(out, d_ - t_);
    case Op::WeeksBeforeDate:
      return append_number(out, calendar_weeks(t_, d_));
    case Op::MonthsBeforeDate:
      return append_number(out, months_between(tp_, dp_));
    // Compares the year numbers only: from 31 December to the next day is already 1.
    case Op::YearsBeforeDate:
      return append_number(out, dp_.year - tp_.year);
    case Op::DaysBeforeEvent:
      return append_number(out, next_event() - t_);
    // This case and the next store the next anniversary in e_, which changes what event date and
    // event text placeholders after them show. end_record also computes days_to_event from the
    // changed date. Unlike WeeksBeforeDate, this counts full spans of seven days: 10 days give 1.
    case Op::WeeksBeforeEvent:
      e_ = next_event();
      return append_number(out, (e_ - t_) / 7);
    case Op::MonthsBeforeEvent:
      e_ = next_event();
      return append_number(out, months_between(tp_, to_ymd(e_)));
    case Op::RecordDate:
      return append_date(out, ph.pattern, d_, dp_, *engine_.locale);
    case Op::EventDate:
      return append_date(out, ph.pattern, e_, to_ymd(e_), *engine_.locale);
    case Op::Morning:
      out += format_sun_time(sun().morning[ph.kind], engine_.language);
      return;
    case Op::Evening:
      out += format_sun_time(sun().evening[ph.kind], engine_.language);
      return;
    case Op::EventText:
      return append_event_text(out, e_ - t_, false, engine_.language);
    case Op::EventTextFirst:
      return append_event_text(out, e_ - t_, true, engine_.language);
    case Op::LengthLong:
      return append_length(out, text_in(engine_.language, " Stunden "),
                           text_in(engine_.language, " Minuten"));
    case Op::LengthShort:
      return append_length(out, " h ", " min");
    case Op::Length:
      return append_length(out, ":", "");
    }
  }

private:
  // The record's day and month that an age counts from this year. 29 February stays itself when
  // 1 March is the chosen day: compared with today's day it already counts from 1 March.
  // The day the record falls on in T's year: a 29 February birthday is reached on the day the
  // yearly date rule gives in a common year, not on 29 February.
  Ymd birthday_this_year() const {
    return to_ymd(yearly_date(tp_.year, dp_.month, dp_.day, engine_.settings.Feb29InCommonYears));
  }
  // Worked out from the record's day and month alone, as a yearly event; the event date passed in
  // is not consulted.
  Date next_event() const {
    return anniversary_on_or_after(dp_, t_, tp_.year, engine_.settings.Feb29InCommonYears);
  }

  // Computed at the first sun placeholder of a template; a failing computation leaves the times
  // of the last successful one.
  const SunTimes& sun() {
    if (!sun_computed_) {
      // The times are those of the record date, not of today or the event date. The flag limits
      // this to one computation per template, however many sun placeholders it has.
      local_sun_times(engine_.settings, engine_.daylight_flag, d_, engine_.last_sun_times);
      sun_computed_ = true;
    }
    return engine_.last_sun_times;
  }

  // day_length is split as minutes: 485 gives "08" and "05", so "08:05" with ":" as the hours
  // unit.
  void append_length(std::string& out, std::string_view hours_unit, std::string_view minutes_unit) {
    const int length = day_length(sun());
    append_number(out, length / 60, 2);
    out += hours_unit;
    append_number(out, length % 60, 2);
    out += minutes_unit;
  }

  Engine& engine_;
  Date d_;
  Date& e_;
  Date t_;
  Ymd dp_; // calendar parts of D and T
  Ymd tp_;
  bool sun_computed_ = false;
};

// Stops at either bracket, so that the caller also notices a ">" that has no "<" before it.
std::size_t find_bracket(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i)
    if (text[i] == '<' || text[i] == '>') return i;
  return std::string_view::npos;
}

// quiet_expansion silences only the message; expand_template still returns an empty text.
void report_syntax_error(Engine& engine, std::string_view template_text) {
  if (engine.quiet_expansion) return;
  std::string text = "Syntaxfehler in Datei: " + engine.current_file_name +
                     "\r\nZeile:  " + std::to_string(engine.lines_read) + "\r\n";
  text += template_text;
  report_reading_message(engine, text);
}

} // namespace

// `last` is the position of the last character replaced, hence the + 1. In "a<d>b", first 1 and
// last 3 with "5" give "a5b".
void replace_span(std::string& text, std::string_view replacement, std::size_t first, std::size_t last) {
  text.replace(first, last - first + 1, trim_blanks(replacement));
}

// Gives 0 on the anniversary itself; one that has passed this year counts to next year's.
int days_to_anniversary(Date date, Date reference, Feb29Day feb29) {
  return anniversary_on_or_after(to_ymd(date), reference, year_of(reference), feb29) - reference;
}

// The name is passed without its brackets and must match exactly, capitals included.
bool is_placeholder_name(std::string_view name) { return find_placeholder(name) != nullptr; }

// `event_date` is both input and output, and a change made before an error stays in place although
// the returned text is empty.
std::string expand_template(Engine& engine, std::string_view template_text, Date record_date,
                            Date& event_date) {
  // Text without "<" is returned unchanged, even when it contains ">".
  if (template_text.find('<') == std::string_view::npos) return std::string(template_text);
  try {
    std::string out;
    out.reserve(template_text.size() + 32);
    Expansion expansion(engine, record_date, event_date);
    std::string piece;
    // Appending instead of replacing in place keeps huge lines linear. Expanded text holds neither
    // "<" nor ">" (no replacement brings one), so scanning on from the last placeholder finds what
    // a search from the start of the partly expanded text would find.
    std::size_t from = 0;
    // `from` is the first character not yet copied to `out`. It moves only past a finished
    // placeholder, so the plain text before the next one is still to be added.
    for (std::size_t p = find_bracket(template_text, 0); p != std::string_view::npos;
         p = find_bracket(template_text, from)) {
      // Setting q to p marks a ">" that closes nothing.
      const std::size_t q = template_text[p] == '<' ? template_text.find('>', p + 1) : p;
      if (q == p || q == std::string_view::npos) { // ">" before the first "<", or no ">" after it
        // A stray ">" is plain text as long as no "<" follows: "<d> > x" keeps its tail, while "x
        // > <d>" is an error. For an unclosed "<" this search finds p itself, so that case ends in
        // the error.
        if (template_text.find('<', p) == std::string_view::npos) break;
        report_syntax_error(engine, template_text);
        return {};
      }
      // An unknown name leaves `piece` empty, so the placeholder disappears from the text without
      // a message.
      piece.clear();
      if (const Placeholder* ph = find_placeholder(template_text.substr(p + 1, q - p - 1)))
        expansion.append(*ph, piece);
      out.append(template_text.substr(from, p - from));
      out.append(trim_blanks(piece));
      from = q + 1;
    }
    // Adds everything after the last placeholder, including a stray ">" that ended the loop.
    out.append(template_text.substr(from));
    return out;
  } catch (const Failure&) {
    // The text built so far is dropped, so a half-expanded line is not returned.
    report_syntax_error(engine, template_text);
    return {};
  }
}

} // namespace dv
