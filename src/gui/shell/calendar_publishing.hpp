#pragma once
// Publishing the calendar in the background while the setting `CalendarPublish` is on: after the
// record files changed and when asked (a new day, new options). One run at a time, in a worker
// thread; a request during a run makes one more run after it.
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "core/engine/state.hpp"
#include "core/records/file_fingerprint.hpp"
#include "platform/caldav_publisher.hpp"

class QThread;

namespace dv {

class CalendarPublishing : public QObject {
  Q_OBJECT
public:
  explicit CalendarPublishing(Engine& engine, QObject* parent = nullptr);
  // Waits for a run that is under way.
  ~CalendarPublishing() override;

  // After the display read the files (engine.data_files[1..data_file_count]): publishes when
  // they are not what they were the last time.
  void files_read();
  void request();

signals:
  // "Kalender veröffentlicht: 1 neu, 0 geändert, 0 entfernt", or what went wrong.
  void status(const QString& text);

private:
  void start();
  void run_ended();

  Engine& engine_;
  std::vector<std::optional<FileFingerprint>> seen_;
  QThread* thread_ = nullptr;
  bool again_ = false;
  PublishOutcome outcome_; // written by the worker, read once it has ended
};

} // namespace dv
