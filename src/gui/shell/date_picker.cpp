/*
 * Shows a small frameless calendar dialog and returns the day picked, or nothing when the choice
 * was not confirmed. `pick_date` is the way in: it runs the dialog modally and then reads the
 * confirmation flag before the date. The buttons and a double click or Enter on a day all end in
 * `close_with`, which sets that flag.
 */
#include "gui/shell/date_picker.hpp"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/ui/language.hpp"
#include "gui/ui/qt_date.hpp"
#include "gui/ui/screen_centre.hpp"

namespace dv {

namespace {

// The buttons get only a name and a tag number here, no caption.
QPushButton* button(const char* name, int number) {
  auto* b = new QPushButton;
  b->setObjectName(name);
  set_tag(b, number);
  return b;
}

} // namespace

DatePicker::DatePicker(Date pick_date, const Clock& clock, Language language, QWidget* parent)
    : QDialog(parent), clock_(clock) {
  setObjectName("Datumseingabe");
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

  auto* frame = new QFrame;
  frame->setFrameShape(QFrame::Panel);
  frame->setFrameShadow(QFrame::Raised);

  auto* today = button("Heute_Button", 66);
  // `calendar_` is created further down; the lambda captures `this` and reads the pointer only on
  // a click, when it is set. The click moves the selection and leaves the dialog open.
  connect(today, &QPushButton::clicked, this,
          [this] { calendar_->setSelectedDate(to_qdate(clock_.today())); });

  calendar_ = new QCalendarWidget;
  calendar_->setObjectName("Calendar1");
  calendar_->setFirstDayOfWeek(Qt::Monday);
  calendar_->setGridVisible(true);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  QTextCharFormat day_names = calendar_->headerTextFormat();
  day_names.setFontWeight(QFont::Bold);
  calendar_->setHeaderTextFormat(day_names);
  // Room for the widest bold day name ("Mo." in German) in each of the seven columns.
  QFont bold = calendar_->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  int widest = 0;
  for (int day = 1; day <= 7; ++day)
    widest =
        std::max(widest, metrics.horizontalAdvance(calendar_->locale().dayName(day, QLocale::ShortFormat)));
  // The font height serves as padding for each column: a widest name of 20 pixels and a height of
  // 16 give 7 * 36 = 252 pixels.
  calendar_->setMinimumWidth(7 * (widest + metrics.height()));
  calendar_->setSelectedDate(to_qdate(pick_date));
  // A double click or Enter on a day confirms it, like OK.
  connect(calendar_, &QCalendarWidget::activated, this, [this] { close_with(true); });

  auto* ok = button("Command1", 42);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { close_with(true); });
  auto* cancel = button("Command2", 59);
  connect(cancel, &QPushButton::clicked, this, [this] { close_with(false); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* inner = new QVBoxLayout(frame);
  inner->addWidget(today);
  inner->addWidget(calendar_);
  inner->addLayout(buttons);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);
  // Ties the dialog to the size its contents ask for, so it cannot be resized and follows when
  // they change.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  // Lets the arrow keys move the selected day as soon as the dialog opens.
  calendar_->setFocus();
  follow_language(this, language);
}

Date DatePicker::date() const { return from_qdate(calendar_->selectedDate()); }

void DatePicker::close_with(bool ok) {
  // Set before `accept` or `reject`, because those end `exec`, after which `pick_date` reads the
  // flag.
  date_ok_ = ok;
  ok ? accept() : reject();
}

void DatePicker::showEvent(QShowEvent* event) {
  // The base class handles the event first, so the dialog is centred after its own show handling.
  QDialog::showEvent(event);
  move_to_screen_centre(this);
}

std::optional<Date> pick_date(QWidget* parent, Date pick_date, const Clock& clock, Language language) {
  DatePicker picker(pick_date, clock, language, parent);
  picker.exec();
  // The calendar has a selected day even after a cancel, so the flag and not the date tells
  // whether the user chose.
  if (!picker.date_ok()) return std::nullopt;
  return picker.date();
}

} // namespace dv
