#pragma once
// The days-ahead dialog behind the toolbar key "next": a number of days, OK and "normal".
#include <QDialog>
#include <cstdint>

class QLineEdit;

namespace dv {

class DaysAheadDialog : public QDialog {
  Q_OBJECT
public:
  // Shows `days_ahead` when it is positive.
  explicit DaysAheadDialog(int16_t days_ahead, QWidget* parent = nullptr);

  // The value after the dialog: the typed number, -1 for "normal" or an empty field; unchanged
  // when the dialog was closed otherwise.
  int16_t days_ahead() const { return days_ahead_; }
  // Whether the reload that follows replaces every lead time by days_ahead().
  bool lead_time_override() const;

private:
  QLineEdit* text_;
  int16_t days_ahead_;
};

} // namespace dv
