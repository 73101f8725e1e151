// A record file through the calendar export: the events of a window of days written as iCalendar
// and read back by a plain reader of the format. The document is well formed (CR LF lines of at
// most 75 octets, no control character but the tab, every BEGIN ended), each event's SUMMARY and
// DESCRIPTION read back as its text without control characters, every text is not blank, and the
// UIDs of one export are unique.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/ics/calendar_events.hpp"
#include "core/ics/ics_writer.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/recording_prompts.hpp"

namespace {

using dv::fuzz::check;

std::string without_controls(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (!((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)) out += c;
  return out;
}

// A TEXT value with its escapes undone.
std::string unescaped(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    out += next == 'n' ? '\n' : next;
  }
  return out;
}

// The content lines, unfolded, after checking the line ends, the lengths and the characters.
std::vector<std::string> content_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    check(end != std::string::npos, "every line ends in CR LF");
    const std::string_view line(text.data() + at, end - at);
    check(line.size() <= 75, "lines are folded at 75 octets");
    for (const char c : line)
      check(!((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F), "no control characters");
    if (!line.empty() && line[0] == ' ') {
      check(!lines.empty(), "a continuation follows a line");
      lines.back().append(line.substr(1));
    } else {
      lines.emplace_back(line);
    }
    at = end + 2;
  }
  return lines;
}

struct ReadEvent {
  std::string uid, summary, description;
  bool has_description = false;
};

std::vector<ReadEvent> read_back(const std::string& text) {
  std::vector<ReadEvent> events;
  std::vector<std::string> open;
  for (const std::string& line : content_lines(text)) {
    const size_t colon = line.find(':');
    check(colon != std::string::npos && colon > 0, "every line has a name and a value");
    const std::string name = line.substr(0, colon), value = line.substr(colon + 1);
    if (name == "BEGIN") {
      open.push_back(value);
      if (value == "VEVENT") events.emplace_back();
    } else if (name == "END") {
      check(!open.empty() && open.back() == value, "every END closes its BEGIN");
      open.pop_back();
    } else if (!open.empty() && open.back() == "VEVENT") {
      if (name == "UID") events.back().uid = value;
      if (name == "SUMMARY") events.back().summary = unescaped(value);
      if (name == "DESCRIPTION") events.back().description = unescaped(value), events.back().has_description = true;
    }
  }
  check(open.empty(), "every BEGIN is ended");
  return events;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dv::fuzz::Input input(data, size);
  const dv::Date today = dv::make_date(2026, 1, 1) + input.in_range(-3000, 3000);
  const int days = input.in_range(1, 800);
  static const dv::fuzz::MemoryFile file;
  file.set(input.rest());

  dv::Settings settings;
  dv::test::RecordingPrompts prompts;
  dv::Engine engine(settings, prompts);
  engine.reference_date = today;
  engine.data_files[1] = file.path();
  engine.data_file_count = 1;
  const dv::CalendarEvents found = dv::collect_calendar_events(engine, today - 30, days, "fuzz");
  const std::string text = dv::write_ics(found.events, "20260101T000000Z");
  const std::vector<ReadEvent> read = read_back(text);
  check(read.size() == found.events.size(), "one VEVENT per event");

  std::set<std::string> uids;
  for (size_t i = 0; i < read.size(); ++i) {
    const dv::CalendarEvent& e = found.events[i];
    check(read[i].uid == e.uid, "the UID as collected");
    check(uids.insert(e.uid).second, "UIDs are unique");
    std::string normalised; // line ends as the "\n" of the escapes
    for (size_t c = 0; c < e.text.size(); ++c) {
      if (e.text[c] == '\r' && c + 1 < e.text.size() && e.text[c + 1] == '\n') continue;
      normalised += e.text[c] == '\r' ? '\n' : e.text[c];
    }
    check(std::any_of(e.text.begin(), e.text.end(),
                      [](char c) { return static_cast<unsigned char>(c) > 0x20 && c != 0x7F; }),
          "no blank text");
    const std::string first(e.text.substr(0, e.text.find_first_of("\r\n")));
    check(read[i].summary == without_controls(first), "SUMMARY is the first line");
    if (read[i].has_description) {
      std::string expected;
      for (const char c : normalised)
        if (c == '\n' || !((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)) expected += c;
      check(read[i].description == expected, "DESCRIPTION is the whole text");
    } else {
      check(first.size() == e.text.size(), "a text of more lines has a DESCRIPTION");
    }
  }
  return 0;
}
