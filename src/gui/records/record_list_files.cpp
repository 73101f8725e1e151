// The record list's buttons that change files or switch between them.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/base/path.hpp"
#include "core/engine/reader.hpp"
#include "core/records/auto_delete.hpp"
#include "core/records/links.hpp"
#include "core/records/record_changes.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/settings/window_values.hpp"
#include "core/strings/string_table.hpp"
#include "gui/records/date_sort_dialog.hpp"
#include "gui/records/record_list_window.hpp"
#include "gui/ui/frozen_column_table.hpp"
#include "gui/ui/wait_cursor.hpp"

namespace dv {

namespace {

const char* const kUnwrittenLinks = QT_TRANSLATE_NOOP(
    "dv::RecordListWindow",
    "Die Änderungen der verbundenen Dateien sind noch nicht gespeichert.\r\nJetzt speichern?");

// Also recognises one file under two spellings, such as "a.dvx" and "./a.dvx". Equal names count
// without touching the disk; with the error code a failed comparison gives false instead of
// throwing.
bool same_file(const std::string& a, const std::string& b) {
  std::error_code ec;
  return a == b || std::filesystem::equivalent(a, b, ec);
}

} // namespace

// Makes a file the current one and loads it in file order. The path has to be stored first,
// because load reads current_file_.
void RecordListWindow::show_file(const std::string& path) {
  // Undo restores what this window wrote to the shown file only.
  if (path != current_file_) undo_->setEnabled(false);
  current_file_ = path;
  {
    WaitCursor wait;
    load(false);
  }
  shown_->setText(QString::fromStdString(current_file_));
}

void RecordListWindow::open_file() {
  Prompts& prompts = parts_.engine.prompts;
  const auto choice = prompts.open_or_new_file_in(tr("Öffnen").toStdString(),
                                                  string_text(65, parts_.engine.language), 2, current_file_);
  if (!choice || choice->path.empty()) return;
  if (!file_exists(choice->path)) {
    // Naming a file that does not exist creates it without records. If that fails, the window
    // stays on the file it had, since the boxes are changed further down.
    const WriteOutcome created = write_record_file(choice->path, {});
    if (!created) {
      prompts.message(write_failure_text(choice->path, created), Icon::Critical);
      return;
    }
  }
  file_name_->setText(QString::fromStdString(choice->path));
  show_file(choice->path);
}

void RecordListWindow::save_as() {
  Prompts& prompts = parts_.engine.prompts;
  const auto choice = prompts.save_file_in(tr("Speichern unter").toStdString(),
                                           string_text(65, parts_.engine.language), 2, "dvx", current_file_);
  if (!choice || choice->path.empty()) return;
  // A file is not copied onto itself; picking it under another spelling merely changes the name
  // shown.
  if (!same_file(choice->path, current_file_)) {
    const WriteOutcome copied = copy_record_file(current_file_, choice->path);
    if (!copied) {
      prompts.message(write_failure_text(choice->path, copied), Icon::Critical);
      return;
    }
  }
  // The grid keeps its rows: the content is the same.
  if (choice->path != current_file_) undo_->setEnabled(false);
  current_file_ = choice->path;
  file_name_->setText(QString::fromStdString(current_file_));
  shown_->setText(QString::fromStdString(current_file_));
}

void RecordListWindow::show_main_file() { show_file(main_file()); }

// The combo box and links_ run in parallel, so the current index selects the link; it is -1 when
// there is none. If the linked file is not there, the shown file stays and its name is set again.
void RecordListWindow::show_linked_file() {
  const int k = linked_->currentIndex();
  if (k >= 0 && k < static_cast<int>(links_.size())) {
    const std::string path = linked_file_path(main_file(), links_[static_cast<size_t>(k)]);
    if (file_exists(path)) show_file(path);
  }
  shown_->setText(QString::fromStdString(current_file_));
}

// Adds to links_ and the combo box together to keep their positions equal. The list is written to
// the main file later, by ok; until then reject can still drop the change.
void RecordListWindow::add_link() {
  Prompts& prompts = parts_.engine.prompts;
  const auto choice = prompts.open_file_in(tr("Hinzufügen").toStdString(),
                                           string_text(65, parts_.engine.language), 2, current_file_);
  if (!choice || choice->path.empty()) return;
  const LinkCheck check = check_link(main_file(), choice->path, links_);
  if (check == LinkCheck::MainFile || check == LinkCheck::Linked) {
    prompts.message(link_refusal_text(check, choice->path), Icon::Critical);
    return;
  }
  if (check == LinkCheck::Ok) {
    links_.push_back(link_name(main_file(), choice->path));
    linked_->addItem(QString::fromStdString(links_.back()));
    linked_->setCurrentIndex(linked_->count() - 1);
  }
  show_linked_file();
}

void RecordListWindow::remove_link() {
  if (links_.empty()) return;
  const std::string name = linked_->currentText().toStdString();
  const auto k = std::find(links_.begin(), links_.end(), name);
  if (k == links_.end()) return;
  if (parts_.engine.prompts.message(
          tr("Verbindung mit %1 löschen?").arg(QString::fromStdString(name)).toStdString(), Icon::Question,
          Buttons::OkCancel) != Answer::Ok)
    return;
  // The position is taken from k before links_ is changed, because erasing from the list would
  // invalidate the iterator.
  linked_->removeItem(static_cast<int>(k - links_.begin()));
  // The dv:: picks the free function that edits the list; the plain name would be this method.
  dv::remove_link(links_, name);
  if (!links_.empty()) {
    linked_->setCurrentIndex(0);
  } else {
    linked_->setCurrentIndex(-1);
    // With the last link gone the main file is shown; the call below then finds index -1 and just
    // sets the name.
    show_main_file();
  }
  show_linked_file();
}

// Record number 0 asks the editor for a new record. The list is reloaded in file order, and
// clearing resort_ keeps that order for a later delete or undo until the user clicks in the grid.
void RecordListWindow::new_record() {
  offer_undo(parts_.edit_record(this, current_file_, 0));
  {
    WaitCursor wait;
    load(false);
  }
  resort_ = false;
}

void RecordListWindow::delete_record() {
  WaitCursor wait;
  // Points into the loaded list, so it must not be used after load has replaced that list.
  const RecordRow* row = current_row();
  if (!row) return;
  // A refused delete shows the file as it is now.
  offer_undo(dv::delete_record(parts_.engine, current_file_, row->record, seen_));
  load(resort_);
}

// An empty guard means that nothing was written, and an undo offered earlier stays as it was.
// Otherwise the guard is kept for undo, which passes it on to the restore.
void RecordListWindow::offer_undo(const std::optional<std::string>& guard) {
  if (!guard) return;
  undo_guard_ = *guard;
  undo_->setEnabled(true);
}

void RecordListWindow::undo() {
  WaitCursor wait;
  // One write can be undone once; the button comes back with the next guard.
  undo_->setEnabled(false);
  // Refused after another program's change: the file as it is now is shown.
  restore_backup(parts_.engine.prompts, current_file_, false, system_file_steps(), &undo_guard_);
  load(resort_);
}

// Works on the file named in the name box, resolved against the data folder, which need not be the
// file shown so far. That file becomes the current one afterwards.
void RecordListWindow::auto_delete() {
  undo_->setEnabled(false);
  const std::string path = resolve_in_folder(parts_.data_folder, file_name_->text().toStdString());
  AutoDeleteResult result;
  {
    WaitCursor wait;
    result = auto_delete_expired(parts_.engine, path, resolve_in_folder(parts_.data_folder, kDeletedFileName),
                                 parts_.clock.now());
    if (result.file_missing) file_name_->setFocus();
    current_file_ = path;
    load(false);
  }
  shown_->setText(QString::fromStdString(current_file_));
  if (result.moved > 0) parts_.engine.prompts.message(moved_records_text(result.moved), Icon::Exclamation);
}

void RecordListWindow::ok() {
  Settings& settings = parts_.engine.settings;
  // A width the user left alone keeps its twips: converting back and forth would let it drift.
  for (size_t c = 0; c < settings.column.size(); ++c) {
    // An untouched column shows exactly the pixels its stored twips give. At 96 dpi 1000 twips
    // make 67 pixels, and 67 pixels would convert back to 1005.
    const int width = table_->columnWidth(static_cast<int>(c));
    if (width != px(settings.column[c]))
      settings.column[c] = static_cast<int32_t>(std::lround(width * 1440.0 / logicalDpiX()));
  }
  write_column_widths(parts_.registry, settings);
  delete date_sort_;
  // Cleared because the window stays open if the links cannot be written; sorting by date then
  // makes a new dialog.
  date_sort_ = nullptr;
  // The list stays on the file it shows until the rewrite succeeded.
  const std::string main = main_file();
  if (!write_link_list(parts_.engine.prompts, main, links_, &links_read_)) return;
  current_file_ = main;
  accept();
}

// Esc and the close button end up here. Changed links are asked about first: Yes hands over to ok,
// which keeps the window open if writing fails, No closes without writing, and another answer
// returns to the window.
void RecordListWindow::reject() {
  if (links_ != links_read_) {
    switch (parts_.engine.prompts.message(tr(kUnwrittenLinks).toStdString(), Icon::Question,
                                          Buttons::YesNoCancel, {})) {
    case Answer::Yes:
      ok();
      return;
    case Answer::No:
      break;
    default:
      return;
    }
  }
  QDialog::reject();
}

} // namespace dv
