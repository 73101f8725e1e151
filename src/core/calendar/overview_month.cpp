/*
 * Places days 1 to 31 on the button grid and builds the message for a clicked button. Both
 * directions start from the Monday-based column of day 1, so a click finds the same day that was
 * drawn there.
 */
#include "core/calendar/overview_month.hpp"

#include "core/astro/holidays.hpp"

namespace dv {
namespace {

// Monday = 0 .. Sunday = 6.
int monday_column(Date d) { return (weekday(d) + 5) % 7; }

bool has_text(const std::vector<std::string>& texts) {
  for (const std::string& text : texts)
    if (!text.empty()) return true;
  return false;
}

// Reverses the placement in overview_month: with day 1 on a Wednesday (column 2), button 2 gives
// 1, while button 1 gives 0 for no day.
int day_of_button(const MonthView& view, int button) {
  const int k = button - monday_column(make_date(view.view_year, view.view_month, 1)) + 1;
  return k >= 1 && k <= 31 ? k : 0;
}

} // namespace

OverviewMonth overview_month(const MonthView& view, Date today) {
  OverviewMonth out;
  out.first_button = monday_column(make_date(view.view_year, view.view_month, 1));
  const int length = days_in_month(view.view_year, view.view_month);
  const YearDates holidays = compute_year_dates(view.view_year);
  // Runs to 31 even in shorter months so that texts stored under a carried day still mark their
  // button; the highest index is 6 + 30 = 36, inside the array.
  for (int k = 1; k <= 31; ++k) {
    DayButton& b = out.buttons[static_cast<size_t>(out.first_button + k - 1)];
    b.day = k;
    b.captioned = k <= length;
    b.date = make_date(view.view_year, view.view_month, k);
    b.marked = has_text(view.month_entries[static_cast<size_t>(k)]);
    if (!b.captioned) continue;
    b.today = b.date == today;
    b.holiday = holiday_name_of(holidays, b.date);
  }
  return out;
}

std::optional<DayMessage> day_message(const MonthView& view, const LocaleNames& names, int button) {
  if (button < 0 || button >= kDayButtons) return std::nullopt;
  const int k = day_of_button(view, button);
  if (k == 0 || !has_text(view.month_entries[static_cast<size_t>(k)])) return std::nullopt;
  DayMessage out;
  for (const std::string& text : view.month_entries[static_cast<size_t>(k)]) {
    if (text.empty()) continue;
    if (!out.text.empty()) out.text += "\r\n";
    out.text += text;
  }
  const Date d = make_date(view.view_year, view.view_month, k);
  // Read back from the carried date instead of using k, so button day 29 in February 2001 is
  // titled as 1 March.
  const int day = day_of(d);
  out.title = names.weekday_name(d) + ", " + (day < 10 ? "0" : "") + std::to_string(day) + ". " +
              names.month_name(month_of(d)) + " " + std::to_string(year_of(d));
  return out;
}

} // namespace dv
