/*
 * Checks how sort_record_list reorders a vector of row indices, leaving the rows themselves in
 * place, and how date_sort_key turns a date into one comparable number. The helpers build rows
 * with a single column filled and start from the order of the file. Expected results are therefore
 * lists of row indices counted from 0. Ties matter here, because the sort is not stable and its
 * exact order is part of what is checked.
 */
#include "core/records/record_sort.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace dv {
namespace {

Date d(int day, int month, int year) { return make_date(year, month, day); }

// The pointer to member picks the column to fill; the other fields keep their defaults.
std::vector<RecordRow> rows_with(const std::vector<std::string>& values, std::string RecordRow::*column) {
  std::vector<RecordRow> rows(values.size());
  for (size_t i = 0; i < values.size(); ++i) rows[i].*column = values[i];
  return rows;
}

std::vector<size_t> file_order(size_t count) {
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

std::vector<size_t> sorted(const std::vector<RecordRow>& rows, SortKey key) {
  std::vector<size_t> order = file_order(rows.size());
  sort_record_list(rows, order, key);
  return order;
}

TEST(RecordSort, DateKeysOrderByYearMonthOrDay) {
  const std::optional<Date> none;
  const struct {
    const char* what;
    SortKey order;
    std::optional<Date> before;
    std::optional<Date> after;
  } cases[] = {
      {"year: no date first", SortKey::DateYear, none, d(1, 1, 1900)},
      {"year: year decides", SortKey::DateYear, d(31, 12, 1990), d(1, 1, 1991)},
      {"year: then month", SortKey::DateYear, d(31, 1, 1990), d(1, 2, 1990)},
      {"month: 28 February before 5 March", SortKey::DateMonth, d(28, 2, 2050), d(5, 3, 1990)},
      {"month: 5 March 1990 before 5 March 2001", SortKey::DateMonth, d(5, 3, 1990), d(5, 3, 2001)},
      {"month: the day before the year", SortKey::DateMonth, d(4, 3, 2001), d(5, 3, 1990)},
      {"day: day decides", SortKey::DateDay, d(4, 12, 2001), d(5, 1, 1990)},
      {"day: then month", SortKey::DateDay, d(5, 1, 2001), d(5, 2, 1990)},
      {"day: then year", SortKey::DateDay, d(5, 2, 1990), d(5, 2, 1991)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_LT(date_sort_key(c.before, c.order), date_sort_key(c.after, c.order));
  }
  // The fractions stay below the next larger unit: at most 12 / 13 + 31 / 32 / 13, about 0.998, so
  // no month or day spills into the next year. This date gives about 1970.981.
  EXPECT_DOUBLE_EQ(date_sort_key(d(24, 12, 1970), SortKey::DateYear), 1970 + 12 / 13.0 + 24 / 32.0 / 13);
  // A missing date counts as 30 December 1899, so it comes first by year but late by month or day.
  EXPECT_DOUBLE_EQ(date_sort_key(none, SortKey::DateMonth), 12 + 30 / 32.0 + 1899 / 2078.0 / 32);
}

TEST(RecordSort, TextsCompareByCharacterCode) {
  const auto leads = rows_with({"3", "14", "", "7"}, &RecordRow::lead);
  EXPECT_EQ(sorted(leads, SortKey::Lead), (std::vector<size_t>{2, 1, 0, 3}))
      << "\"\" < \"14\" < \"3\" < \"7\"";
  const auto groups = rows_with({"termine", "Äpfel", "Termine", "zoo"}, &RecordRow::group);
  // Capitals come before small letters, and Ä lies beyond ASCII, so it follows even "zoo".
  EXPECT_EQ(sorted(groups, SortKey::Group), (std::vector<size_t>{2, 0, 3, 1}));
}

TEST(RecordSort, EqualKeysKeepTheGappedSortsOrder) {
  // Keys 1, 2, 1, 1: the gapped insertion sort gives rows 1, 4, 3, 2 (a stable sort 1, 3, 4, 2).
  const auto rows = rows_with({"1", "2", "1", "1"}, &RecordRow::freq);
  // With gap 2, rows 1 and 3 swap because 2 > 1, which gives 0, 3, 2, 1; gap 1 then finds nothing
  // to move.
  EXPECT_EQ(sorted(rows, SortKey::Freq), (std::vector<size_t>{0, 3, 2, 1}));
  // Sorting starts from the rows as they stand.
  std::vector<size_t> order = {3, 2, 1, 0};
  sort_record_list(rows, order, SortKey::Freq);
  EXPECT_EQ(order, (std::vector<size_t>{3, 2, 0, 1}));
}

// Row 2 has no date, so it is first by year but last by month (December) and by day (the 30th).
// Colours compare as plain numbers: 255, 65280, 16711680.
TEST(RecordSort, SortsByEveryColumn) {
  std::vector<RecordRow> rows(3);
  rows[0].preview = "b";
  rows[0].color = 255;
  rows[0].date_value = d(5, 3, 2001);
  rows[1].preview = "a";
  rows[1].color = 16711680;
  rows[1].date_value = d(1, 6, 1990);
  rows[2].preview = "c";
  rows[2].color = 65280;
  const struct {
    SortKey key;
    std::vector<size_t> order;
  } cases[] = {{SortKey::None, {0, 1, 2}},      {SortKey::Text, {1, 0, 2}},
               {SortKey::Color, {0, 2, 1}},     {SortKey::DateYear, {2, 1, 0}},
               {SortKey::DateMonth, {0, 1, 2}}, {SortKey::DateDay, {1, 0, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    EXPECT_EQ(sorted(rows, c.key), c.order);
  }
}

TEST(RecordSort, NamesOfTheCommandLine) {
  EXPECT_EQ(sort_key_named("date-month"), SortKey::DateMonth);
  // "nr" is a known name that means no sorting, unlike the empty result for an unknown name below.
  EXPECT_EQ(sort_key_named("nr"), SortKey::None);
  EXPECT_FALSE(sort_key_named("Date"));
}

} // namespace
} // namespace dv
