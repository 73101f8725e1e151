/*
 * Shows a month on a fixed grid of day buttons that are made once and relabelled for each month.
 * The navigator and the repeats box lead to render(), which collects the records into view_, lets
 * overview_month() work out the state of every button and copies it onto the widgets. A click
 * passes the button's index to show_day(), which looks up the message for it in the same view_.
 * Buttons are known by their place in the grid, not by the day of the month.
 */
#include "gui/calendar/overview_calendar.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/strings/catalogue.hpp"
#include "gui/calendar/month_navigator.hpp"
#include "gui/calendar/repeats_box.hpp"
#include "gui/ui/ok_button.hpp"
#include "gui/ui/twips.hpp"

namespace dv {

namespace {

// Sizes of the window design, in twips.
constexpr int kDayWidth = 495;
constexpr int kDayHeight = 375;

// Marked here for the translation files under the class's context, so that tr() in the constructor
// finds them.
const char* const kHeadings[] = {
    QT_TRANSLATE_NOOP("dv::OverviewCalendar", "Mo"), QT_TRANSLATE_NOOP("dv::OverviewCalendar", "Di"),
    QT_TRANSLATE_NOOP("dv::OverviewCalendar", "Mi"), QT_TRANSLATE_NOOP("dv::OverviewCalendar", "Do"),
    QT_TRANSLATE_NOOP("dv::OverviewCalendar", "Fr"), QT_TRANSLATE_NOOP("dv::OverviewCalendar", "Sa"),
    QT_TRANSLATE_NOOP("dv::OverviewCalendar", "So")};

} // namespace

OverviewCalendar::OverviewCalendar(Engine& engine, const Clock& clock, QWidget* parent)
    : QDialog(parent), engine_(engine), clock_(clock) {
  setObjectName("KalenderForm");
  setWindowTitle(tr("Übersichtskalender"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  navigator_ = new MonthNavigator;
  connect(navigator_, &MonthNavigator::moved, this, [this](int months) {
    move_view_month(view_, months);
    render();
  });

  auto* grid = new QGridLayout;
  // The design lets neighbouring buttons touch.
  grid->setSpacing(1);
  // The design sizes are in twips and are converted for this window, which keeps headings and days
  // equally large.
  const QSize day_size(twips_to_pixels(this, kDayWidth), twips_to_pixels(this, kDayHeight));
  for (int column = 0; column < 7; ++column) {
    // The headings are buttons for their looks alone: nothing is connected to them, and without
    // focus the Tab key passes them by.
    auto* heading = new QPushButton(tr(kHeadings[column]));
    heading->setObjectName(QString("Command%1").arg(column + 1));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setFixedSize(day_size);
    heading->setAutoDefault(false);
    heading->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(heading, 0, column);
  }
  for (int i = 0; i < kDayButtons; ++i) {
    auto* day = new QPushButton;
    day->setObjectName(QString("TagFeld(%1)").arg(i));
    day->setFixedSize(day_size);
    day->setAutoDefault(false);
    // `i` is captured by value, so each button keeps its own index after the loop has moved on.
    connect(day, &QPushButton::clicked, this, [this, i] { show_day(i); });
    // Row 0 holds the headings. Button 9, for example, goes to row 1 + 9 / 7 = 2 and column 9 % 7
    // = 2, the second week's Wednesday.
    grid->addWidget(day, 1 + i / 7, i % 7);
    days_[static_cast<size_t>(i)] = day;
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(navigator_);
  layout->addSpacing(4);
  layout->addLayout(grid);
  layout->addWidget(repeats_box(engine_.settings, [this] { render(); }));
  layout->addSpacing(4);
  layout->addLayout(ok_button_row(this, "OK", "OKButton", true));
  // Ties the window to the size its layout asks for, so the user cannot stretch it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  const Ymd now = to_ymd(clock_.today());
  // Set before the first render(), which reads the month from view_.
  view_.view_year = now.year;
  view_.view_month = now.month;
  render();
}

// Records are collected before overview_month() runs, as it takes them from view_. Since the
// buttons are reused, every property is set on each pass, also when it is off; otherwise bold
// type, tooltips or the frame of the last month would remain.
void OverviewCalendar::render() {
  const LocaleNames& names = *engine_.locale;
  navigator_->show_month(QString::fromStdString(names.month_name(view_.view_month)), view_.view_year);
  collect_month_entries(engine_, view_, clock_.today());
  const OverviewMonth month = overview_month(view_, clock_.today());
  for (int i = 0; i < kDayButtons; ++i) {
    const DayButton& b = month.buttons[static_cast<size_t>(i)];
    QPushButton* button = days_[static_cast<size_t>(i)];
    button->setText(b.captioned ? QString::number(b.day) : QString());
    // Starts from the button's present font, so that just bold and italic change.
    QFont font = button->font();
    font.setBold(b.marked);
    font.setItalic(b.marked);
    button->setFont(font);
    button->setToolTip(QString::fromStdString(text_in(engine_.language, b.holiday)));
    button->setProperty("today", b.today);
    // An empty style sheet takes the frame away again and gives the button back its normal look.
    button->setStyleSheet(b.today ? "QPushButton { border: 2px solid #b03030; border-radius: 3px; }" : "");
  }
}

// Not every button has a message; for one without, the click does nothing.
void OverviewCalendar::show_day(int button) {
  const auto message = day_message(view_, *engine_.locale, button);
  if (message) engine_.prompts.message(message->text, Icon::None, Buttons::Ok, message->title);
}

} // namespace dv
