/*
 * Collects the calendar's events in the engine's thread and hands them to a worker thread that
 * publishes them. `files_read` filters by file fingerprints, `request` by the settings and the
 * file shown, and `start` launches the worker, whose end brings control back to `run_ended`. A
 * non-null `thread_` marks a run in progress and keeps two runs from overlapping.
 */
#include "gui/shell/calendar_publishing.hpp"

#include <QThread>

#include "core/ics/calendar_events.hpp"
#include "core/ics/ics_writer.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/strings/string_table.hpp"
#include "platform/password_store.hpp"
#include "platform/publisher_identity.hpp"

namespace dv {

namespace {
// How long closing the program waits for a run told to stop.
constexpr int kStopWaitMs = 1000;
} // namespace

CalendarPublishing::CalendarPublishing(Engine& engine, const Clock& clock, QObject* parent)
    : QObject(parent), engine_(engine), clock_(clock) {}

CalendarPublishing::~CalendarPublishing() {
  if (!thread_) return;
  run_->stop = true;
  if (thread_->wait(kStopWaitMs)) {
    delete thread_;
    return;
  }
  // Deleting a running thread ends the program; the worker owns what it uses and ends by itself.
  disconnect(thread_, nullptr, this, nullptr);
  connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
}

void CalendarPublishing::files_read() {
  if (!shows_configured_main_file(engine_)) return;
  std::vector<std::optional<FileFingerprint>> now;
  for (int i = 1; i <= engine_.data_file_count; ++i)
    now.push_back(fingerprint_file(engine_.data_files[static_cast<size_t>(i)]));
  // Unchanged files still lead to a request when an earlier one was held back: asked for while
  // another file was open, it goes ahead once the main file is shown again, though every
  // fingerprint matches.
  if (now == seen_ && !waiting_for_main_file_) return;
  seen_ = std::move(now);
  request();
}

void CalendarPublishing::request() {
  const Settings& s = engine_.settings;
  if (!s.CalendarPublish || s.CalendarUrl.empty()) return;
  waiting_for_main_file_ = !shows_configured_main_file(engine_);
  if (waiting_for_main_file_) return;
  if (thread_) {
    // A flag and not a counter: three requests during one run lead to one more run.
    again_ = true;
    return;
  }
  start();
}

void CalendarPublishing::start() {
  const Language language = engine_.language;
  // Without an identity no thread is created and `thread_` stays null, so the next request simply
  // tries again.
  const auto publisher = publisher_identity(QString::fromStdString(engine_.program_folder));
  if (!publisher) {
    emit status(tr("Kalender nicht veröffentlicht: Der Datenordner ist nicht beschreibbar"));
    return;
  }
  // The events come from the engine here, in its own thread; only the network runs in the worker.
  std::vector<CalendarEvent> events =
      collect_calendar_events(engine_, engine_.reference_date - kExportDaysBack, kExportDays, *publisher)
          .events;
  DavAccount account{engine_.settings.CalendarUrl, engine_.settings.CalendarUser,
                     PasswordStore().load(engine_.settings.CalendarUrl, engine_.settings.CalendarUser)};
  run_ = std::make_shared<Run>();
  // The lambda holds its own reference to the run and its own values for the rest, so the worker
  // touches neither this object nor the engine.
  thread_ = QThread::create([run = run_, events = std::move(events), account = std::move(account),
                             publisher = *publisher, language, stamp = ics_stamp(clock_.utc_now())] {
    run->outcome = publish_events(events, publisher, account, language, stamp, &run->stop);
  });
  connect(thread_, &QThread::finished, this, &CalendarPublishing::run_ended);
  emit status(tr("Kalender wird veröffentlicht…"));
  thread_->start();
}

void CalendarPublishing::run_ended() {
  // The thread emits `finished` shortly before it has really ended; without this wait the delete
  // could hit a thread that still runs.
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
  const QString outcome = QString::fromStdString(run_->outcome.message);
  if (run_->outcome.ok)
    emit status(tr("Kalender veröffentlicht: %1").arg(outcome));
  else
    emit status(tr("Kalender nicht veröffentlicht: %1").arg(outcome));
  run_.reset();
  if (again_) {
    again_ = false;
    start();
  }
}

} // namespace dv
