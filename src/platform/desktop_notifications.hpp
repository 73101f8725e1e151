#pragma once
// Desktop notifications through the freedesktop notification service on the session bus.
#include <QObject>
#include <QSet>
#include <QString>

#include "core/notify/due_notification.hpp"

namespace dv {

class DesktopNotifications : public QObject {
  Q_OBJECT
public:
  explicit DesktopNotifications(QObject* parent = nullptr);

  // Sends the notification, with the action that brings up the main window when `with_action`;
  // false when no notification service answers.
  bool send(const Notification& notification, bool with_action);

signals:
  // The user chose the action, or clicked one of this object's notifications.
  void show_requested();

private slots:
  void on_action_invoked(uint id, const QString& action);

private:
  QSet<uint> sent_;
};

// The body as a server with "body-markup" reads it: &, < and > escaped.
QString notification_markup(const QString& body);

} // namespace dv
