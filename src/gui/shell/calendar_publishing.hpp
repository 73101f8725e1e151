#pragma once
// Publishing the calendar in the background while the setting `CalendarPublish` is on: after the
// record files changed and when asked (a new day, new options). Only the configured main file and
// its linked files are published: while another file is open for a look, publishing waits for the
// main file to come back. One run at a time, in a worker thread; a request during a run makes one
// more run after it.
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/base/clock.hpp"
#include "core/engine/state.hpp"
#include "core/records/file_fingerprint.hpp"
#include "platform/caldav_publisher.hpp"

class QThread;

namespace dv {

class CalendarPublishing : public QObject {
  Q_OBJECT
public:
  CalendarPublishing(Engine& engine, const Clock& clock, QObject* parent = nullptr);
  // Tells a run under way to stop and waits for it a second at most; a run that takes longer is
  // left to end on its own, the program does not wait for it.
  ~CalendarPublishing() override;

  // After the display read the files (engine.data_files[1..data_file_count]): publishes when
  // they are not what they were the last time.
  void files_read();
  void request();

  // What a run shares with its worker, which may outlive this object.
  struct Run {
    std::atomic<bool> stop = false;
    PublishOutcome outcome; // written by the worker, read once it has ended
  };

signals:
  // "Kalender veröffentlicht: 1 neu, 0 geändert, 0 entfernt", or what went wrong.
  void status(const QString& text);

private:
  void start();
  void run_ended();

  Engine& engine_;
  const Clock& clock_;
  std::vector<std::optional<FileFingerprint>> seen_;
  QThread* thread_ = nullptr;
  std::shared_ptr<Run> run_;
  bool again_ = false;
  bool waiting_for_main_file_ = false;
};

} // namespace dv
