#pragma once
// The row both calendar windows navigate with: "<" month ">" and "<" year ">".
#include <QWidget>

class QComboBox;
class QLineEdit;

namespace dv {

class MonthNavigator : public QWidget {
  Q_OBJECT
public:
  explicit MonthNavigator(QWidget* parent = nullptr);
  // Shows the month's name and the year.
  void show_month(const QString& month_name, int year);

signals:
  // 1 or -1 from the month buttons, 12 or -12 from the year buttons.
  void moved(int months);

private:
  QComboBox* month_;
  QLineEdit* year_;
};

} // namespace dv
