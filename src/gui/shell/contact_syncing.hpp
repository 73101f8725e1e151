#pragma once
// Keeping the address book's birthdays in step in the background while `ContactsSync` is on: at
// start, daily and after new options, or when asked with the options' values. One run at a time,
// in a worker thread that works on copies; a request during a run makes one more run after it.
// Closing the program tells a run to stop and never waits for it.
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

#include "core/engine/state.hpp"
#include "core/records/contact_sync.hpp"

class QThread;

namespace dv {

class ContactSyncing : public QObject {
  Q_OBJECT
public:
  explicit ContactSyncing(Engine& engine, QObject* parent = nullptr);
  ~ContactSyncing() override;

  // A run with the settings, when the sync is on.
  void request();
  // A run with these settings and this password (nothing: the stored one), whether or not the
  // sync is on: "Jetzt abgleichen".
  void run_now(const Settings& settings, const std::optional<std::string>& password);

  // What a run shares with its worker, which may outlive this object.
  struct Run {
    std::atomic<bool> stop = false;
    ContactSyncResult result; // written by the worker, read once it has ended
  };

signals:
  // "Adressbuch: 3 neu, 1 geändert, 2 entfernt", or what went wrong.
  void status(const QString& text);
  // The address book's file was rewritten: the display should read it again.
  void file_written();

private:
  void start(const Settings& settings, const std::optional<std::string>& password);
  void run_ended();

  Engine& engine_;
  QThread* thread_ = nullptr;
  std::shared_ptr<Run> run_;
  std::optional<Settings> again_; // the settings of the run asked for during this one
  std::optional<std::string> again_password_;
};

} // namespace dv
