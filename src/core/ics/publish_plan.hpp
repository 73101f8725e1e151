#pragma once
// What publishing to a CalDAV collection has to do: which events to create or change and which of
// the program's earlier events to remove, from what the collection holds now.
#include <string>
#include <string_view>
#include <vector>

#include "core/ics/calendar_events.hpp"

namespace dv {

// A resource of the collection as its listing gives it.
struct RemoteResource {
  std::string href; // its path inside the collection
  std::string etag;
  std::string calendar_data;
};

struct PublishStep {
  enum class Kind { Create, Update, Remove };
  Kind kind;
  std::string href; // its path inside the collection
  std::string etag; // Update and Remove: the ETag the resource must still have
  std::string body; // Create and Update: the resource, one event
};

struct PublishPlan {
  std::vector<PublishStep> steps; // creations and updates first, removals last
  int created = 0;
  int updated = 0;
  int removed = 0;
};

// Only the publisher's own events are changed or removed (own_event_uid), and events of earlier
// versions that this publish would write (their earlier_uid): those are removed, the event is
// written anew under its own UID. Every other resource stays untouched. An own event stays as it
// is when its event_content is what this publish writes, whatever else it carries; else it is
// rewritten. New resources are named after their UID under `collection_path` (ending in "/").
PublishPlan plan_publish(const std::vector<CalendarEvent>& events, const std::vector<RemoteResource>& remote,
                         const std::string& collection_path, const std::string& stamp,
                         const std::string& publisher);

// What an event resource says as far as publishing compares it: the content lines of its VEVENT
// (with its alarms) that the program writes or that change what the event means, unfolded and
// sorted. Stamps and what servers and clients add of their own are left out.
std::vector<std::string> event_content(std::string_view calendar_data);

// The value of the first property `name` of an iCalendar text (folded lines joined); empty when
// there is none.
std::string ics_property(std::string_view calendar_data, std::string_view name);

// Whether publishing may go to this address: https, or http to this machine.
bool publish_url_allowed(std::string_view scheme, std::string_view host);
// Why an address is refused, in English with the English interface.
std::string publish_url_refusal(Language language);

// "12 neu, 3 geändert, 1 entfernt", in English with the English interface.
std::string publish_summary(const PublishPlan& plan, Language language);

} // namespace dv
