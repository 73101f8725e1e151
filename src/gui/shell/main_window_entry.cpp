// The main window's commands of quick entry, the imports, new data file and file conversion.
#include <QAction>

#include "gui/records/birthday_import_window.hpp"
#include "gui/records/file_conversion_window.hpp"
#include "gui/records/new_data_file_window.hpp"
#include "gui/records/quick_entry_window.hpp"
#include "gui/records/vcard_import_window.hpp"
#include "gui/shell/main_window.hpp"

namespace dv {

// Looks the entries up by object name, so the menus have to be built before this runs and the
// names must match to the letter. Birthday entry and both imports hang on the birthday formats,
// appointment entry on its own. Each call sets the state anew, so an entry comes back once its
// formats are there.
void MainWindow::update_entry_commands() {
  const bool birthdays = parts_.engine.birthday_formats.has_value();
  findChild<QAction*>("GebEingabe")->setEnabled(birthdays);
  findChild<QAction*>("import")->setEnabled(birthdays);
  findChild<QAction*>("import_vcard")->setEnabled(birthdays);
  findChild<QAction*>("TermEingabe")->setEnabled(parts_.engine.appointment_formats.has_value());
}

// The result of the window is not looked at: the files are read again however it was closed, and
// that reload may end the program.
void MainWindow::enter_birthday() {
  QuickEntryWindow window(EntryKind::Birthday, parts_.engine, parts_.registry, parts_.clock, this);
  run_dialog(window);
  reload();
}

void MainWindow::enter_appointment() {
  QuickEntryWindow window(EntryKind::Appointment, parts_.engine, parts_.registry, parts_.clock, this);
  run_dialog(window);
  reload();
}

void MainWindow::import_birthdays() {
  BirthdayImportWindow window(parts_.engine, parts_.registry, this);
  run_dialog(window);
  reload();
}

void MainWindow::import_vcard() {
  VcardImportWindow window(parts_.engine, parts_.registry, this);
  run_dialog(window);
  reload();
}

void MainWindow::new_data_file() {
  NewDataFileWindow window(parts_.engine, parts_.registry, this);
  run_dialog(window);
  reload();
}

void MainWindow::convert_file() {
  FileConversionWindow window(parts_.engine, this);
  run_dialog(window);
  reload();
}

} // namespace dv
