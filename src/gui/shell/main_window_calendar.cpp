// The main window's commands that open the calendar and calculation windows.
#include <memory>

#include "core/settings/registry.hpp"
#include "gui/astro/astronomy_dialog.hpp"
#include "gui/astro/year_list_window.hpp"
#include "gui/calendar/month_list_window.hpp"
#include "gui/calendar/overview_calendar.hpp"
#include "gui/shell/main_window.hpp"

namespace dv {

// The window runs modally as a local object, so keep_calendar_repeats() reads the setting after
// the window is closed and stores whatever state the check box left behind.
void MainWindow::overview_calendar() {
  OverviewCalendar window(parts_.engine, parts_.clock, this);
  window.setWindowIcon(windowIcon());
  run_dialog(window);
  keep_calendar_repeats();
}

void MainWindow::month_list() {
  MonthListWindow window(parts_.engine, parts_.registry, parts_.clock, this);
  window.setWindowIcon(windowIcon());
  run_dialog(window);
  keep_calendar_repeats();
}

// The views' check box is a way of looking, kept however the window was closed.
void MainWindow::keep_calendar_repeats() {
  // Written to the registry directly as 1 or 0, without waiting for the options dialog to be
  // confirmed.
  write_number_value(parts_.registry, "CalendarRepeats", parts_.engine.settings.CalendarRepeats ? 1 : 0);
}

void MainWindow::astronomy() {
  AstronomyDialog dialog(parts_.engine, parts_.clock, parts_.data_folder, this);
  dialog.setWindowIcon(windowIcon());
  run_dialog(dialog);
}

// The factory returns a window on the heap. The unique_ptr deletes it on return, and Qt then takes
// it off this parent's list of children, so it is not deleted twice.
void MainWindow::holiday_list() {
  const std::unique_ptr<YearListWindow> window(YearListWindow::holidays(
      year_of(parts_.engine.reference_date), *parts_.engine.locale, parts_.engine.language, this));
  window->setWindowIcon(windowIcon());
  run_dialog(*window);
}

// Opens on the year of the reference date, not on the clock's year.
void MainWindow::church_sundays() {
  const std::unique_ptr<YearListWindow> window(YearListWindow::church_year(
      year_of(parts_.engine.reference_date), *parts_.engine.locale, parts_.engine.language, this));
  window->setWindowIcon(windowIcon());
  run_dialog(*window);
}

} // namespace dv
