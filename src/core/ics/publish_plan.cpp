#include "core/ics/publish_plan.hpp"

#include <span>
#include <unordered_map>

#include "core/ics/ics_writer.hpp"
#include "core/strings/catalogue.hpp"

namespace dv {

std::string ics_property(std::string_view data, std::string_view name) {
  size_t at = 0;
  while (at < data.size()) {
    size_t end = data.find('\n', at);
    if (end == std::string_view::npos) end = data.size();
    std::string_view line = data.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at = end + 1;
    if (!(line.size() > name.size() && line.substr(0, name.size()) == name &&
          (line[name.size()] == ':' || line[name.size()] == ';')))
      continue;
    std::string value(line.substr(line.find(':') + 1));
    // Folded continuation lines begin with a blank or a TAB.
    while (at < data.size() && (data[at] == ' ' || data[at] == '\t')) {
      end = data.find('\n', at);
      if (end == std::string_view::npos) end = data.size();
      std::string_view more = data.substr(at + 1, end - at - 1);
      if (!more.empty() && more.back() == '\r') more.remove_suffix(1);
      value += more;
      at = end + 1;
    }
    return value;
  }
  return {};
}

PublishPlan plan_publish(const std::vector<CalendarEvent>& events, const std::vector<RemoteResource>& remote,
                         const std::string& collection_path, const std::string& stamp) {
  struct Own {
    const RemoteResource* resource;
    std::string hash;
    bool kept = false;
  };
  std::unordered_map<std::string, Own> own;
  for (const RemoteResource& r : remote) {
    const std::string uid = ics_property(r.calendar_data, "UID");
    if (uid.ends_with("@dorvalen")) own[uid] = {&r, ics_property(r.calendar_data, "X-DORVALEN-HASH")};
  }
  PublishPlan plan;
  for (const CalendarEvent& e : events) {
    const auto found = own.find(e.uid);
    if (found == own.end()) {
      const std::string name = e.uid.substr(0, e.uid.find('@'));
      plan.steps.push_back({PublishStep::Kind::Create, collection_path + name + ".ics", "",
                            write_ics(std::span(&e, 1), stamp)});
      ++plan.created;
      continue;
    }
    Own& o = found->second;
    o.kept = true;
    if (o.hash == event_hash(e)) continue;
    plan.steps.push_back(
        {PublishStep::Kind::Update, o.resource->href, o.resource->etag, write_ics(std::span(&e, 1), stamp)});
    ++plan.updated;
  }
  for (const RemoteResource& r : remote) {
    const auto found = own.find(ics_property(r.calendar_data, "UID"));
    if (found == own.end() || found->second.kept || found->second.resource != &r) continue;
    plan.steps.push_back({PublishStep::Kind::Remove, r.href, r.etag, ""});
    ++plan.removed;
  }
  return plan;
}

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
