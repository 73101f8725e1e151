#pragma once
// The UIDs of the events the program writes. A record's UIDs survive edits of its text, colour,
// lead time and group; they carry the publisher's identity, so that several data folders can share
// one calendar and each touches only its own events.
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

// "<hash>-<yyyymmdd>@<publisher>.dorvalen" for the occurrence on `day`.
std::string event_uid(const RecordPlace& record, Date day, std::string_view publisher);

// Whether `uid` is one written by `publisher`.
bool own_event_uid(std::string_view uid, std::string_view publisher);

// The UID earlier versions wrote for the occurrence on `day` of a record of this content:
// "<hash>-<yyyymmdd>@dorvalen" of the file's base name, the record's lines and its number among
// equal records of the file. Such an event is taken over only when this rule names it.
std::string earlier_event_uid(std::string_view file_name, std::string_view content, int equal, Date day);

// A publisher identity as stored: 16 to 64 of [0-9a-z].
bool valid_publisher_identity(std::string_view identity);

} // namespace dv
