#pragma once
// The overview calendar: one month as a grid of day buttons, Monday first; days with records in
// bold italics, today framed, a holiday's name as its day's tooltip; a click on a day shows its texts.
#include <QDialog>
#include <array>

#include "core/base/clock.hpp"
#include "core/calendar/month_entries.hpp"
#include "core/calendar/overview_month.hpp"
#include "core/engine/state.hpp"

class QPushButton;

namespace dv {

class MonthNavigator;

class OverviewCalendar : public QDialog {
  Q_OBJECT
public:
  // Opens on the clock's current month.
  OverviewCalendar(Engine& engine, const Clock& clock, QWidget* parent = nullptr);

  const MonthView& view() const { return view_; }

private:
  void render();
  void show_day(int button);

  Engine& engine_;
  const Clock& clock_;
  MonthView view_;
  MonthNavigator* navigator_;
  std::array<QPushButton*, kDayButtons> days_{};
};

} // namespace dv
