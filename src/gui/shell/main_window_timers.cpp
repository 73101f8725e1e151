// The main window's timers: the side panel each second, the refresh at its interval and at
// midnight, and the automatic close.
#include <QLabel>
#include <QTextDocument>
#include <QTimer>

#include "core/astro/moon.hpp"
#include "core/base/number.hpp"
#include "core/engine/startup.hpp"
#include "gui/shell/calendar_publishing.hpp"
#include "gui/shell/contact_syncing.hpp"
#include "gui/shell/main_window.hpp"
#include "gui/shell/moon_picture.hpp"

namespace dv {

void MainWindow::timer1_tick() {
  if (state_.quit_requested) {
    parts_.engine.settings.Standby = false;
    close_main_window();
    return;
  }
  update_side_panel();
  refresh_if_due();
}

void MainWindow::update_side_panel() {
  Engine& engine = parts_.engine;
  const MoonPhase moon =
      moon_phase(parts_.clock.now(), leading_number(engine.settings.diff_to_gmt), engine.daylight_flag);

  QString status = QString::fromStdString(engine.data_files[1]).toLower();
  if (state_.shown_days_ahead >= 0)
    status = tr("Anzeige einmalig für die nächsten %1 Tage: %2").arg(state_.shown_days_ahead).arg(status);
  show_status(status);

  const Date day = engine.reference_date;
  day_label_->setText(tr("%1. Tag").arg(day_of_year(day)));
  week_label_->setText(tr("%1. Woche").arg(iso_week(day)));
  quarter_label_->setText(tr("%1. Quartal").arg(quarter(day)));

  const int picture = moon_picture_index(moon.age);
  if (picture != shown_moon_) {
    shown_moon_ = picture;
    moon_picture_->setPixmap(QPixmap::fromImage(moon_image(picture, moon_picture_->width())));
    moon_picture_->setToolTip(QString::fromStdString(phase_name(moon.phase, engine.language)));
  }
}

void MainWindow::show_status(const QString& text) {
  status_text_ = text;
  // Cut in the middle, where a path is least telling; the whole text is the tooltip.
  const int room = status_->contentsRect().width() - 2 * status_->margin() - 4;
  status_->setText(status_->fontMetrics().elidedText(text, Qt::ElideMiddle, std::max(room, 0)));
  // A tooltip decides for itself whether its text is markup: a path that looks like some is escaped.
  status_->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap)
                                                : text);
}

void MainWindow::showEvent(QShowEvent* event) {
  // Filled before the window appears, not at the first timer tick a second later.
  update_side_panel();
  QMainWindow::showEvent(event);
}

void MainWindow::refresh_if_due() {
  Engine& engine = parts_.engine;
  const DateTime now = parts_.clock.now();
  if (now.value < state_.next_refresh.value) {
    if (engine.next_day_change > now.date()) return;
    engine.reference_date = now.date();
    notify_due(reload());
    publishing_->request(); // the calendar's window of days moves on
    contacts_->request();
    engine.next_day_change = engine.next_day_change + 1;
    return;
  }
  show_again();
  engine.reference_date = now.date();
  notify_due(reload());
  state_.next_refresh = DateTime{now.value + engine.settings.Intervall / 1440.0};
}

void MainWindow::timer2_tick() {
  ++state_.tick_count;
  const std::optional<double> seconds = parts_.engine.switches.unload_seconds;
  if (!seconds) {
    timer2_->stop();
    return;
  }
  setWindowTitle(QString::fromStdString(auto_close_caption(*seconds, state_.tick_count)));
  if (state_.tick_count > *seconds) {
    timer2_->stop();
    // Unlike the start-up caption, no blank before "beta".
    setWindowTitle("Dorvalen - Version " + QString::fromStdString(dotted_version()) + "beta");
    close_main_window();
  }
}

} // namespace dv
