// The main window's command that opens the record editor on a new record of the main file.
#include "gui/records/record_editor_window.hpp"
#include "gui/shell/main_window.hpp"

namespace dv {

void MainWindow::enter_record() {
  EditorContext context{parts_.engine, parts_.registry, parts_.clock};
  RecordEditorWindow editor(context, parts_.engine.data_files[1], 0, this);
  run_dialog(editor);
  reload();
}

} // namespace dv
