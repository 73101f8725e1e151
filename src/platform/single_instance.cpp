#include "platform/single_instance.hpp"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace dv {

namespace {
const QByteArray kRaise = "raise\n";
// Followed by the file, percent-encoded so that no byte of a path can end the line.
const QByteArray kOpen = "open ";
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

bool SingleInstance::claim(const QString& file) {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (socket.waitForConnected(kWaitMs)) {
    socket.write(file.isEmpty() ? kRaise : QByteArray(kOpen + file.toUtf8().toPercentEncoding() + '\n'));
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
      const QByteArray line = peer->readLine();
      if (line == kRaise) emit raise_requested();
      if (line.startsWith(kOpen))
        emit open_requested(
            QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(kOpen.size()).trimmed())));
      peer->disconnectFromServer();
    });
  }
}

} // namespace dv
