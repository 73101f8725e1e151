/*
 * Checks how placeholders in angle brackets are replaced in an entry's text, given a record date
 * D, an event date E and the engine's reference date T. A fixture supplies settings, recorded
 * prompts and an engine. The tests change this shared state, expand a template, then compare the
 * returned text, the messages shown and, in one test, the event date left behind. GoogleTest
 * builds a new fixture for each test, so state carries over only between expansions within one
 * test. The last two tests call the span replacement and anniversary helpers directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/engine/expand.hpp"
#include "support/recording_prompts.hpp"

namespace dv {
namespace {

class Expand : public ::testing::Test {
protected:
  Expand() {
    settings.latitude_degree = 50;
    settings.latitude_direction = "N";
    settings.longitude_degree = 10;
    settings.longitude_direction = "O";
    settings.diff_to_gmt = "1";
    // T lies four days before E, which gives 4 for days_before_event and keeps
    // full_years_after_date at 39, one short of the 40th anniversary.
    engine.reference_date = make_date(2001, 3, 1);
    // This name and the line count below reappear word for word in the syntax error message, so
    // changing either breaks that test.
    engine.current_file_name = "/home/anna/termine.dvx";
    engine.lines_read = 17;
  }

  // Takes E by value, so a placeholder that overwrites the event date changes only this copy and
  // the constants below stay usable. Tests that need to see the new E call expand_template with
  // their own variable.
  std::string expand(std::string_view text, Date d, Date e) { return expand_template(engine, text, d, e); }

  // Members are initialised in declaration order, so settings and prompts must stay above the
  // engine that is built from them. Later edits to settings in a test body take effect in the next
  // expansion.
  Settings settings;
  test::RecordingPrompts prompts;
  Engine engine{settings, prompts};
  const Date d1961 = make_date(1961, 3, 5); // a Sunday
  const Date e2001 = make_date(2001, 3, 5); // a Monday
};

struct Row {
  // A bare placeholder name in the two tables below, but a whole template in
  // UnknownNamesAreRemovedSilently.
  const char* name;
  const char* expected;
};

// D = 5 March 1961, E = 5 March 2001, T = 1 March 2001.
const Row kDateRows[] = {
    {"days_after_date", "14606"},
    {"weeks_after_date", "2086"},
    {"months_after_date", "480"},
    {"years_after_date", "40"},
    {"full_years_after_date", "39"},
    {"days_before_date", "-14606"},
    {"weeks_before_date", "-2086"},
    {"months_before_date", "-480"},
    {"years_before_date", "-40"},
    {"days_before_event", "4"},
    {"weeks_before_event", "0"},
    {"months_before_event", "0"},
    {"day", "5"},
    {"long_month", "März"},
    {"d", "5"},
    {"dd", "05"},
    {"ddd", "So"},
    {"dddd", "Sonntag"},
    {"ddddd", "05.03.1961"},
    {"w", "1"},
    {"ww", "10"},
    {"m", "3"},
    {"mm", "03"},
    {"mmm", "Mrz"},
    {"mmmm", "März"},
    {"q", "1"},
    {"y", "64"},
    {"yy", "61"},
    {"yyyy", "1961"},
    {"d.m.", "5. 3."},
    {"dd.mm.", "05. 03."},
    {"d.mmm.", "5. Mrz."},
    {"d.mmmm", "5. März"},
    {"d.m.yy", "5.3.61"},
    {"d.m.yyyy", "5. 3. 1961"},
    {"dd.mm.yy", "05.03.61"},
    {"dd.mm.yyyy", "05. 03. 1961"},
    {"d.mmm.yy", "5. Mrz. 61"},
    {"d.mmm.yyyy", "5. Mrz. 1961"},
    {"d.mmmm.yy", "5. März 61"},
    {"d.mmmm.yyyy", "5. März 1961"},
    {"event_d", "5"},
    {"event_dd", "05"},
    {"event_ddd", "Mo"},
    {"event_dddd", "Montag"},
    {"event_ddddd", "05.03.2001"},
    {"event_w", "2"},
    {"event_ww", "10"},
    {"event_m", "3"},
    {"event_mm", "03"},
    {"event_mmm", "Mrz"},
    {"event_mmmm", "März"},
    {"event_q", "1"},
    {"event_y", "64"},
    {"event_yy", "01"},
    {"event_yyyy", "2001"},
    {"event_d.m.", "5. 3."},
    {"event_dd.mm.", "05. 03."},
    {"event_d.mmm.", "5. Mrz."},
    {"event_d.mmmm", "5. März"},
    {"event_d.m.yy", "5.3.01"},
    {"event_d.m.yyyy", "5. 3. 2001"},
    {"event_dd.mm.yy", "05.03.01"},
    {"event_dd.mm.yyyy", "05. 03. 2001"},
    {"event_d.mmm.yy", "5. Mrz. 01"},
    {"event_d.mmm.yyyy", "5. Mrz. 2001"},
    {"event_d.mmmm.yy", "5. März 01"},
    {"event_d.mmmm.yyyy", "5. März 2001"},
    {"days_before_event_text", "in 4 Tagen"},
    {"days_before_event_text_first", "In 4 Tagen"},
};

// D = 21 March 2001 at 50° N 10° O, difference to GMT 1, no daylight saving.
const Row kSunRows[] = {
    {"sunrise", "06.20 Uhr"},
    {"sunset", "18.33 Uhr"},
    {"dawn1", "05.47 Uhr"},
    {"dawn2", "05.09 Uhr"},
    {"dawn3", "04.30 Uhr"},
    {"dusk1", "19.06 Uhr"},
    {"dusk2", "19.44 Uhr"},
    {"dusk3", "20.23 Uhr"},
    {"length_of_day_long", "12 Stunden 13 Minuten"},
    {"length_of_day_short", "12 h 13 min"},
    {"length_of_day", "12:13"},
};

// From 5 March 1961 to 5 March 2001 there are 40 * 365 + 10 leap days = 14610 days. T is 4 days
// earlier, hence 14606. Months are 40 * 12 = 480 by calendar month, although the last one is not
// complete. The 64 for y is the day of the year: 31 + 28 + 5.
TEST_F(Expand, EveryPlaceholder) {
  std::set<std::string> names;
  for (const Row& r : kDateRows) {
    names.insert(r.name);
    // The square brackets and the line end show that just the span from "<" to ">" is replaced and
    // its surroundings survive.
    EXPECT_EQ(expand(std::string("[<") + r.name + ">]\r\n", d1961, e2001),
              std::string("[") + r.expected + "]\r\n")
        << r.name;
  }
  for (const Row& r : kSunRows) {
    names.insert(r.name);
    EXPECT_EQ(expand(std::string("<") + r.name + ">", make_date(2001, 3, 21), e2001), r.expected) << r.name;
  }
  // 70 date rows plus 11 sun rows. The set drops duplicates, so a name listed twice makes the
  // count fall short; a new placeholder needs a row and a higher number here.
  EXPECT_EQ(names.size(), 81u);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Expand, AgesAndDaysAroundTheBirthday) {
  struct Case {
    Date today;
    Date event;
    const char* expected;
  };
  // years_after_date is one more than the full years, except on the anniversary, where both are
  // equal. The last row separates the two day counts: on 7 March days_before_event runs on to 5
  // March 2002, giving 363, while the text form measures to the E passed in, two days ago, giving
  // "in-2".
  const Case cases[] = {
      {make_date(2001, 3, 1), e2001, "40 39 4 in 4 Tagen"},
      {make_date(2001, 3, 5), e2001, "40 40 0 heute"},
      {make_date(2001, 3, 10), make_date(2002, 3, 5), "41 40 360 in 360 Tagen"},
      {make_date(2001, 3, 4), e2001, "40 39 1 morgen"},
      {make_date(2001, 3, 7), e2001, "41 40 363 in-2 Tagen"},
  };
  for (const auto& c : cases) {
    engine.reference_date = c.today;
    EXPECT_EQ(
        expand("<years_after_date> <full_years_after_date> <days_before_event> <days_before_event_text>",
               d1961, c.event),
        c.expected)
        << format_ddmmyyyy(c.today);
  }
  engine.reference_date = make_date(2001, 3, 4);
  EXPECT_EQ(expand("<days_before_event_text_first>", d1961, e2001), "Morgen");
  engine.reference_date = e2001;
  EXPECT_EQ(expand("<days_before_event_text_first>", d1961, e2001), "Heute");
  engine.reference_date = make_date(2001, 3, 7);
  EXPECT_EQ(expand("<days_before_event_text_first>", d1961, e2001), "In-2 Tagen");
}

TEST_F(Expand, TheDaysToTheEventInEnglish) {
  // The language changes the wording and also the time format: "06:20" here, against "06.20 Uhr"
  // in German.
  engine.language = Language::English;
  const std::pair<Date, const char*> cases[] = {{make_date(2001, 3, 1), "in 4 days In 4 days"},
                                                {make_date(2001, 3, 5), "today Today"},
                                                {make_date(2001, 3, 4), "tomorrow Tomorrow"},
                                                {make_date(2001, 3, 7), "in-2 days In-2 days"}};
  for (const auto& [today, expected] : cases) {
    engine.reference_date = today;
    EXPECT_EQ(expand("<days_before_event_text> <days_before_event_text_first>", d1961, e2001), expected);
  }
  engine.reference_date = make_date(2001, 3, 21);
  EXPECT_EQ(expand("<length_of_day_long> <sunrise>", make_date(2001, 3, 21), e2001), "12 hours 13 minutes 06:20");
}

TEST_F(Expand, A29FebruaryBirthdayIsReachedOnTheDayItFallsOn) {
  // The setting matters in common years only. In 2027 the 43rd birthday falls on 1 March or 28
  // February accordingly, while in 2028 it is 29 February under both. The two ages are equal on
  // that day alone; a day later years_after_date moves on to the next age.
  const struct {
    Feb29Day feb29;
    Date today;
    const char* ages; // years_after_date, full_years_after_date
  } cases[] = {
      {Feb29Day::March1, make_date(2027, 2, 28), "43 42"},
      {Feb29Day::March1, make_date(2027, 3, 1), "43 43"},
      {Feb29Day::March1, make_date(2027, 3, 2), "44 43"},
      {Feb29Day::March1, make_date(2028, 2, 28), "44 43"},
      {Feb29Day::March1, make_date(2028, 2, 29), "44 44"},
      {Feb29Day::March1, make_date(2028, 3, 1), "45 44"},
      {Feb29Day::February28, make_date(2027, 2, 27), "43 42"},
      {Feb29Day::February28, make_date(2027, 2, 28), "43 43"},
      {Feb29Day::February28, make_date(2027, 3, 1), "44 43"},
      {Feb29Day::February28, make_date(2028, 2, 28), "44 43"},
      {Feb29Day::February28, make_date(2028, 2, 29), "44 44"},
  };
  for (const auto& c : cases) {
    settings.Feb29InCommonYears = c.feb29;
    engine.reference_date = c.today;
    EXPECT_EQ(expand("<years_after_date> <full_years_after_date>", make_date(1984, 2, 29), c.today), c.ages)
        << format_ddmmyyyy(c.today) << (c.feb29 == Feb29Day::March1 ? " 1 March" : " 28 February");
  }
}

// Weeks to and from the record date count the Sundays passed, not blocks of seven days. Saturday
// to Sunday is one day but 1 week; Sunday to the following Saturday is 6 days but 0 weeks, as the
// starting Sunday does not count.
TEST_F(Expand, CalendarWeeksCountSundays) {
  const Date saturday = make_date(2001, 3, 3), sunday = make_date(2001, 3, 4),
             next_saturday = make_date(2001, 3, 10);
  engine.reference_date = sunday;
  EXPECT_EQ(expand("<weeks_after_date> <weeks_before_date>", saturday, sunday), "1 -1");
  engine.reference_date = next_saturday;
  EXPECT_EQ(expand("<weeks_after_date> <days_after_date>", sunday, sunday), "0 6");
  // Full weeks truncate towards zero: 19 days to the anniversary are 2 weeks.
  engine.reference_date = make_date(2001, 3, 1);
  // The dates tell the two rules apart: 4, 11 and 18 March are Sundays, so counting Sundays would
  // give 3 where 19 / 7 gives 2.
  EXPECT_EQ(expand("<weeks_before_event>", make_date(1990, 3, 20), e2001), "2");
}

TEST_F(Expand, EventPlaceholdersReplaceTheEventDate) {
  // A monthly record's event (the 15th) gives way to the anniversary of its record date.
  Date event = make_date(2001, 3, 15);
  // Placeholders take effect from left to right. The first prints the 15th, weeks_before_event
  // then sets E to 5 March (4 days ahead, so 0 weeks), and the same name prints the 5th
  // afterwards.
  EXPECT_EQ(expand_template(engine, "<event_d.m.> <weeks_before_event> <event_d.m.>", d1961, event),
            "15. 3. 0 5. 3.");
  EXPECT_EQ(event, e2001);

  event = make_date(2001, 3, 15);
  engine.reference_date = make_date(2001, 3, 10);
  // On 10 March this year's anniversary has passed, so E moves to 5 March 2002, 12 calendar months
  // ahead, and event_yyyy already sees the new year.
  EXPECT_EQ(expand_template(engine, "<months_before_event> <event_yyyy>", d1961, event), "12 2002");
  EXPECT_EQ(event, make_date(2002, 3, 5));

  // days_before_event leaves E alone.
  event = make_date(2001, 3, 15);
  EXPECT_EQ(expand_template(engine, "<days_before_event> <event_d>", d1961, event), "360 15");
  EXPECT_EQ(event, make_date(2001, 3, 15));
}

TEST_F(Expand, UnknownNamesAreRemovedSilently) {
  // Names are case-sensitive, so "D", "DD" and "Sunrise" count as unknown. In "<<d>>" the name is
  // "<d"; removing it leaves a lone ">", which is plain text because no "<" remains.
  const Row rows[] = {
      {"<D> und <foo>.", " und ."},
      {"Hallo <>", "Hallo "},
      {"ohne Platzhalter\r\n", "ohne Platzhalter\r\n"},
      {"a > b", "a > b"}, // no "<" at all: nothing to expand
      {"<a<d>", ""},      // the name runs from the first "<" to the first ">"
      {"<<d>>", ">"},
      {"<Sunrise><DD>", ""},
      {"Zeile 1 <d>\r\nZeile 2 <m>\r\n", "Zeile 1 5\r\nZeile 2 3\r\n"},
  };
  for (const Row& r : rows) EXPECT_EQ(expand(r.name, d1961, e2001), r.expected) << r.name;
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Expand, SyntaxErrorShowsTheMessageAndEmptiesTheEntry) {
  // Two kinds of error: a "<" that is never closed, and a ">" that comes before the next "<". The
  // third and fourth templates fail after a valid "<d>", and that finished part is dropped as
  // well.
  const char* templates[] = {"Kosten <2 Euro\r\n", "a > b <d>\r\n", "<d>x>y<m>\r\n", "<d> <"};
  for (const char* t : templates) {
    prompts.messages.clear();
    EXPECT_EQ(expand(t, d1961, e2001), "") << t;
    // Must be an ASSERT, since the lines below index the first message.
    ASSERT_EQ(prompts.messages.size(), 1u) << t;
    // The message quotes the template as it was passed in, including placeholders that had already
    // been replaced, and its own line end.
    EXPECT_EQ(prompts.messages[0].text,
              std::string("Syntaxfehler in Datei: /home/anna/termine.dvx\r\nZeile:  17\r\n") + t);
    EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
  }

  // Quiet mode suppresses the message only; the entry still comes back empty.
  engine.quiet_expansion = true;
  prompts.messages.clear();
  EXPECT_EQ(expand("Kosten <2 Euro", d1961, e2001), "");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Expand, HugeLines) {
  std::string many;
  // Makes 524288 placeholders in 2 MiB of text, half of them unknown. Work that moves or rescans
  // the rest of the line for each one would grow with the square of the length.
  for (int i = 0; i < (1 << 18); ++i) many += "<d><foo>";
  EXPECT_EQ(expand(many, d1961, e2001), std::string(1 << 18, '5'));

  const std::string plain(10 << 20, 'x');
  EXPECT_EQ(expand(plain, d1961, e2001), plain);
  // The unclosed "<" sits behind 10 MiB of plain text, and still the whole line is discarded. The
  // single message counted below comes from this call.
  EXPECT_EQ(expand(plain + "<d", d1961, e2001), "");
  EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(Expand, DateOutOfRangeCountsAsError) {
  // The next 1 January would fall in year 10000, beyond the supported dates. The range error does
  // not escape from the expansion: it ends like a syntax error, with one critical message and an
  // empty result that also drops the "<d>".
  engine.reference_date = make_date(9999, 12, 31);
  EXPECT_EQ(expand("<d> <days_before_event>", make_date(2000, 1, 1), e2001), "");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].icon, Icon::Critical);
}

TEST_F(Expand, NamesComeFromTheLocale) {
  LocaleNames names = english_names();
  names.weekday_long[0] = " Sunday  "; // replacements lose their outer blanks
  // The engine keeps a pointer, so the names must outlive the expansions that use them.
  engine.locale = &names;
  EXPECT_EQ(expand("<dddd>, <d.mmmm.yyyy> (<ddddd>) [<event_ddd>]", d1961, e2001),
            "Sunday, 5. March 1961 (05/03/1961) [Mon]");
}

// The order of the steps matters: the engine remembers the last computed sun times between
// expansions, so each check depends on those before it.
TEST_F(Expand, SunTimesFallBackOnTheLastSuccessfulComputation) {
  const Date march = make_date(2001, 3, 21);
  // Before any computation the times are 00:00.
  settings.latitude_degree = 91;
  EXPECT_EQ(expand("<sunrise> <length_of_day>", march, march), "00.00 Uhr 00:00");

  settings.latitude_degree = 50;
  EXPECT_EQ(expand("<sunrise>", march, march), "06.20 Uhr");

  // Out of range, and polar night: the March times stay.
  settings.latitude_degree = 91;
  EXPECT_EQ(expand("<sunset>", make_date(2001, 6, 21), march), "18.33 Uhr");
  settings.latitude_degree = 70;
  settings.longitude_degree = 20;
  // At 70° N there is no sunrise on 21 December. Both the time and the day length come from the
  // stored March values, and no message is shown.
  EXPECT_EQ(expand("<sunrise> <length_of_day_short>", make_date(2001, 12, 21), march),
            "06.20 Uhr 12 h 13 min");
  EXPECT_TRUE(prompts.messages.empty());

  // The record date picks the day; daylight saving moves the clock.
  settings.latitude_degree = 50;
  settings.longitude_degree = 10;
  engine.daylight_flag = true;
  // The last dusk falls after midnight and is written as 01.00. The day length is a difference of
  // two times, so the clock shift does not affect it.
  EXPECT_EQ(expand("<sunrise> <dusk3> <length_of_day>", make_date(2001, 6, 21), march),
            "05.11 Uhr 01.00 Uhr 16:22");
}

TEST(ExpandHelpers, ReplaceSpanTrimsTheReplacement) {
  std::string text = "abc<xy>def";
  // Both positions are inclusive: 3 is the "<" and 6 the ">". The blanks around "12" are trimmed
  // before it goes in.
  replace_span(text, "  12 ", 3, 6);
  EXPECT_EQ(text, "abc12def");
  text = "<>";
  replace_span(text, "", 0, 1);
  EXPECT_EQ(text, "");
}

TEST(ExpandHelpers, DaysToAnniversary) {
  struct Case {
    Date date;
    Date reference;
    int days;
  };
  // Counts forward from the reference to the next anniversary, with 0 on the day itself. From 20
  // December to 5 January it crosses the year's end: 11 + 5 = 16.
  const Case cases[] = {
      {make_date(1961, 3, 5), make_date(2001, 3, 5), 0},
      {make_date(1961, 3, 5), make_date(2001, 3, 6), 364},
      {make_date(1990, 1, 5), make_date(2001, 12, 20), 16},
      {make_date(1960, 2, 29), make_date(2001, 3, 1), 0}, // 1 March in a common year
      {make_date(1960, 2, 29), make_date(2001, 3, 2), 364},
      {make_date(1960, 2, 29), make_date(2004, 2, 28), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(days_to_anniversary(c.date, c.reference), c.days);
  EXPECT_THROW(days_to_anniversary(make_date(2000, 1, 1), make_date(9999, 12, 31)), DateRangeError);
}

} // namespace
} // namespace dv
