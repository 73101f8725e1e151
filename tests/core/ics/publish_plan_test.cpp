/*
 * Checks how a publish is planned: plan_publish compares the wanted events with the resources on
 * the server and lists what to create, update or remove. Small helpers build both sides from the
 * same events, using write_ics for the server's copy, so a case differs only where it says so. Two
 * further tests cover reading a property out of raw calendar data and deciding which addresses may
 * be published to.
 */
#include "core/ics/publish_plan.hpp"

#include <gtest/gtest.h>

#include <span>

#include "core/ics/ics_writer.hpp"

namespace dv {
namespace {

// Used for the server's copies and for the new plan alike, so the stamp causes no difference
// unless a case edits it.
const std::string kStamp = "20261218T120000Z";

// An event of the publisher "p1"; what earlier versions wrote for it had the UID "oN@dorvalen".
CalendarEvent event(int day, const std::string& text) {
  const std::string n = std::to_string(day);
  return {make_date(2026, 1, day), text, "", {}, "e" + n + "@p1.dorvalen", "o" + n + "@dorvalen"};
}

// The same event as another data folder publishes it.
CalendarEvent of_p2(CalendarEvent e) {
  // The UID must contain "@p1"; otherwise find returns npos and replace throws. The parameter is a
  // copy, so the caller's event keeps its UID.
  e.uid.replace(e.uid.find("@p1"), 3, "@p2");
  return e;
}

// What earlier versions wrote for the event.
RemoteResource published_earlier(const CalendarEvent& e) {
  CalendarEvent old = e;
  // The UID is swapped before writing, so that path, ETag and content all carry the earlier one.
  old.uid = e.earlier_uid;
  return {"/anna/cal/" + old.uid + ".ics", "\"etag-" + old.uid + "\"", write_ics(std::span(&old, 1), kStamp)};
}

// A resource with a line of its content replaced, as a calendar app edits it.
RemoteResource edited(RemoteResource r, const std::string& from, const std::string& to) {
  // Replaces the first match only, and throws if there is none, so a case cannot silently test an
  // unedited resource. The new text may contain CRLF, which is how cases insert extra lines.
  r.calendar_data.replace(r.calendar_data.find(from), from.size(), to);
  return r;
}

// A resource as the server holds it after an earlier publish of the event.
RemoteResource published(const CalendarEvent& e) {
  return {"/anna/cal/" + e.uid + ".ics", "\"etag-" + e.uid + "\"", write_ics(std::span(&e, 1), kStamp)};
}

using Kind = PublishStep::Kind;
// The part of a PublishStep that the cases compare. The body is left out and checked separately.
struct Step {
  Kind kind;
  std::string href;
  std::string etag;
  bool operator==(const Step&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Step.
// Without it a failure would print the raw bytes of the object.
void PrintTo(const Step& s, std::ostream* os) {
  *os << static_cast<int>(s.kind) << " " << s.href << " " << s.etag;
}

TEST(PublishPlan, CreatesChangesAndRemovesOnlyWhatDiffers) {
  const CalendarEvent a = event(1, "Anna wird 40"), b = event(2, "Ben wird 7"), c = event(3, "Cleo");
  CalendarEvent b_changed = b;
  b_changed.text = "Ben wird 8";
  const RemoteResource foreign = {"/anna/cal/foreign.ics", "\"f\"",
                                  "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:party@example.org\r\nEND:VEVENT\r\n"
                                  "END:VCALENDAR\r\n"};
  struct Case {
    const char* what;
    std::vector<CalendarEvent> events;
    std::vector<RemoteResource> remote;
    std::vector<Step> steps;
    std::string summary;
  };
  // The steps are compared in order: those for the events come first, in the order of the events,
  // then the removals. In the last case "o1@dorvalen" goes because its event is written again
  // under the new UID. "o3@dorvalen" stays, since no event of this publish replaces it and its UID
  // names no publisher.
  const Case cases[] = {
      {"empty collection: everything is new",
       {a, b},
       {},
       {{Kind::Create, "/anna/cal/e1.ics", ""}, {Kind::Create, "/anna/cal/e2.ics", ""}},
       "2 neu, 0 geändert, 0 entfernt"},
      {"nothing changed: nothing sent",
       {a, b},
       {published(a), published(b), foreign},
       {},
       "0 neu, 0 geändert, 0 entfernt"},
      {"a changed text replaces the resource it had, with its ETag",
       {a, b_changed},
       {published(a), published(b)},
       {{Kind::Update, "/anna/cal/e2@p1.dorvalen.ics", "\"etag-e2@p1.dorvalen\""}},
       "0 neu, 1 geändert, 0 entfernt"},
      {"an event gone is removed, a foreign one stays",
       {a},
       {published(a), published(c), foreign},
       {{Kind::Remove, "/anna/cal/e3@p1.dorvalen.ics", "\"etag-e3@p1.dorvalen\""}},
       "0 neu, 0 geändert, 1 entfernt"},
      {"another publisher's events stay, even those this one does not write",
       {a},
       {published(a), published(of_p2(a)), published(of_p2(c))},
       {},
       "0 neu, 0 geändert, 0 entfernt"},
      {"an event edited elsewhere is rewritten, whatever it carries",
       {a, b},
       {edited(published(a), "SUMMARY:Anna wird 40", "SUMMARY:Anna wird 41"),
        edited(published(b), "DTSTART;VALUE=DATE:20260102", "DTSTART;VALUE=DATE:20260103"), published(c)},
       {{Kind::Update, "/anna/cal/e1@p1.dorvalen.ics", "\"etag-e1@p1.dorvalen\""},
        {Kind::Update, "/anna/cal/e2@p1.dorvalen.ics", "\"etag-e2@p1.dorvalen\""},
        {Kind::Remove, "/anna/cal/e3@p1.dorvalen.ics", "\"etag-e3@p1.dorvalen\""}},
       "0 neu, 2 geändert, 1 entfernt"},
      {"what servers and clients add of their own is no change",
       {a},
       {edited(edited(published(a), "DTSTAMP:20261218T120000Z", "DTSTAMP:20270101T000000Z\r\nSEQUENCE:3"),
               "BEGIN:VEVENT\r\n", "BEGIN:VEVENT\r\nX-APPLE-COLOR:red\r\n")},
       {},
       "0 neu, 0 geändert, 0 entfernt"},
      {"an event of an earlier version this publish writes gives way to its lasting UID; others stay",
       {a},
       {published_earlier(a), published_earlier(c)},
       {{Kind::Create, "/anna/cal/e1.ics", ""},
        {Kind::Remove, "/anna/cal/o1@dorvalen.ics", "\"etag-o1@dorvalen\""}},
       "1 neu, 0 geändert, 1 entfernt"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const PublishPlan plan = plan_publish(k.events, k.remote, "/anna/cal/", kStamp, "p1");
    std::vector<Step> steps;
    for (const PublishStep& s : plan.steps) {
      steps.push_back({s.kind, s.href, s.etag});
      // Creating and updating must carry a body to send; a removal must have none.
      EXPECT_EQ(s.body.empty(), s.kind == Kind::Remove);
    }
    EXPECT_EQ(steps, k.steps);
    EXPECT_EQ(publish_summary(plan, Language::German), k.summary);
  }
}

// The fold inside the UID must vanish together with its one space. The SUMMARY has a parameter
// before the colon and ends in a bare LF, and both must be coped with. A name matches only as a
// whole, so "SUMMAR" finds nothing, and an absent property gives an empty string.
TEST(PublishPlan, PropertiesOfFoldedLines) {
  const std::string data =
      "BEGIN:VEVENT\r\nUID:abc\r\n def@dorvalen\r\nSUMMARY;LANGUAGE=de:Anna\nEND:VEVENT\r\n";
  EXPECT_EQ(ics_property(data, "UID"), "abcdef@dorvalen");
  EXPECT_EQ(ics_property(data, "SUMMARY"), "Anna");
  EXPECT_EQ(ics_property(data, "SUMMAR"), "");
  EXPECT_EQ(ics_property(data, "X-DORVALEN-HASH"), "");
}

// Plain http is accepted only for a loopback host, and being local does not help another scheme
// such as ftp. The IPv6 address is passed without brackets.
TEST(PublishPlan, OnlyHttpsOrThisMachine) {
  struct Case {
    const char* scheme;
    const char* host;
    bool allowed;
  };
  const Case cases[] = {{"https", "dav.example.org", true}, {"http", "dav.example.org", false},
                        {"http", "127.0.0.1", true},        {"http", "::1", true},
                        {"http", "localhost", true},        {"ftp", "127.0.0.1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scheme) + "://" + c.host);
    EXPECT_EQ(publish_url_allowed(c.scheme, c.host), c.allowed);
  }
}

} // namespace
} // namespace dv
