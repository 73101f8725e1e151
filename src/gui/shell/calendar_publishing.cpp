#include "gui/shell/calendar_publishing.hpp"

#include <QThread>

#include "core/ics/calendar_events.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/strings/string_table.hpp"
#include "platform/password_store.hpp"

namespace dv {

CalendarPublishing::CalendarPublishing(Engine& engine, QObject* parent) : QObject(parent), engine_(engine) {}

CalendarPublishing::~CalendarPublishing() {
  if (thread_) thread_->wait();
}

void CalendarPublishing::files_read() {
  std::vector<std::optional<FileFingerprint>> now;
  for (int i = 1; i <= engine_.data_file_count; ++i)
    now.push_back(fingerprint_file(engine_.data_files[static_cast<size_t>(i)]));
  if (now == seen_) return;
  seen_ = std::move(now);
  request();
}

void CalendarPublishing::request() {
  const Settings& s = engine_.settings;
  if (!s.CalendarPublish || s.CalendarUrl.empty()) return;
  if (thread_) {
    again_ = true;
    return;
  }
  start();
}

void CalendarPublishing::start() {
  const bool english = engine_.language_offset == kEnglishOffset;
  // The events come from the engine here, in its own thread; only the network runs in the worker.
  std::vector<CalendarEvent> events =
      collect_calendar_events(engine_, engine_.reference_date - kExportDaysBack, kExportDays).events;
  DavAccount account{engine_.settings.CalendarUrl, engine_.settings.CalendarUser, PasswordStore().load()};
  const int offset = engine_.language_offset;
  thread_ = QThread::create([this, events = std::move(events), account = std::move(account), offset] {
    outcome_ = publish_events(events, account, offset);
  });
  connect(thread_, &QThread::finished, this, &CalendarPublishing::run_ended);
  emit status(english ? "Publishing the calendar…" : "Kalender wird veröffentlicht…");
  thread_->start();
}

void CalendarPublishing::run_ended() {
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
  const bool english = engine_.language_offset == kEnglishOffset;
  const QString outcome = QString::fromStdString(outcome_.message);
  if (outcome_.ok)
    emit status((english ? "Calendar published: " : "Kalender veröffentlicht: ") + outcome);
  else
    emit status((english ? "Calendar not published: " : "Kalender nicht veröffentlicht: ") + outcome);
  if (again_) {
    again_ = false;
    start();
  }
}

} // namespace dv
