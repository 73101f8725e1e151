/*
 * Feeds hand-made events to write_ics and checks the iCalendar text it returns in two ways. Most
 * tests pass the text through libical and compare the parsed properties and alarms, while others
 * scan the raw lines, because the parser hides how a line was folded or escaped. The tests build
 * their own events and pass a fixed stamp, so the output does not depend on the clock. A last test
 * checks how a moment is turned into such a stamp.
 */
#include "core/ics/ics_writer.hpp"

#include "core/base/text.hpp"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <memory>

namespace dv {
namespace {

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// The document parsed by libical and checked against the standard's restrictions.
Component parse(const std::string& text) {
  // If libical cannot read the text the pointer is null, so callers must assert on the result
  // before using it. The restriction check does not report by itself: it attaches error properties
  // to the tree, and these are what icalcomponent_count_errors finds later.
  Component c(icalparser_parse_string(text.c_str()), &icalcomponent_free);
  if (c) icalrestriction_check(c.get());
  return c;
}

// A missing property becomes "(none)", which keeps it apart from one that is present but empty.
// The returned std::string copies the value, because libical hands out a buffer of its own that it
// reuses.
std::string text_of(icalcomponent* c, icalproperty_kind kind) {
  icalproperty* p = icalcomponent_get_first_property(c, kind);
  return p ? icalproperty_get_value_as_string(p) : "(none)";
}

// One event with the values libical should report for it. "(none)" in an expected field means that
// the property, or for the trigger the whole alarm, must be absent.
struct Case {
  const char* what;
  CalendarEvent event;
  std::string summary;
  std::string description; // libical's text form, escapes kept
  std::string categories;
  std::string trigger;
};

TEST(IcsWriter, EventsParseBackWithEveryField) {
  // In the third case "SUMMARY:" and the 40 x take 48 bytes, and the 21 two-byte letters add 42,
  // which makes 90. A cut at byte 75 would fall 27 bytes into the letters, in the middle of the
  // 14th.
  const std::string long_text(40, 'x');
  const Case cases[] = {
      {"one line, no group, no lead time",
       {make_date(2026, 5, 15), "Anna wird 40", "", {}, "a@dorvalen"},
       "Anna wird 40",
       "(none)",
       "(none)",
       "(none)"},
      {"more lines, a group, a lead time",
       {make_date(2026, 2, 28), "Ben; Bea, \\ und Kinder\r\nzweite Zeile", "Familie", {7}, "b@dorvalen"},
       "Ben\\; Bea\\, \\\\ und Kinder",
       "Ben\\; Bea\\, \\\\ und Kinder\\nzweite Zeile",
       "Familie",
       "-P7D"},
      {"a line longer than a content line, umlauts across the fold",
       {make_date(2026, 12, 31), long_text + "äöüÄÖÜßäöüÄÖÜßäöüÄÖÜß", "", {1}, "c@dorvalen"},
       long_text + "äöüÄÖÜßäöüÄÖÜßäöüÄÖÜß",
       "(none)",
       "(none)",
       "-P1D"},
  };
  // The second case shows how the text is split: SUMMARY holds just the first line, DESCRIPTION
  // the whole text with its line break as "\n". A text of one line gets no DESCRIPTION at all.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = write_ics(std::span(&c.event, 1), "20261218T120000Z");
    // Measures each line without its CRLF. The limit of 75 counts bytes, not characters, so an
    // umlaut weighs two.
    for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      EXPECT_LE(end - at, 75u);
    const Component calendar = parse(text);
    // ASSERT leaves the whole test function, so a text that cannot be parsed also ends the cases
    // after it. The calls below need a calendar that is not null.
    ASSERT_TRUE(calendar);
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    ASSERT_TRUE(event);
    EXPECT_EQ(icalcomponent_get_uid(event), c.event.uid);
    const icaltimetype start = icalcomponent_get_dtstart(event);
    // An all-day event must start with a plain date. With a time of day, a client could move it to
    // another day when it converts time zones.
    EXPECT_TRUE(start.is_date);
    const Ymd day = to_ymd(c.event.date);
    EXPECT_EQ(std::vector<int>({start.year, start.month, start.day}),
              std::vector<int>({day.year, day.month, day.day}));
    EXPECT_EQ(text_of(event, ICAL_SUMMARY_PROPERTY), c.summary);
    EXPECT_EQ(text_of(event, ICAL_DESCRIPTION_PROPERTY), c.description);
    EXPECT_EQ(text_of(event, ICAL_CATEGORIES_PROPERTY), c.categories);
    // The alarm is nested in the event, not in the calendar. With no lead time there is none, and
    // text_of must not be called on the null pointer.
    icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
    EXPECT_EQ(alarm ? text_of(alarm, ICAL_TRIGGER_PROPERTY) : "(none)", c.trigger);
  }
}

// 0xAA is a UTF-8 continuation byte, so a fold that steps back to the start of a character finds
// none within this run. The writer must still cut at the limit and go on.
TEST(IcsWriter, BytesThatAreNoUtf8AreFoldedToo) {
  const CalendarEvent event{make_date(2026, 1, 1), std::string(200, '\xAA'), "", {}, "a@dorvalen"};
  const std::string text = write_ics(std::span(&event, 1), "20261218T120000Z");
  size_t longest = 0;
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    longest = std::max(longest, end - at);
  // Equality, not just an upper bound: lines must be filled up to 75 bytes even when no character
  // boundary can be found.
  EXPECT_EQ(longest, 75u);
  // The first line has room for 67 of the 200 bytes after "SUMMARY:", so a run of 60 must appear
  // unbroken. This fails if the bytes are dropped, replaced or folded too early.
  EXPECT_NE(text.find(std::string(60, '\xAA')), std::string::npos);
}

TEST(IcsWriter, OneEventPerOccurrenceEachFreeTime) {
  // Three events on consecutive days, each with its own UID, since calendars take entries with the
  // same UID for one event.
  std::vector<CalendarEvent> events;
  for (int i = 0; i < 3; ++i)
    events.push_back(
        {make_date(2026, 1, 1) + i, "Tag " + std::to_string(i), "", {}, std::to_string(i) + "@dorvalen", ""});
  const Component calendar = parse(write_ics(events, "20261218T120000Z"));
  ASSERT_TRUE(calendar);
  EXPECT_EQ(icalcomponent_count_components(calendar.get(), ICAL_VEVENT_COMPONENT), 3);
  // libical keeps the position of this loop inside the calendar component. text_of moves only the
  // property position of the event, so it does not disturb the loop.
  for (icalcomponent* e = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); e;
       e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT))
    EXPECT_EQ(text_of(e, ICAL_TRANSP_PROPERTY), "TRANSPARENT");
}

// Each lead time must give an alarm of its own, in the order of the list. The 0 counts as well: it
// means an alarm on the day itself, not "no alarm".
TEST(IcsWriter, OneAlarmPerStageReadBackInOrder) {
  const CalendarEvent event{make_date(2027, 3, 20), "Anna wird 40", "Geburtstage",
                            {14, 7, 1, 0},          "a@dorvalen",   ""};
  const Component calendar = parse(write_ics(std::span(&event, 1), "20261218T120000Z"));
  ASSERT_TRUE(calendar);
  EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
  icalcomponent* vevent = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
  ASSERT_TRUE(vevent);
  std::vector<int> days_before;
  for (icalcomponent* alarm = icalcomponent_get_first_component(vevent, ICAL_VALARM_COMPONENT); alarm;
       alarm = icalcomponent_get_next_component(vevent, ICAL_VALARM_COMPONENT)) {
    const icaltriggertype trigger =
        icalproperty_get_trigger(icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
    EXPECT_EQ(text_of(alarm, ICAL_ACTION_PROPERTY), "DISPLAY");
    // A trigger before the start has a negative duration. For 14 days it is -1209600 seconds;
    // negated and divided by 86400 it gives 14 again.
    days_before.push_back(-icaldurationtype_as_int(trigger.duration) / 86400);
  }
  EXPECT_EQ(days_before, (std::vector<int>{14, 7, 1, 0}));
}

TEST(IcsWriter, ControlCharactersButTheTabAreLeftOutOfEveryText) {
  std::string controls;
  // CR and LF are left out because they separate lines of the text and would cut the summary
  // short. The tab stays in: it is the one character of this set that must survive.
  for (int c = 1; c < 0x20; ++c)
    if (c != '\r' && c != '\n') controls += static_cast<char>(c);
  controls += '\x7f';
  // Control characters go into the text and the group, so both paths are covered. A hex escape
  // takes in all hex digits after it; "\x0b" ends here because "r" is not one. Keep that in mind
  // when changing the letters.
  const CalendarEvent e{
      make_date(2026, 1, 1), "A" + controls + "B\r\nC\x0b", "G\x0brup\x01pe", {2}, "x@dorvalen", ""};
  const std::string text = write_ics(std::span(&e, 1), "20261218T120000Z");
  for (const char c : text) {
    // Plain char may be signed, and then bytes from 0x80 up would compare as less than 0x20.
    const auto u = static_cast<unsigned char>(c);
    EXPECT_TRUE(u >= 0x20 || c == '\t' || c == '\r' || c == '\n') << static_cast<int>(u);
    EXPECT_NE(u, 0x7f);
  }
  const Component calendar = parse(text);
  ASSERT_TRUE(calendar);
  icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
  EXPECT_EQ(text_of(event, ICAL_SUMMARY_PROPERTY), "A\tB");
  EXPECT_EQ(text_of(event, ICAL_DESCRIPTION_PROPERTY), "A\tB\\nC");
  EXPECT_EQ(text_of(event, ICAL_CATEGORIES_PROPERTY), "Gruppe");
}

// What a client reads is the raw text: libical's value strings escape again on output, so a writer
// that never escaped, cut a character at a fold or ended an event on its own first day would look
// right through them.
TEST(IcsWriter, RawLinesAreEscapedFoldedWholeAndEndTheNextDay) {
  // The forty "ä" take 80 bytes, the thirty "€" 90. After the 10 bytes of "SUMMARY:xx" the first
  // line has room for 65 more, which is 32 and a half "ä".
  std::string umlauts, euros;
  for (int i = 0; i < 40; ++i) umlauts += "ä";
  for (int i = 0; i < 30; ++i) euros += "€";
  // "SUMMARY:xx" puts the first fold inside an "ä", later folds fall inside a "€".
  const CalendarEvent event{make_date(2026, 12, 31),
                            "xx" + umlauts + "; Bea, Ben\\" + euros,
                            "Familie, Freunde; Nachbarn",
                            {},
                            "e@dorvalen"};
  const std::string text = write_ics(std::span(&event, 1), "20261218T120000Z");
  // Undoes the folding: a line that starts with a space continues the one before, without that
  // space. Every other line is put after a "\n", so a search for "\nNAME:value\n" matches a whole
  // property and not a part of one.
  std::string unfolded;
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string_view line(text.data() + at, end - at);
    EXPECT_LE(line.size(), 75u) << line;
    // Each physical line is checked on its own. Once the lines are joined, a split character would
    // be whole again and the fault would no longer show.
    EXPECT_TRUE(is_valid_utf8(line)) << "a fold split a character: " << line;
    if (line.starts_with(' '))
      unfolded.append(line.substr(1));
    else
      unfolded.append("\n").append(line);
  }
  EXPECT_NE(unfolded.find("\nSUMMARY:xx" + umlauts + "\\; Bea\\, Ben\\\\" + euros + "\n"), std::string::npos)
      << unfolded;
  EXPECT_NE(unfolded.find("\nCATEGORIES:Familie\\, Freunde\\; Nachbarn\n"), std::string::npos) << unfolded;
  EXPECT_NE(unfolded.find("\nDTSTART;VALUE=DATE:20261231\n"), std::string::npos) << unfolded;
  // DTEND is exclusive: an all-day event on 31 December ends on 1 January, here across a month and
  // a year.
  EXPECT_NE(unfolded.find("\nDTEND;VALUE=DATE:20270101\n"), std::string::npos) << unfolded;
}

} // namespace
} // namespace dv

namespace dv {
namespace {

// The stamp has fixed width, so 9:05:07 must become 090507 with its zeros. The "Z" marks UTC, and
// the hours go through unchanged.
TEST(IcsWriter, StampOfAMoment) {
  const Date day = make_date(2026, 12, 18);
  const struct {
    DateTime utc;
    const char* stamp;
  } cases[] = {
      {make_datetime(day, 12, 0), "20261218T120000Z"},
      {make_datetime(day, 0, 0), "20261218T000000Z"},
      {make_datetime(day, 23, 59, 59), "20261218T235959Z"},
      {make_datetime(day, 9, 5, 7), "20261218T090507Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(ics_stamp(c.utc), c.stamp);
}

} // namespace
} // namespace dv
