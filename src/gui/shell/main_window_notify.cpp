// The main window's desktop notifications: what is newly due, and the action that brings the
// window up.
#include "core/notify/due_notification.hpp"
#include "core/notify/notified_log.hpp"
#include "gui/shell/main_window.hpp"
#include "platform/desktop_notifications.hpp"

namespace dv {

void MainWindow::notify_due(const SortedTable& table) {
  if (ended_) return;
  const std::string log = parts_.data_folder + "/" + kNotifiedLogName;
  // The program plays the event sound itself with the display.
  const auto n = due_notification(parts_.engine, table, read_notified(log), true);
  if (n && notifications_->send(*n, true)) record_notified(log, n->keys, parts_.engine.reference_date);
}

void MainWindow::bring_up() {
  if (ended_) return;
  if (isMinimized()) showNormal();
  show_again();
  raise();
  activateWindow();
}

} // namespace dv
