#pragma once
// The autostart entry as a desktop entry in the user's XDG autostart folder, and the notification
// timer as the systemd user unit installed with the program.
#include <QString>

#include "core/settings/autostart_entry.hpp"

namespace dv {

// $XDG_CONFIG_HOME/autostart/dorvalen.desktop, $XDG_CONFIG_HOME defaulting to ~/.config.
QString autostart_file_path();

class XdgAutostart : public AutostartEntry {
public:
  explicit XdgAutostart(const QString& file_path = autostart_file_path()) : path_(file_path) {}

  // The Exec line; an entry the desktop was told to hide counts as none.
  std::optional<std::string> read_command() override;
  bool write_command(const AutostartCommand& command) override;
  bool remove_entry() override;
  // Through `systemctl --user`; without systemd the timer counts as disabled.
  bool notify_timer_enabled() override;
  bool set_notify_timer(bool on) override;

private:
  QString path_;
};

} // namespace dv
