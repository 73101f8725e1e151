/*
 * Sorts the record list without moving a row: the caller hands in indices, and only those are
 * reordered. The chosen column is first turned into one double per index, dates as a weighted sum
 * and texts as ranks, so the sort itself compares plain numbers. From then on keys and indices are
 * parallel arrays and have to be swapped together.
 */
#include "core/records/record_sort.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace dv {

namespace {

// Texts replaced by their rank among the texts: the sort sees the same comparisons, on numbers.
// Columns such as the group hold few distinct texts, so only those are sorted.
std::vector<double> text_ranks(const std::vector<const std::string*>& texts) {
  // The views point into the rows' own strings, which outlive this call; equal texts share one
  // entry.
  std::unordered_map<std::string_view, double> rank;
  for (const std::string* t : texts) rank.emplace(*t, 0);
  std::vector<std::string_view> distinct;
  distinct.reserve(rank.size());
  for (const auto& [text, r] : rank) distinct.push_back(text);
  std::sort(distinct.begin(), distinct.end());
  // Texts "b", "a", "b" leave "a" and "b" here and come out as ranks 1, 0, 1.
  for (size_t i = 0; i < distinct.size(); ++i) rank[distinct[i]] = static_cast<double>(i);
  std::vector<double> ranks;
  ranks.reserve(texts.size());
  for (const std::string* t : texts) ranks.push_back(rank[*t]);
  return ranks;
}

const std::string& text_of(const RecordRow& row, SortKey key) {
  switch (key) {
  case SortKey::Text:
    return row.preview;
  case SortKey::Lead:
    return row.lead;
  case SortKey::Freq:
    return row.freq;
  default:
    return row.group;
  }
}

// Entry k is the key of rows[order[k]], not of rows[k].
std::vector<double> keys_in_order(const std::vector<RecordRow>& rows, const std::vector<size_t>& order,
                                  SortKey key) {
  std::vector<double> keys;
  keys.reserve(order.size());
  switch (key) {
  case SortKey::None:
    keys.assign(order.size(), 0);
    return keys;
  case SortKey::DateYear:
  case SortKey::DateMonth:
  case SortKey::DateDay:
    for (size_t i : order) keys.push_back(date_sort_key(rows[i].date_value, key));
    return keys;
  case SortKey::Color:
    for (size_t i : order) keys.push_back(rows[i].color);
    return keys;
  default: {
    std::vector<const std::string*> texts;
    texts.reserve(order.size());
    for (size_t i : order) texts.push_back(&text_of(rows[i], key));
    return text_ranks(texts);
  }
  }
}

} // namespace

// The later parts only break ties: 15 March 2000 in month order gives 3 + 0.469 + 0.030 = 3.499,
// just under the 3.5 where 16 March begins.
double date_sort_key(std::optional<Date> date, SortKey order) {
  const Ymd p = to_ymd(date.value_or(Date(0)));
  const double y = p.year, m = p.month, d = p.day;
  switch (order) {
  case SortKey::DateMonth:
    return m + d / 32 + y / 2078 / 32;
  case SortKey::DateDay:
    return d + m / 13 + y / 2078 / 13;
  default:
    return y + m / 13 + d / 32 / 13;
  }
}

void sort_record_list(const std::vector<RecordRow>& rows, std::vector<size_t>& order, SortKey key) {
  if (key == SortKey::None) return;
  std::vector<double> keys = keys_in_order(rows, order, key);
  const size_t count = order.size();
  // Five entries are sorted with gaps 2 and 1; the last pass with gap 1 is what completes the
  // order.
  for (size_t gap = count / 2; gap > 0; gap /= 2) {
    for (size_t i = 0; i + gap < count; ++i) {
      size_t j = i;
      while (keys[j] > keys[j + gap]) {
        std::swap(keys[j], keys[j + gap]);
        std::swap(order[j], order[j + gap]);
        // j is unsigned, so stepping back past the first entry would wrap to a huge index.
        if (j < gap) break;
        j -= gap;
      }
    }
  }
}

// Matches exactly, case included. "nr" yields SortKey::None, a valid answer that leaves the order
// as it stands, whereas an unknown name yields nothing.
std::optional<SortKey> sort_key_named(std::string_view name) {
  static const std::pair<std::string_view, SortKey> names[] = {{"nr", SortKey::None},
                                                               {"text", SortKey::Text},
                                                               {"date-year", SortKey::DateYear},
                                                               {"date-month", SortKey::DateMonth},
                                                               {"date-day", SortKey::DateDay},
                                                               {"color", SortKey::Color},
                                                               {"lead", SortKey::Lead},
                                                               {"freq", SortKey::Freq},
                                                               {"group", SortKey::Group}};
  for (const auto& [n, key] : names)
    if (n == name) return key;
  return std::nullopt;
}

} // namespace dv
