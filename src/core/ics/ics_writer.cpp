#include "core/ics/ics_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/base/number.hpp"

namespace dv {
namespace {

std::string ics_date(Date d) {
  const Ymd y = to_ymd(d);
  std::string text;
  append_padded(text, y.year, 4);
  append_padded(text, y.month, 2);
  append_padded(text, y.day, 2);
  return text;
}

// TEXT values: backslash, semicolon and comma escaped, line ends as "\n", control characters but
// the tab left out (iCalendar allows none, and a server may store them in XML it cannot read back).
bool needs_escapes(std::string_view text) {
  for (const char c : text)
    if (c == '\\' || c == ';' || c == ',' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

std::string escaped(std::string_view text) {
  if (!needs_escapes(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' || c == ';' || c == ',') {
      out += '\\';
      out += c;
    } else if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\\n";
    } else if (c == '\n') {
      out += "\\n";
    } else if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) {
      continue;
    } else {
      out += c;
    }
  }
  return out;
}

// One content line, folded before 75 octets without splitting a UTF-8 character.
void add_line(std::string& out, std::string_view line) {
  // A line of 160 ASCII characters goes out in pieces of 75, 74 and 11 bytes, the last two behind
  // a blank.
  size_t limit = 75;
  while (line.size() > limit) {
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    if (cut == 0) cut = limit; // no UTF-8: any cut will do
    out.append(line.substr(0, cut)).append("\r\n ");
    line.remove_prefix(cut);
    limit = 74; // the leading blank counts
  }
  out.append(line).append("\r\n");
}

// The same for a property's name and value, without joining them first where no fold is needed.
void add_line(std::string& out, std::string_view name, std::string_view value) {
  if (name.size() + value.size() > 75) {
    add_line(out, std::string(name).append(value));
    return;
  }
  out.append(name).append(value).append("\r\n");
}

std::string_view first_line(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

} // namespace

std::string write_ics(std::span<const CalendarEvent> events, const std::string& stamp) {
  std::string out;
  out.reserve(events.size() * 400 + 200);
  add_line(out, "BEGIN:VCALENDAR");
  add_line(out, "VERSION:2.0");
  add_line(out, "PRODID:-//Dorvalen//Dorvalen//DE");
  add_line(out, "CALSCALE:GREGORIAN");
  for (const CalendarEvent& e : events) {
    const std::string summary = escaped(first_line(e.text));
    add_line(out, "BEGIN:VEVENT");
    add_line(out, "UID:", e.uid);
    add_line(out, "DTSTAMP:", stamp);
    add_line(out, "DTSTART;VALUE=DATE:", ics_date(e.date));
    add_line(out, "DTEND;VALUE=DATE:", ics_date(e.date + 1));
    add_line(out, "SUMMARY:", summary);
    if (first_line(e.text).size() < e.text.size()) add_line(out, "DESCRIPTION:", escaped(e.text));
    if (!e.group.empty()) add_line(out, "CATEGORIES:", escaped(e.group));
    // A birthday is no busy day.
    add_line(out, "TRANSP:TRANSPARENT");
    for (const int days : e.alarms) {
      add_line(out, "BEGIN:VALARM");
      add_line(out, "ACTION:DISPLAY");
      add_line(out, "DESCRIPTION:", summary);
      add_line(out, "TRIGGER:-P" + std::to_string(days) + "D");
      add_line(out, "END:VALARM");
    }
    add_line(out, "END:VEVENT");
  }
  add_line(out, "END:VCALENDAR");
  return out;
}

std::string ics_stamp(DateTime utc) {
  const Ymd d = to_ymd(utc.date());
  // The moment is kept to the millisecond: half of one keeps a whole second from reading as the
  // one before.
  const int seconds = std::min(86399, static_cast<int>(std::floor(utc.time_of_day() * 86400.0 + 0.0005)));
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", d.year, d.month, d.day, seconds / 3600,
                seconds / 60 % 60, seconds % 60);
  return text;
}

} // namespace dv
