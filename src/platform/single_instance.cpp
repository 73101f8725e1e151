#include "platform/single_instance.hpp"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace dv {

namespace {
const QByteArray kRaise = "raise\n";
const int kWaitMs = 1000;
} // namespace

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::on_connection);
}

QString SingleInstance::default_name() {
  // The runtime folder belongs to the user alone; without one the name carries the user's id.
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime + "/dorvalen.socket";
  return "dorvalen-" + qEnvironmentVariable("USER", "user");
}

bool SingleInstance::claim() {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (socket.waitForConnected(kWaitMs)) {
    socket.write(kRaise);
    socket.waitForBytesWritten(kWaitMs);
    socket.waitForDisconnected(kWaitMs);
    return false;
  }
  // Nobody answers: a socket file left by a crashed instance is stale.
  // A socket that cannot be made costs only the single-instance guard, not the start.
  QLocalServer::removeServer(name_);
  server_.listen(name_);
  return true;
}

void SingleInstance::on_connection() {
  while (QLocalSocket* peer = server_.nextPendingConnection()) {
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
      if (!peer->canReadLine()) return;
      if (peer->readLine() == kRaise) emit raise_requested();
      peer->disconnectFromServer();
    });
  }
}

} // namespace dv
