// The main window's part in the address-book sync: the outcome goes to the status bar, and a
// rewritten file is read again.
#include <QStatusBar>

#include "gui/shell/contact_syncing.hpp"
#include "gui/shell/main_window.hpp"

namespace dv {

void MainWindow::set_up_contact_sync() {
  contacts_ = new ContactSyncing(parts_.engine, this);
  connect(contacts_, &ContactSyncing::status, this, [this](const QString& text) {
    statusBar()->show();
    statusBar()->showMessage(text);
  });
  connect(contacts_, &ContactSyncing::file_written, this, [this] { reload(); });
}

void MainWindow::sync_contacts() { contacts_->request(); }

} // namespace dv
