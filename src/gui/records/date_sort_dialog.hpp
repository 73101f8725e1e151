#pragma once
// `SelectDateSort`: which part of the date the "Datum" column sorts by.
#include <QDialog>

#include "core/records/record_sort.hpp"

class QRadioButton;

namespace dv {

class DateSortDialog : public QDialog {
public:
  explicit DateSortDialog(QWidget* parent = nullptr);
  // SortKey::DateYear, DateMonth or DateDay; kept between uses.
  SortKey choice() const;

private:
  QRadioButton* year_;
  QRadioButton* month_;
  QRadioButton* day_;
};

} // namespace dv
