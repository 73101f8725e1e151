#pragma once
// Publishing calendar events to a CalDAV collection over the DAV session: one resource per event.
#include <atomic>
#include <string>
#include <vector>

#include "core/ics/calendar_events.hpp"
#include "core/ics/publish_plan.hpp"
#include "platform/dav_http.hpp"

namespace dv {

struct PublishOutcome {
  bool ok = false;
  std::string message; // the summary, or what went wrong
};

// Whether publish_events takes this collection address (publish_url_allowed).
bool publish_url_accepted(const std::string& url);

// The deadline of a whole run with this many events: two minutes and a little for each.
std::chrono::milliseconds publish_deadline(size_t event_count);

// Asks the collection whether it is a calendar for events, lists it, then creates and changes
// events (If-None-Match / If-Match with the listed ETags) and last removes the program's events
// that are gone. Not a calendar for events, a refused login, a missing collection, a listing that
// does not parse or a server error stop the run before anything is written or removed. Only the
// events of `publisher` are changed or removed (plan_publish). Listed addresses outside the
// collection are skipped and counted in the summary. English messages with a nonzero language
// offset. `stamp` is the DTSTAMP of the events written (ics_stamp). `stop`, when given, ends the
// run early from another thread.
PublishOutcome publish_events(const std::vector<CalendarEvent>& events, const std::string& publisher,
                              const DavAccount& account, Language language, const std::string& stamp,
                              const std::atomic<bool>* stop = nullptr);

} // namespace dv
