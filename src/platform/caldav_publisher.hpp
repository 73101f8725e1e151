#pragma once
// Publishing calendar events to a CalDAV collection over QtNetwork: one resource per event.
#include <string>
#include <vector>

#include "core/ics/calendar_events.hpp"
#include "core/ics/publish_plan.hpp"

namespace dv {

struct CaldavAccount {
  std::string url; // the collection
  std::string user;
  std::string password; // never printed or logged
};

struct PublishOutcome {
  bool ok = false;
  std::string message; // the summary, or what went wrong
};

// Lists the collection, then creates and changes events (If-None-Match / If-Match with the
// listed ETags) and last removes the program's events that are gone. A refused login, a missing
// collection or a server error stops the run before anything is removed. Certificates are checked
// as usual. Messages in `language`.
// Whether publish_events takes this collection address (publish_url_allowed).
bool publish_url_accepted(const std::string& url);

PublishOutcome publish_events(const std::vector<CalendarEvent>& events, const CaldavAccount& account,
                              Language language);

} // namespace dv
