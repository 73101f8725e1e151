/*
 * Sends notifications over the session bus with blocking calls and passes back the actions chosen
 * on them. Each send first asks the service what it can do, shapes body and actions to the answer,
 * then remembers the id it gets; that set of ids decides which incoming action signals are passed
 * on.
 */
#include "platform/desktop_notifications.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace dv {
namespace {

const QString kService = "org.freedesktop.Notifications";
const QString kPath = "/org/freedesktop/Notifications";
const QString kInterface = "org.freedesktop.Notifications";
// Not long: a hanging service must not hold up the display or the timer run.
constexpr int kCallTimeoutMs = 5000;

QDBusMessage call(const QString& method, const QVariantList& arguments = {}) {
  QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
  message.setArguments(arguments);
  return QDBusConnection::sessionBus().call(message, QDBus::Block, kCallTimeoutMs);
}

} // namespace

DesktopNotifications::DesktopNotifications(QObject* parent) : QObject(parent) {
  // The signal can also report notifications of other programs, so the slot filters by id.
  QDBusConnection::sessionBus().connect(kService, kPath, kInterface, "ActionInvoked", this,
                                        SLOT(on_action_invoked(uint, QString)));
}

uint DesktopNotifications::send(const Notification& n, bool with_actions) {
  if (!QDBusConnection::sessionBus().isConnected()) return 0;
  const QDBusMessage capabilities = call("GetCapabilities");
  if (capabilities.type() != QDBusMessage::ReplyMessage) return 0;
  const QStringList caps = capabilities.arguments().value(0).toStringList();

  QString body = QString::fromStdString(n.body);
  if (caps.contains("body-markup")) body = notification_markup(body);
  QStringList actions;
  // Keys and labels alternate in one flat list: two actions become four strings, key first.
  if (with_actions && caps.contains("actions"))
    for (const Notification::Action& action : n.actions)
      actions << QString::fromStdString(action.key) << QString::fromStdString(action.label);
  QVariantMap hints;
  // The urgency hint has to travel as a D-Bus byte, hence uchar: 1 for normal, 0 for anything
  // else.
  hints["urgency"] = QVariant::fromValue(static_cast<uchar>(n.urgency == Urgency::Normal ? 1 : 0));
  hints["desktop-entry"] = "dorvalen";
  if (!n.sound_file.empty()) hints["sound-file"] = QString::fromStdString(n.sound_file);

  // Zero replaces no earlier notification, and -1 leaves the display time to the server; the uint
  // keeps the argument's D-Bus type unsigned.
  const QDBusMessage reply = call("Notify", {QString("Dorvalen"), uint(0), QString("dorvalen"),
                                             QString::fromStdString(n.title), body, actions, hints, -1});
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return 0;
  const uint id = reply.arguments().first().toUInt();
  sent_.insert(id);
  return id;
}

void DesktopNotifications::on_action_invoked(uint id, const QString& action) {
  if (sent_.contains(id)) emit action_chosen(id, action);
}

QString notification_markup(const QString& body) { return body.toHtmlEscaped(); }

} // namespace dv
