/*
 * Keeps a tray icon with a two-entry menu and reports the user's choice by signal. Either entry,
 * or a double click on the icon, first takes the icon down and then emits, so receivers already
 * find is_up false.
 */
#include "gui/shell/tray_icon.hpp"

#include <utility>

namespace dv {

// Needs both actions to exist, so the constructor calls it only after adding them with empty
// captions.
void TrayIcon::retranslate() {
  show_->setText(tr("Dorvalen anzeigen"));
  quit_->setText(tr("Dorvalen beenden"));
}

TrayIcon::TrayIcon(const QIcon& icon, std::function<bool()> available, QObject* parent)
    : QObject(parent), available_(std::move(available)), icon_(icon) {
  setObjectName("TaskbarForm");
  icon_.setToolTip("Dorvalen");
  menu_.setObjectName("Popup_m");
  menu_.setTitle("Popup");
  show_ = menu_.addAction(QString());
  show_->setObjectName("mAnzeigen");
  menu_.addSeparator();
  quit_ = menu_.addAction(QString());
  quit_->setObjectName("mbeenden");
  icon_.setContextMenu(&menu_);
  retranslate();

  connect(show_, &QAction::triggered, this, [this] {
    take_down();
    emit show_requested();
  });
  connect(quit_, &QAction::triggered, this, [this] {
    take_down();
    emit quit_requested();
  });
  connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason != QSystemTrayIcon::DoubleClick) return;
    take_down();
    emit show_requested();
  });
}

// Availability is asked on each call, even when the icon is already up.
bool TrayIcon::put_up() {
  if (!available_()) return false;
  if (!up_) icon_.show();
  up_ = true;
  return true;
}

void TrayIcon::take_down() {
  icon_.hide();
  up_ = false;
}

} // namespace dv
