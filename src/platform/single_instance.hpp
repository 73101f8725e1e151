#pragma once
// One running program per data folder and settings folder: the first start listens on a local
// socket in a folder only its user can enter; a later start with the same folders connects, asks it
// to raise its main window (and to show the file the later start was given), and ends. Each side
// talks only to a peer of its own user.
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace dv {

class SingleInstance : public QObject {
  Q_OBJECT
public:
  // `name` is the socket name; empty when there is no private place for one (no guard then).
  explicit SingleInstance(QString name = default_name(), QObject* parent = nullptr);
  // The name for this process's data folder and settings folder.
  static QString default_name();
  // In $XDG_RUNTIME_DIR when that is private to the user, else in a private folder under the
  // user's cache folder; the name carries a hash of both folders, so other folders never meet.
  static QString name_for(const QString& data_folder, const QString& settings_folder);

  // False when another instance answered: it has been asked to raise its window and, when `file`
  // is not empty, to show that file. Otherwise this process is the first and listens from now on.
  bool claim(const QString& file = {});

signals:
  void raise_requested();
  void open_requested(const QString& file);

private:
  void on_connection();

  QString name_;
  QLocalServer server_;
};

} // namespace dv
