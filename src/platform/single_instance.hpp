#pragma once
// One running program per user: the first start listens on a local socket that only its user can
// open; a later start connects, asks it to raise its main window (and to show the file the later
// start was given), and ends.
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace dv {

class SingleInstance : public QObject {
  Q_OBJECT
public:
  // `name` is the socket name; the default one is per user.
  explicit SingleInstance(QString name = default_name(), QObject* parent = nullptr);
  static QString default_name();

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
