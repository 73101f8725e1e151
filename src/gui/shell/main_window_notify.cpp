// The main window's desktop notifications: what was missed and what is newly due, the actions
// that bring up a window, and the ticks "erledigt".
#include <QStatusBar>

#include "core/notify/notification_run.hpp"
#include "core/records/record_file_writer.hpp"
#include "gui/shell/catch_up_window.hpp"
#include "gui/shell/main_window.hpp"
#include "platform/desktop_notifications.hpp"

namespace dv {

// Works out what to tell from the table, the log of what was already told and the ticks, sends up
// to two notifications, and then logs the keys so that the next refresh does not repeat them.
void MainWindow::notify_due(const SortedTable& table) {
  if (ended_) return;
  Engine& engine = parts_.engine;
  const std::string log = parts_.data_folder + "/" + kNotifiedLogName;
  const std::string ticks = parts_.data_folder + "/" + kTicksName;
  // Kept because make_catch_up_window() builds its list for today from it, perhaps long after this
  // call.
  notified_table_ = table;
  // The program plays the event sound itself with the display.
  const NotificationRun run = notification_run(engine, table, read_notified(log), read_ticked(ticks), true);
  // An id of 0 stands for "not sent" in the tests below.
  uint catch_up_id = 0;
  uint due_id = 0;
  // The missed events and the id change only when the notification went out, so a click on an
  // earlier one still finds the list that belongs to it.
  if (run.catch_up && (catch_up_id = notifications_->send(*run.catch_up, true))) {
    missed_ = run.missed;
    catch_up_id_ = catch_up_id;
  }
  // The ticks are filed under the notification's id, because the action reports nothing else that
  // tells which events were meant.
  if (run.due && (due_id = notifications_->send(*run.due, true))) due_ticks_[due_id] = run.due->ticks;
  // The two flags say which notifications really went out, so that the keys can be chosen
  // accordingly.
  const std::vector<std::string> keys = keys_to_record(run, catch_up_id != 0, due_id != 0);
  if (keys.empty()) return;
  // A message box at every refresh would be worse than the line in the status bar.
  if (const WriteOutcome written = record_notified(log, keys, engine.reference_date); !written) {
    // The bar is hidden at start-up by set_up_publishing(), so it has to be shown before a message
    // can be seen.
    statusBar()->show();
    statusBar()->showMessage(QString::fromStdString(write_failure_text(log, written)).simplified());
  }
}

void MainWindow::on_notification_action(uint id, const QString& action) {
  if (ended_) return;
  // An id without an entry in due_ticks_ is passed over.
  if (action == "erledigt") {
    if (const auto found = due_ticks_.find(id); found != due_ticks_.end()) tick(found->second, {});
  } else if (action == "default") {
    if (id == catch_up_id_)
      show_catch_up();
    else
      bring_up();
  }
}

void MainWindow::bring_up() {
  if (ended_) return;
  if (isMinimized()) showNormal();
  show_again();
  raise();
  activateWindow();
}

// Adds and removes ticks in one write. The result goes back to the catch-up window through its
// callback, so that it learns whether the change was stored.
bool MainWindow::tick(const std::vector<Tick>& ticks, const std::vector<std::string>& unticked) {
  const std::string path = parts_.data_folder + "/" + kTicksName;
  const WriteOutcome written = record_ticks(path, ticks, unticked, parts_.engine.reference_date);
  if (!written) parts_.engine.prompts.message(write_failure_text(path, written), Icon::Critical);
  return static_cast<bool>(written);
}

void MainWindow::show_catch_up() {
  if (ended_) return;
  // Only one such window stays open: the old one is closed and a new one is built from the current
  // lists and ticks.
  if (catch_up_window_) catch_up_window_->close();
  catch_up_window_ = make_catch_up_window();
  catch_up_window_->setAttribute(Qt::WA_DeleteOnClose);
  catch_up_window_->show();
  catch_up_window_->raise();
  catch_up_window_->activateWindow();
}

void MainWindow::catch_up_list() {
  // The unique_ptr owns the window here, so WA_DeleteOnClose must not be set on it, or it would be
  // deleted twice.
  std::unique_ptr<CatchUpWindow> window(make_catch_up_window());
  run_dialog(*window);
}

CatchUpWindow* MainWindow::make_catch_up_window() {
  const Engine& engine = parts_.engine;
  const auto group_name = [&engine](int group) {
    return group > 0 ? engine.group_list[static_cast<size_t>(group)] : std::string();
  };
  std::vector<TickableEntry> missed;
  // Missed entries start unticked, while those for today are compared with the stored ticks.
  for (const CatchUpEntry& e : missed_.entries)
    missed.push_back({e.text, group_name(e.group), {e.day, e.key}, false});
  const std::vector<std::string> ticked = read_ticked(parts_.data_folder + "/" + kTicksName);
  std::vector<TickableEntry> today;
  for (const SortedRow& row : rows_to_tell(engine, notified_table_)) {
    const bool done = std::find(ticked.begin(), ticked.end(), row.occurrence) != ticked.end();
    today.push_back({one_line(row.text),
                     group_name(row.group),
                     {engine.reference_date + std::max(row.days_to_event, 0), row.occurrence},
                     done});
  }
  const std::string title = missed_.entries.empty() ? "" : catch_up_title(missed_, engine.language);
  // Setting a tick passes the whole entry, taking it back passes only its key.
  auto* window = new CatchUpWindow(
      title, missed, today, [this](const Tick& t, bool on) { return on ? tick({t}, {}) : tick({}, {t.key}); },
      this);
  window->setWindowIcon(windowIcon());
  return window;
}

} // namespace dv
