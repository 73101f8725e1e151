/*
 * A row with a pair of step buttons around the month and another around the year. It keeps no date
 * of its own: a click only emits moved with a signed number of months. The receiver works out the
 * new month and calls show_month, without which the row goes on showing the old one.
 */
#include "gui/calendar/month_navigator.hpp"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace dv {

namespace {

// Only the sign of `months` matters here; it picks the arrow.
QPushButton* step_button(const char* name, int months) {
  auto* b = new QPushButton(months > 0 ? ">" : "<");
  b->setObjectName(QString::fromUtf8(name));
  // Keeps Enter in a surrounding dialog from stepping the month.
  b->setAutoDefault(false);
  b->setFixedWidth(b->fontMetrics().horizontalAdvance("<") + 18);
  return b;
}

} // namespace

MonthNavigator::MonthNavigator(QWidget* parent) : QWidget(parent) {
  month_ = new QComboBox;
  month_->setObjectName("ComboMonat");
  // The combo only shows the month: it holds that one name, so choosing in it changes nothing.
  month_->setMinimumContentsLength(9);
  year_ = new QLineEdit;
  year_->setObjectName("TextJahr");
  year_->setReadOnly(true);
  year_->setAlignment(Qt::AlignCenter);
  year_->setFixedWidth(year_->fontMetrics().horizontalAdvance("00000") + 12);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  const struct {
    const char* name;
    int months;
  } steps[] = {{"MonatZurück", -1}, {"MonatVor", 1}, {"JahrZurück", -12}, {"JahrVor", 12}};
  QPushButton* buttons[4];
  for (int i = 0; i < 4; ++i) {
    buttons[i] = step_button(steps[i].name, steps[i].months);
    // Captured by value, since the lambda runs long after the loop has ended.
    const int months = steps[i].months;
    connect(buttons[i], &QPushButton::clicked, this, [this, months] { emit moved(months); });
  }
  // The positions follow the order of `steps`: 0 and 1 enclose the month, 2 and 3 the year.
  layout->addWidget(buttons[0]);
  layout->addWidget(month_, 1);
  layout->addWidget(buttons[1]);
  layout->addSpacing(10);
  layout->addWidget(buttons[2]);
  layout->addWidget(year_);
  layout->addWidget(buttons[3]);
}

void MonthNavigator::show_month(const QString& month_name, int year) {
  month_->clear();
  month_->addItem(month_name);
  // Padded with zeros to four digits, so 987 shows as "0987".
  year_->setText(QString("%1").arg(year, 4, 10, QChar('0')));
}

} // namespace dv
