#pragma once
// The notification-area icon of stand-by mode, with its menu "Dorvalen anzeigen" / "Dorvalen beenden"
// (German in every language).
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>

namespace dv {

class TrayIcon : public QObject {
  Q_OBJECT
public:
  // `available` says whether the desktop has a notification area now.
  TrayIcon(const QIcon& icon, std::function<bool()> available, QObject* parent = nullptr);

  // Puts the icon up (once, however often the window hides). False when the desktop has no
  // notification area; the window then comes back only through the refresh timer.
  bool put_up();
  void take_down();
  bool is_up() const { return up_; }

  // Its menu in the language now loaded.
  void retranslate();
  QAction* show_action() const { return show_; }
  QAction* quit_action() const { return quit_; }

signals:
  void show_requested();
  void quit_requested();

private:
  std::function<bool()> available_;
  QSystemTrayIcon icon_;
  QMenu menu_;
  QAction* show_;
  QAction* quit_;
  bool up_ = false;
};

} // namespace dv
