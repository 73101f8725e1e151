/*
 * Brings a remote CalDAV calendar in line with a list of events, within one session. The run asks
 * the collection what it is, lists its contents with ETags and data, lets plan_publish turn events
 * and listing into steps, then sends these in the plan's order. A failure on the way returns at
 * once with its message, so the two checks come before the first write. The session's deadline and
 * stop flag cover the run as a whole.
 */
#include "platform/caldav_publisher.hpp"

#include <algorithm>

#include "core/strings/catalogue.hpp"

namespace dv {
namespace {

const QByteArray kKindQuery = R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">
<d:prop><d:resourcetype/><c:supported-calendar-component-set/></d:prop>
</d:propfind>)";

// Asks for ETag and full data together, so plan_publish can compare events without a further
// request for each one.
const QByteArray kListing = R"(<?xml version="1.0" encoding="utf-8"?>
<c:calendar-query xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">
<d:prop><d:getetag/><c:calendar-data/></d:prop>
<c:filter><c:comp-filter name="VCALENDAR"/></c:filter>
</c:calendar-query>)";

// Gives silence its own wording, leaves the other session failures to dav_failure_text and words
// the HTTP statuses for a calendar. A 503 ends in "HTTP 503"; with status 0 the network's own text
// is used.
std::string failure_text(const DavReply& r, Language language) {
  using F = DavReply::Failure;
  if (r.failure == F::Silent) return text_in(language, "Der Kalenderserver antwortet nicht");
  if (r.failure != F::None && r.failure != F::Network) return dav_failure_text(r, language);
  if (r.status == 401) return text_in(language, "Anmeldung abgelehnt");
  if (r.status == 403) return text_in(language, "Der Server verweigert den Zugriff auf diesen Kalender");
  if (r.status == 404) return text_in(language, "Kalender nicht gefunden");
  const std::string what = r.status != 0 ? "HTTP " + std::to_string(r.status) : r.error_text.toStdString();
  return text_in(language, "Fehler des Kalenderservers: ") + what;
}

std::string listing_refusal(Language language) {
  return text_in(language, "Die Liste des Kalenders ist nicht lesbar");
}

// Whether the Depth 0 answer shows a calendar collection taking events (a server need not list the
// components it takes).
bool event_calendar(const DavListing& listing, const std::string& collection_path) {
  // Plain equality is enough here: parse_multistatus stores the collection's own path even when
  // the server left out the trailing slash.
  const auto self = std::find_if(listing.resources.begin(), listing.resources.end(),
                                 [&](const DavResource& r) { return r.path == collection_path; });
  if (self == listing.resources.end()) return false;
  const auto has = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  return has(self->resource_types, "calendar") &&
         (self->components.empty() || has(self->components, "VEVENT"));
}

} // namespace

bool publish_url_accepted(const std::string& url) {
  const auto address = parse_collection_address(url);
  return address && publish_url_allowed(address->scheme, address->host);
}

// Grows with the number of events because each may cost a request: 500 events give 120000 + 50000
// = 170000 ms.
std::chrono::milliseconds publish_deadline(size_t event_count) {
  return std::chrono::milliseconds(120000 + 100 * static_cast<long long>(event_count));
}

PublishOutcome publish_events(const std::vector<CalendarEvent>& events, const std::string& publisher,
                              const DavAccount& account, Language language, const std::string& stamp,
                              const std::atomic<bool>* stop) {
  DavLimits limits;
  // Must be set before the session is built, as its constructor fixes the deadline.
  limits.run = publish_deadline(events.size());
  DavSession session(account, limits, stop);
  if (!session.valid()) return {false, publish_url_refusal(language)};
  const std::string collection = session.collection().path;

  const DavReply kind = session.propfind("0", kKindQuery);
  if (!kind.ok()) return {false, failure_text(kind, language)};
  const auto about = session.parse_multistatus(kind.body);
  if (!about) return {false, listing_refusal(language)};
  if (!event_calendar(*about, collection))
    return {false, account.url + text_in(language, " ist kein Kalender für Termine")};

  const DavReply listed = session.report(kListing);
  if (!listed.ok()) return {false, failure_text(listed, language)};
  const auto listing = session.parse_multistatus(listed.body);
  if (!listing) return {false, listing_refusal(language)};
  std::vector<RemoteResource> remote;
  // The collection may list itself; it is no event and must not reach the plan.
  for (const DavResource& r : listing->resources)
    if (r.path != collection) remote.push_back({r.path, r.etag, r.data});

  const PublishPlan plan = plan_publish(events, remote, collection, stamp, publisher);
  for (const PublishStep& step : plan.steps) {
    const DavReply r = step.kind == PublishStep::Kind::Remove
                           ? session.remove(step.href, step.etag)
                           : session.put(step.href, QByteArray::fromStdString(step.body),
                                         "text/calendar; charset=utf-8", step.etag);
    // Steps already sent stay in effect; the next run lists the collection afresh and plans from
    // what it finds.
    if (!r.ok()) return {false, failure_text(r, language)};
  }
  std::string summary = publish_summary(plan, language);
  if (const std::string foreign = foreign_hrefs_text(listing->foreign, language); !foreign.empty())
    summary += ", " + foreign;
  return {true, summary};
}

} // namespace dv
