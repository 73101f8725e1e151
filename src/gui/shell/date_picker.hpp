#pragma once
// The date picker behind every "..." date button: a month calendar (weeks begin on Monday), a
// "Heute" button, OK and Abbrechen.
#include "core/base/language.hpp"
#include <QDialog>
#include <optional>

#include "core/base/clock.hpp"
#include "core/base/date.hpp"

class QCalendarWidget;

namespace dv {

class DatePicker : public QDialog {
  Q_OBJECT
public:
  // Opens on `pick_date`; "Heute" goes to the clock's today.
  DatePicker(Date pick_date, const Clock& clock, Language language, QWidget* parent = nullptr);

  // True when the picker was closed with OK.
  bool date_ok() const { return date_ok_; }
  // The calendar's date.
  Date date() const;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void close_with(bool ok);

  const Clock& clock_;
  QCalendarWidget* calendar_;
  bool date_ok_ = false;
};

// Opens the picker modally on `pick_date`; the chosen date, or nothing when it was cancelled.
std::optional<Date> pick_date(QWidget* parent, Date pick_date, const Clock& clock, Language language);

} // namespace dv
