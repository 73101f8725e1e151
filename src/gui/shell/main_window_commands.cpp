// The main window's commands that open a file, the editor, help, the about box and the days ahead.
#include <QProcess>
#include <QTimer>

#include "core/base/version.hpp"
#include "core/engine/days_ahead.hpp"
#include "core/engine/startup.hpp"
#include "core/strings/string_table.hpp"
#include "gui/shell/about_box.hpp"
#include "gui/shell/days_ahead_dialog.hpp"
#include "gui/shell/help_browser.hpp"
#include "gui/shell/main_window.hpp"
#include "gui/shell/missed_events_dialog.hpp"
#include "platform/data_folder.hpp"

namespace dv {

namespace {} // namespace

// The refresh timer rests while the file dialog is open, since a tick could reload the files in
// the middle of the choice. A timer that was already stopped stays stopped.
void MainWindow::file_open() {
  const bool running = timer1_->isActive();
  timer1_->stop();
  if (const auto choice = parts_.engine.prompts.open_file(tr("Datei öffnen").toStdString(),
                                                          string_text(65, parts_.engine.language), 2)) {
    // Slot 1 holds the main file. The missed events are looked at after the reload, so that the
    // newly chosen file has been read by then.
    parts_.engine.data_files[1] = choice->path;
    reload();
    show_missed_if_due();
  }
  // The dialogs run their own event loop, in which the window may have ended; its timer must not
  // start again then.
  if (running && !ended_) timer1_->start();
}

void MainWindow::show_missed_if_due() {
  Engine& engine = parts_.engine;
  if (ended_ || engine.missed_count <= 0 || !engine.settings.MissedEvents) return;
  MissedEventsDialog missed(engine.last_start_date, missed_events_text(engine, parts_.clock.today()), this);
  missed.setWindowIcon(windowIcon());
  run_dialog(missed);
}

void MainWindow::start_editor() {
  const bool running = timer1_->isActive();
  timer1_->stop();
  // The stored name is resolved against the data folder, because the editor needs the path of the
  // file itself.
  const QString file = resolve_data_file(QString::fromStdString(parts_.data_folder),
                                         QString::fromStdString(parts_.engine.data_files[1]));
  // The file goes as one argument, never through a shell.
  if (!QProcess::startDetached(QString::fromStdString(state_.editor_path), {file})) {
    // Asked only when the program could not be started. The choice is kept in state_ for the next
    // call; this call starts nothing more.
    if (const auto choice = parts_.engine.prompts.open_file(tr("Editor auswählen").toStdString(),
                                                            tr("Programme|*").toStdString(), 1))
      state_.editor_path = choice->path;
  }
  if (running) timer1_->start();
}

void MainWindow::help_contents() {
  if (!help_) {
    help_ = new HelpBrowser(help_folder(parts_.engine.language), this);
    // Closing deletes the browser, so help_ has to be null again afterwards for the test above to
    // create a new one.
    help_->setAttribute(Qt::WA_DeleteOnClose);
    help_->setWindowIcon(windowIcon());
  }
  help_->show_contents();
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void MainWindow::about() {
  AboutBox box(parts_.engine.language, kProgramVersion, this);
  box.setWindowIcon(windowIcon());
  run_dialog(box);
}

void MainWindow::show_next_days() {
  Engine& engine = parts_.engine;
  DaysAheadDialog dialog(engine.days_ahead, this);
  dialog.setWindowIcon(windowIcon());
  // Closed with Esc or the title bar: the display stays as it is.
  if (run_dialog(dialog) != QDialog::Accepted) return;
  engine.days_ahead = dialog.days_ahead();
  engine.lead_time_override = overrides_lead_time(engine.days_ahead);
  // The override holds for this one reload and is cleared straight after it, so that the refreshes
  // by timer go back to the normal lead times.
  reload();
  engine.lead_time_override = false;
  update_side_panel();
}

} // namespace dv
