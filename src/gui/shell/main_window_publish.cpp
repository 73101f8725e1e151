// The main window's part in publishing the calendar: the outcome goes to the status bar, which
// shows only once there is one.
#include <QStatusBar>

#include "gui/shell/calendar_publishing.hpp"
#include "gui/shell/main_window.hpp"

namespace dv {

void MainWindow::set_up_publishing() {
  publishing_ = new CalendarPublishing(parts_.engine, parts_.clock, this);
  statusBar()->setObjectName("StatusBar");
  // Without publishing the window keeps its design.
  statusBar()->hide();
  connect(publishing_, &CalendarPublishing::status, this, [this](const QString& text) {
    statusBar()->show();
    statusBar()->showMessage(text);
  });
}

void MainWindow::publish_calendar_if_changed() { publishing_->files_read(); }

} // namespace dv
