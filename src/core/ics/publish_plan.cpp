/*
 * Compares the events to publish with the resources a calendar collection holds and lists the
 * steps that bring the collection in line. plan_publish sorts the remote resources by UID into the
 * publisher's own and those under earlier UIDs, then creates what is absent, updates what differs
 * in event_content and removes what is left over. Resources with other UIDs get no step. It only
 * builds the plan and sends nothing. The remaining functions check the target address and word the
 * result.
 */
#include "core/ics/publish_plan.hpp"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "core/ics/event_uid.hpp"
#include "core/ics/ics_writer.hpp"
#include "core/strings/catalogue.hpp"

namespace dv {
namespace {

// The unfolded content lines of a text, line ends removed.
std::vector<std::string> unfolded_lines(std::string_view data) {
  // Undoes the folding of add_line in the writer: a line break and the one blank after it vanish,
  // so a long SUMMARY compares as a single line however it was folded.
  std::vector<std::string> out;
  size_t at = 0;
  while (at < data.size()) {
    size_t end = data.find('\n', at);
    if (end == std::string_view::npos) end = data.size();
    std::string_view line = data.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // For a last line without a line feed this goes past the size, which ends the loop.
    at = end + 1;
    // Folded continuation lines begin with a blank or a TAB.
    if (!out.empty() && !line.empty() && (line[0] == ' ' || line[0] == '\t'))
      out.back().append(line.substr(1));
    else
      out.emplace_back(line);
  }
  return out;
}

// The property name of a content line, in upper case.
std::string property_name(std::string_view line) {
  std::string name(line.substr(0, line.find_first_of(":;")));
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

} // namespace

std::string ics_property(std::string_view data, std::string_view name) {
  for (const std::string& line : unfolded_lines(data)) {
    // The character after the name must end it, so "UID" does not match "UIDX:1". Parameters are
    // skipped: "DTSTART;VALUE=DATE:20261218" gives "20261218". The first match in the whole text
    // wins, and case counts.
    if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
        (line[name.size()] == ':' || line[name.size()] == ';'))
      return line.substr(line.find(':') + 1);
  }
  return {};
}

std::vector<std::string> event_content(std::string_view data) {
  // What the program writes of an event; what servers and clients add on their own (stamps,
  // sequence numbers, their own properties) does not count.
  static const std::string_view kWritten[] = {"BEGIN",   "END",         "UID",        "DTSTART", "DTEND",
                                              "SUMMARY", "DESCRIPTION", "CATEGORIES", "TRANSP",  "ACTION",
                                              "TRIGGER", "RRULE",       "LOCATION",   "STATUS",  "DURATION"};
  std::vector<std::string> out;
  bool in_event = false;
  for (const std::string& line : unfolded_lines(data)) {
    const std::string name = property_name(line);
    if (line == "BEGIN:VEVENT") in_event = true;
    if (in_event && std::find(std::begin(kWritten), std::end(kWritten), name) != std::end(kWritten))
      out.push_back(line);
    if (line == "END:VEVENT") in_event = false;
  }
  // Sorted, so that the same lines in another order compare equal.
  std::sort(out.begin(), out.end());
  return out;
}

PublishPlan plan_publish(const std::vector<CalendarEvent>& events, const std::vector<RemoteResource>& remote,
                         const std::string& collection_path, const std::string& stamp,
                         const std::string& publisher) {
  struct Listed {
    const RemoteResource* resource;
    bool kept = false;
  };
  // The publisher's own events, and those of earlier versions this publish would write.
  std::unordered_map<std::string, Listed> own, earlier;
  // Entered without a resource: one is set only if the collection holds that UID, and without it
  // remove_unkept finds nothing to remove.
  for (const CalendarEvent& e : events) earlier.emplace(e.earlier_uid, Listed{nullptr});
  for (const RemoteResource& r : remote) {
    const std::string uid = ics_property(r.calendar_data, "UID");
    if (own_event_uid(uid, publisher)) {
      own.insert_or_assign(uid, Listed{&r});
    } else if (const auto found = earlier.find(uid); found != earlier.end()) {
      found->second.resource = &r;
    }
  }
  PublishPlan plan;
  for (const CalendarEvent& e : events) {
    const std::string body = write_ics(std::span(&e, 1), stamp);
    const auto found = own.find(e.uid);
    if (found == own.end()) {
      // The UID up to the "@", hash and day, names the new resource. It is appended to
      // collection_path as it stands, so that path must end in its slash.
      const std::string name = e.uid.substr(0, e.uid.find('@'));
      plan.steps.push_back({PublishStep::Kind::Create, collection_path + name + ".ics", "", body});
      ++plan.created;
      continue;
    }
    Listed& o = found->second;
    // Set before the comparison, since an unchanged event gets no step but must still escape
    // remove_unkept.
    o.kept = true;
    if (event_content(o.resource->calendar_data) == event_content(body)) continue;
    plan.steps.push_back({PublishStep::Kind::Update, o.resource->href, o.resource->etag, body});
    ++plan.updated;
  }
  // Earlier versions' events give way to the same events under their lasting UIDs.
  const auto remove_unkept = [&](const std::unordered_map<std::string, Listed>& listed) {
    for (const RemoteResource& r : remote) {
      const auto found = listed.find(ics_property(r.calendar_data, "UID"));
      // Own events that are no longer among the events go, so an empty list of events removes the
      // publisher's own.
      if (found == listed.end() || found->second.kept || found->second.resource != &r) continue;
      plan.steps.push_back({PublishStep::Kind::Remove, r.href, r.etag, ""});
      ++plan.removed;
    }
  };
  // Removals follow all creations and updates in the plan, so an event under its earlier UID is
  // listed for removal after its successor.
  remove_unkept(own);
  remove_unkept(earlier);
  return plan;
}

// Plain http passes only for the loopback names. The comparison is exact: scheme and host must
// come in lower case, and the IPv6 address without brackets.
bool publish_url_allowed(std::string_view scheme, std::string_view host) {
  if (scheme == "https") return true;
  return scheme == "http" && (host == "127.0.0.1" || host == "::1" || host == "localhost");
}

std::string publish_url_refusal(Language language) {
  return text_in(language, "Nur https://-Adressen oder http:// zu diesem Rechner");
}

std::string publish_summary(const PublishPlan& plan, Language language) {
  return text_in(language, "%1 neu, %2 geändert, %3 entfernt",
                 {std::to_string(plan.created), std::to_string(plan.updated), std::to_string(plan.removed)});
}

} // namespace dv
