/*
 * Turns a record's identity and a day into the UID of a calendar event, and recognises a
 * publisher's UIDs again. The two key functions hash a record's fields and set the domain; uid_on
 * then adds the day of an occurrence. Any change to the hashed text, its separators included,
 * gives the same records other UIDs, so events already published no longer match.
 */
#include "core/ics/event_uid.hpp"


#include "core/base/number.hpp"
#include "core/records/file_fingerprint.hpp"

namespace dv {

std::string uid_on(const UidKey& key, Date day) {
  static const char kHex[] = "0123456789abcdef";
  const Ymd d = to_ymd(day);
  std::string uid(16, '0');
  // The lowest four bits go to the last place: a hash of 0x1f gives fourteen zeros, then "1f".
  for (int i = 15, at = 0; i >= 0; --i, at += 4) uid[static_cast<size_t>(i)] = kHex[(key.hash >> at) & 0xF];
  uid += '-';
  append_padded(uid, d.year, 4);
  append_padded(uid, d.month, 2);
  append_padded(uid, d.day, 2);
  return uid.append("@").append(key.domain);
}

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

UidKey event_uid_key(const RecordPlace& r, std::string_view publisher) {
  const std::string key =
      r.file_path + '\n' + r.date_text + '\n' + r.recurrence + '\n' + std::to_string(r.place);
  return {content_hash(key), std::string(publisher) + ".dorvalen"};
}

bool own_event_uid(std::string_view uid, std::string_view publisher) {
  const size_t at = uid.rfind('@');
  // Without the test for an empty publisher, a UID ending in "@.dorvalen" would pass as its own.
  return at != std::string_view::npos && !publisher.empty() &&
         uid.substr(at + 1) == std::string(publisher) + ".dorvalen";
}

// The domain is "dorvalen" with no publisher and dot before it, so own_event_uid never accepts
// these UIDs.
UidKey earlier_event_uid_key(std::string_view file_name, std::string_view content, int equal) {
  return {content_hash(std::string(file_name) + '\n' + std::string(content) + '\n' + std::to_string(equal)),
          "dorvalen"};
}

bool valid_publisher_identity(std::string_view identity) {
  if (identity.size() < 16 || identity.size() > 64) return false;
  for (const char c : identity)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

} // namespace dv
