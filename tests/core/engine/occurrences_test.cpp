#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/engine/engine_fixture.hpp"
#include "core/engine/occurrences.hpp"
#include "core/engine/record_parser.hpp"

namespace dv {
namespace {

using test::EngineTest;

struct Case {
  const char* what;
  std::vector<std::string> lines; // inside the record; the lead time line is added
  Feb29Day feb29 = Feb29Day::March1;
  // The display's event day stays within the lead time of the next occurrence. Not so where a
  // date carries over a month's end (day 31, a fifth weekday): the display names the carried day
  // ahead of time, but on that day it already names the next one.
  bool lead_agrees = true;
};

const Case kCases[] = {
    {"yearly", {"<date=24.12.1970>"}},
    {"29 February, 1 March in common years", {"<date=29.02.1984>"}},
    {"29 February, 28 February in common years", {"<date=29.02.1984>"}, Feb29Day::February28},
    {"yearly without a date", {}},
    {"once", {"<active=once>", "<date=10.05.2027>"}},
    {"once without a date", {"<active=once>"}},
    {"periodic", {"<active=periodic>", "<periodic_repeat=14>", "<date=01.01.2026>"}},
    {"periodic without a repeat", {"<active=periodic>", "<date=03.07.1990>"}},
    {"monthly on the 15th", {"<active=monthly>", "<active_day=15>"}},
    {"monthly on the 31st", {"<active=monthly>", "<active_day=31>"}, Feb29Day::March1, false},
    {"second Friday", {"<active=monthly>", "<active_day=friday>", "<active_week=2>"}},
    {"fifth Friday", {"<active=monthly>", "<active_day=friday>", "<active_week=5>"}, Feb29Day::March1, false},
    {"monthly and periodic",
     {"<active=monthly>", "<active_day=15>", "<active=periodic>", "<periodic_repeat=10>",
      "<date=03.01.2026>"}},
    {"periodic, in months with a fifth Friday only",
     {"<active=monthly>", "<active_day=friday>", "<active_week=5>", "<active=periodic>",
      "<periodic_repeat=3>", "<date=02.01.2026>"},
     Feb29Day::March1,
     false},
    {"always", {"<active=always>", "<date=01.01.1950>"}},
};

constexpr int kDays = 3000;

class Occurrences : public EngineTest {
protected:
  std::string file(const Case& c, int lead) const {
    std::vector<std::string> lines = {"<record>", "<active_before=" + std::to_string(lead) + ">"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    lines.insert(lines.end(), {"T", "</record>"});
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
  }
  // What the display shows on `day`: nothing, or the days to the event its evaluation found (the
  // entry itself holds no count for a record without a date).
  std::optional<int> display_on(const std::string& bytes, Date day) {
    engine.reference_date = day;
    engine.next_entry = 1;
    engine.missed_count = 0;
    engine.record = RecordState{};
    LineReader reader;
    reader.open_bytes(bytes);
    read_data_file(engine, "records.dvx", reader);
    if (engine.next_entry == 1) return std::nullopt;
    return engine.record.event_date - day;
  }
  // Whether the display lists the record as missed on `day`, and the record date it used.
  std::pair<bool, Date> missed_on(const std::string& bytes, Date day, const std::string& last_start) {
    engine.last_start_date = last_start;
    display_on(bytes, day);
    return {engine.missed_count == 1, engine.record.record_date};
  }
};

// The missed test on the occurrences; where it leaves the record as it was, a record just read is
// not missed.
bool missed_by_occurrences(Date record_date, const std::string& last_start, Date today, Feb29Day feb29) {
  const auto start = parse_date_text(last_start, year_of(today));
  return start && missed_since(record_date, *start, today, {feb29}).value_or(false);
}

TEST_F(Occurrences, MissedAgreesWithTheDisplayDayByDay) {
  std::vector<Case> cases(std::begin(kCases), std::end(kCases));
  for (const char* date : {"01.03.1990", "28.02.1990", "01.01.1990", "31.12.1990", "05.03"})
    cases.push_back({date, {std::string("<date=") + date + ">"}});
  cases.push_back({"29.02 without a year", {"<date=29.02>"}, Feb29Day::February28});
  const Date first = make_date(2026, 1, 1);
  int missed_days = 0;
  for (const Case& c : cases) {
    settings.Feb29InCommonYears = c.feb29;
    const std::string bytes = file(c, 0);
    for (Date day = first; day < first + kDays; day = day + 1) {
      // A start weeks ago, one more than a year ago, a day and month that may be still to come,
      // and no date.
      for (const std::string& start :
           {format_ddmmyyyy(day - 40), format_ddmmyyyy(day - 400), std::string("01.03"), std::string("x")}) {
        const auto [missed, record_date] = missed_on(bytes, day, start);
        ASSERT_EQ(missed, missed_by_occurrences(record_date, start, day, c.feb29))
            << c.what << ", last start " << start << ", " << format_ddmmyyyy(day);
        missed_days += missed;
      }
    }
  }
  EXPECT_GT(missed_days, 1000);
}

TEST_F(Occurrences, AgreeWithTheDisplayDayByDay) {
  const Date first = make_date(2026, 1, 1);
  for (const Case& c : kCases) {
    settings.Feb29InCommonYears = c.feb29;
    const OccurrenceContext context{c.feb29};
    const Record record = parse_record_bytes(file(c, 0), RecordParser({}, 0)).records.at(0);
    const bool always = recurrence(record) == Recurrence::Always;
    const auto found = occurrences(record, first, first + kDays + 20, context);
    std::set<Date> days;
    for (const Occurrence& o : found) {
      EXPECT_TRUE(days.insert(o.day).second) << c.what << ": a day twice";
      if (!always) {
        EXPECT_EQ(o.event_date, o.day) << c.what;
      }
    }
    ASSERT_FALSE(days.empty()) << c.what;
    for (int lead : {0, 3, 14}) {
      const std::string bytes = file(c, lead);
      for (Date day = first; day < first + kDays; day = day + 1) {
        const auto shown = display_on(bytes, day);
        if (always) {
          EXPECT_TRUE(shown && days.count(day)) << c.what << " on " << format_ddmmyyyy(day);
          continue;
        }
        const bool event_day = shown && *shown == 0;
        ASSERT_EQ(event_day, days.count(day) == 1)
            << c.what << ", lead " << lead << ", " << format_ddmmyyyy(day);
        if (!c.lead_agrees) continue;
        const auto next = days.lower_bound(day);
        const bool within = next != days.end() && *next - day <= lead;
        ASSERT_EQ(shown.has_value(), within) << c.what << ", lead " << lead << ", " << format_ddmmyyyy(day);
        if (shown) {
          EXPECT_EQ(*shown, *next - day) << c.what << ", lead " << lead << ", " << format_ddmmyyyy(day);
        }
      }
    }
  }
}

TEST(OccurrenceDays, ByKind) {
  const auto days_of = [](const std::vector<std::string>& lines, Date from, Date to,
                          Feb29Day feb29 = Feb29Day::March1) {
    std::string bytes = "<record>\r\n";
    for (const auto& l : lines) bytes += l + "\r\n";
    bytes += "</record>\r\n";
    std::vector<std::string> out;
    for (const Occurrence& o :
         occurrences(parse_record_bytes(bytes, RecordParser({}, 0)).records.at(0), from, to, {feb29}))
      out.push_back(format_ddmmyyyy(o.day));
    return out;
  };
  using V = std::vector<std::string>;
  const Date jan = make_date(2027, 1, 1);
  EXPECT_EQ(days_of({"<date=29.02.1984>"}, jan, make_date(2028, 12, 31)), (V{"01.03.2027", "29.02.2028"}));
  EXPECT_EQ(days_of({"<date=29.02.1984>"}, jan, make_date(2027, 12, 31), Feb29Day::February28),
            V{"28.02.2027"});
  // The shipped example's regulars' table: the first Friday of every month.
  EXPECT_EQ(
      days_of({"<active=monthly>", "<active_day=friday>", "<active_week=1>"}, jan, make_date(2027, 3, 31)),
      (V{"01.01.2027", "05.02.2027", "05.03.2027"}));
  EXPECT_EQ(days_of({"<active=monthly>", "<active_day=31>"}, jan, make_date(2027, 5, 31)),
            (V{"31.01.2027", "31.03.2027", "31.05.2027"}));
  EXPECT_EQ(days_of({"<active=once>", "<date=02.01.2027>"}, jan, make_date(2030, 1, 1)), V{"02.01.2027"});
  EXPECT_EQ(
      days_of({"<active=periodic>", "<periodic_repeat=30>", "<date=01.12.2026>"}, jan, make_date(2027, 3, 1)),
      (V{"30.01.2027", "01.03.2027"}));
  // At the end of the supported years the window ends there.
  EXPECT_EQ(days_of({"<date=31.12.2000>"}, make_date(9999, 12, 1), make_date(9999, 12, 31) + 400),
            V{"31.12.9999"});
}

} // namespace
} // namespace dv
