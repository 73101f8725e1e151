#include "core/ics/event_uid.hpp"

#include <cstdio>

#include "core/records/file_fingerprint.hpp"

namespace dv {
namespace {

std::string hashed_uid(const std::string& key, Date day, std::string_view domain) {
  const Ymd d = to_ymd(day);
  char text[40];
  std::snprintf(text, sizeof text, "%016llx-%04d%02d%02d@",
                static_cast<unsigned long long>(content_hash(key)), d.year, d.month, d.day);
  return text + std::string(domain);
}

} // namespace

std::string recurrence_text(const Record& r) {
  switch (recurrence(r)) {
  case Recurrence::Once:
    return "once";
  case Recurrence::Periodic:
    return "periodic " + std::to_string(r.repeat);
  case Recurrence::MonthlyDay:
    return "monthly day " + std::to_string(r.day_of_month);
  case Recurrence::MonthlyWeekday:
    return "monthly " + std::to_string(r.weekday) + " " + std::to_string(r.week);
  case Recurrence::Always:
    return "always";
  case Recurrence::Yearly:
    break;
  }
  return "yearly";
}

std::string event_uid(const RecordPlace& r, Date day, std::string_view publisher) {
  const std::string key =
      r.file_path + '\n' + r.date_text + '\n' + r.recurrence + '\n' + std::to_string(r.place);
  return hashed_uid(key, day, std::string(publisher) + ".dorvalen");
}

bool own_event_uid(std::string_view uid, std::string_view publisher) {
  const size_t at = uid.rfind('@');
  return at != std::string_view::npos && !publisher.empty() &&
         uid.substr(at + 1) == std::string(publisher) + ".dorvalen";
}

std::string earlier_event_uid(std::string_view file_name, std::string_view content, int equal, Date day) {
  return hashed_uid(std::string(file_name) + '\n' + std::string(content) + '\n' + std::to_string(equal), day,
                    "dorvalen");
}

bool valid_publisher_identity(std::string_view identity) {
  if (identity.size() < 16 || identity.size() > 64) return false;
  for (const char c : identity)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

} // namespace dv
