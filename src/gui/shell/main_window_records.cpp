// The main window's command that opens the record list.
#include "gui/records/record_editor_window.hpp"
#include "gui/records/record_list_window.hpp"
#include "gui/shell/main_window.hpp"

namespace dv {

void MainWindow::record_list() {
  EditorContext context{parts_.engine, parts_.registry, parts_.clock};
  const EditRecord edit = [&context](QWidget* parent, const std::string& file, int record) {
    return edit_record(parent, context, file, record);
  };
  RecordListWindow window({parts_.engine, parts_.registry, parts_.clock, parts_.data_folder, edit}, this);
  run_dialog(window);
  reload();
}

} // namespace dv
