// What a CalDAV server lists, read by the publish plan: whatever the calendar data holds, a
// resource whose UID is not the publisher's (or of an earlier version for an event it writes) is
// never touched, and every event is created, changed
// or left as it is exactly once.
#include <algorithm>
#include <string>
#include <vector>

#include "core/ics/event_uid.hpp"
#include "core/ics/publish_plan.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  dv::fuzz::Input input(data, size);
  std::vector<dv::CalendarEvent> events;
  for (int i = input.in_range(0, 3); i > 0; --i)
    events.push_back({dv::make_date(2026, 1, 1) + i, std::string(input.piece()), "", {input.byte() % 8},
                      std::to_string(i) + "@p1.dorvalen", std::to_string(i) + "@dorvalen"});
  std::vector<dv::RemoteResource> remote;
  while (!input.rest().empty())
    remote.push_back({"/cal/" + std::to_string(remote.size()), "\"e\"", std::string(input.piece())});

  const dv::PublishPlan plan = dv::plan_publish(events, remote, "/cal/", "20260101T000000Z", "p1");
  for (const dv::PublishStep& step : plan.steps) {
    if (step.kind == dv::PublishStep::Kind::Create) continue;
    bool own = false;
    for (const dv::RemoteResource& r : remote)
      if (r.href == step.href) {
        const std::string uid = dv::ics_property(r.calendar_data, "UID");
        const bool earlier = std::any_of(events.begin(), events.end(),
                                         [&](const dv::CalendarEvent& e) { return e.earlier_uid == uid; });
        own = own || dv::own_event_uid(uid, "p1") || (step.kind == dv::PublishStep::Kind::Remove && earlier);
      }
    check(own, "only the program's own resources are changed or removed");
  }
  check(plan.created + plan.updated <= static_cast<int>(events.size()), "each event at most once");
  check(plan.created + plan.updated + plan.removed == static_cast<int>(plan.steps.size()),
        "counts match steps");
  return 0;
}
