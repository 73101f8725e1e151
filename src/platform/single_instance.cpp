#include "platform/single_instance.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

#include "core/base/private_folder.hpp"
#include "platform/data_folder.hpp"
#include "platform/settings_file_registry.hpp"

namespace dv {

namespace {
const QByteArray kRaise = "raise\n";
// Followed by the file, percent-encoded so that no byte of a path can end the line.
const QByteArray kOpen = "open ";
const int kWaitMs = 1000;

// Whether the process at the other end of the socket runs as this user, as the kernel says.
bool peer_is_this_user(qintptr descriptor) {
  struct ucred credentials {};
  socklen_t size = sizeof credentials;
  return descriptor >= 0 &&
         ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
         credentials.uid == ::geteuid();
}

// A folder of the same place reached another way (a link, a trailing slash) is the same folder.
QString folder_key(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString socket_folder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists() && make_private_folder(runtime.toStdString()))
    return runtime;
  QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (cache.isEmpty()) cache = QDir::homePath() + "/.cache";
  const QString own = QDir::cleanPath(cache + "/dorvalen/instance");
  return make_private_folder(own.toStdString()) ? own : QString();
}
} // namespace

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::on_connection);
}

QString SingleInstance::default_name() {
  return name_for(data_folder_path(), QFileInfo(settings_file_path()).absolutePath());
}

QString SingleInstance::name_for(const QString& data_folder, const QString& settings_folder) {
  const QString folder = socket_folder();
  if (folder.isEmpty()) return {};
  const QByteArray folders = (folder_key(data_folder) + QChar(0) + folder_key(settings_folder)).toUtf8();
  const QByteArray hash = QCryptographicHash::hash(folders, QCryptographicHash::Sha256).toHex().left(16);
  return folder + "/dorvalen-" + QString::fromLatin1(hash) + ".socket";
}

bool SingleInstance::claim(const QString& file) {
  if (name_.isEmpty()) return true;
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (socket.waitForConnected(kWaitMs) && peer_is_this_user(socket.socketDescriptor())) {
    socket.write(file.isEmpty() ? kRaise : QByteArray(kOpen + file.toUtf8().toPercentEncoding() + '\n'));
    socket.waitForBytesWritten(kWaitMs);
    socket.waitForDisconnected(kWaitMs);
    return false;
  }
  socket.abort();
  // Nobody of this user answers: a socket file left by a crashed instance is stale.
  // A socket that cannot be made costs only the single-instance guard, not the start.
  QLocalServer::removeServer(name_);
  server_.listen(name_);
  return true;
}

void SingleInstance::on_connection() {
  while (QLocalSocket* peer = server_.nextPendingConnection()) {
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    if (!peer_is_this_user(peer->socketDescriptor())) {
      peer->abort();
      peer->deleteLater();
      continue;
    }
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
