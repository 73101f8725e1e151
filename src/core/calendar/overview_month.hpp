#pragma once
// The overview calendar's month: 42 day buttons in six rows, Monday first, the days with records
// marked, and the message a click on a day shows. The window and the command line share it.
#include <array>
#include <optional>
#include <string>

#include "core/base/locale.hpp"
#include "core/calendar/month_entries.hpp"

namespace dv {

inline constexpr int kDayButtons = 42;

struct DayButton {
  int day = 0;            // day of the month the button stands for, 1..31; 0 outside the month grid
  bool captioned = false; // the day exists in the month and its number is shown
  Date date;              // (year, month, day) carried: 29 February of a common year is 1 March
  bool marked = false;    // a record with a text falls on it: bold italics
  bool today = false;
  std::string holiday; // the holiday's name, for the tooltip
};

struct OverviewMonth {
  int first_button = 0; // the button of day 1: 0 when the month starts on Monday, 6 on Sunday
  std::array<DayButton, kDayButtons> buttons;
};

// Day k of the month sits on button first_button + k - 1. A button after the last day is
// marked (without a caption) when records fall on it: in a common year's February, yearly
// records of 29 February.
OverviewMonth overview_month(const MonthView& view, Date today);

struct DayMessage {
  std::string title; // "Montag, 24. Dezember 2001"
  std::string text;  // the day's texts in reading order, joined with CR LF
};

// What a click on a button shows; nothing for a button without texts.
std::optional<DayMessage> day_message(const MonthView& view, const LocaleNames& names, int button);

} // namespace dv
