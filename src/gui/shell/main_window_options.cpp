// The main window's options command.
#include <QCoreApplication>
#include <QTextDocument>

#include "core/display/show_data.hpp"
#include "gui/shell/calendar_publishing.hpp"
#include "gui/shell/contact_syncing.hpp"
#include "gui/shell/main_window.hpp"
#include "gui/shell/options_dialog.hpp"
#include "gui/ui/rich_text_view.hpp"

namespace dv {

void MainWindow::options() {
  const QFont shown = rtbox_->document()->defaultFont();
  const Feb29Day feb29 = parts_.engine.settings.Feb29InCommonYears;
  OptionsDialog dialog(
      {parts_.engine, parts_.registry, parts_.autostart, parts_.sound, parts_.data_folder,
       QCoreApplication::applicationDirPath().toStdString(),
       FontChoice{shown.family().toStdString(), shown.pointSizeF(), shown.bold(), shown.italic()},
       [this] { update_close_caption(); },
       [this](const Settings& settings, const std::optional<std::string>& password) {
         contacts_->run_now(settings, password);
       }},
      this);
  dialog.setWindowIcon(windowIcon());
  // New calendar and address-book options take effect at once.
  if (run_dialog(dialog) == QDialog::Accepted) {
    publishing_->request();
    contacts_->request();
  }
  // The leap-day choice changes which records are due: the files are read again.
  if (parts_.engine.settings.Feb29InCommonYears != feb29) {
    reload();
    return;
  }
  // Colours, font and the display switches may have changed, OK or not.
  show_display(display(parts_.engine, sort_by_group(parts_.engine)));
}

} // namespace dv
