#pragma once
// The UIDs of the events the program writes. A record's UIDs survive edits of its text, colour,
// lead time and group; they carry the publisher's identity, so that several data folders can share
// one calendar and each touches only its own events.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/date.hpp"
#include "core/engine/record.hpp"

namespace dv {

// Where a record stands, as far as its UIDs depend on it.
struct RecordPlace {
  std::string file_path;  // absolute, normalised
  std::string date_text;  // the value of its date line as written
  std::string recurrence; // how it recurs (recurrence_text)
  int place = 0;          // among the file's records of the same date and recurrence
};

// How a record recurs: its kind, with the repeat of a periodic record and the day, or weekday and
// week, of a monthly one.
std::string recurrence_text(const Record& record);

// What the UIDs of all occurrences of one record share, hashed once for them all.
struct UidKey {
  uint64_t hash = 0;
  std::string domain;
};

// "<hash>-<yyyymmdd>@<domain>": the UID of the occurrence on `day`.
std::string uid_on(const UidKey& key, Date day);

// The key of a record's UIDs "<hash>-<yyyymmdd>@<publisher>.dorvalen".
UidKey event_uid_key(const RecordPlace& record, std::string_view publisher);

// Whether `uid` is one written by `publisher`.
bool own_event_uid(std::string_view uid, std::string_view publisher);

// The key of the UIDs earlier versions wrote for a record of this content: "<hash>-<yyyymmdd>@dorvalen"
// of the file's base name, the record's lines and its number among equal records of the file. Such an
// event is taken over only when this rule names it.
UidKey earlier_event_uid_key(std::string_view file_name, std::string_view content, int equal);

// A publisher identity as stored: 16 to 64 of [0-9a-z].
bool valid_publisher_identity(std::string_view identity);

} // namespace dv
