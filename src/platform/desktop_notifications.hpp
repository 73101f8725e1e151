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

  // Sends the notification, with its actions when `with_actions` and the server offers actions;
  // the id the server gave it, 0 when no notification service answers.
  uint send(const Notification& notification, bool with_actions);

signals:
  // The user chose an action of one of this object's notifications ("default" for a click on it).
  void action_chosen(uint id, const QString& action);

private slots:
  void on_action_invoked(uint id, const QString& action);

private:
  QSet<uint> sent_;
};

// The body as a server with "body-markup" reads it: &, < and > escaped.
QString notification_markup(const QString& body);

} // namespace dv
