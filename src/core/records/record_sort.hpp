#pragma once
// Sorting the record list by one of its columns, with the list's own gapped insertion sort.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/records/record_list.hpp"

namespace dv {

enum class SortKey { None, Text, DateYear, DateMonth, DateDay, Color, Lead, Freq, Group };

// The sort key of a date for the three date orders; no date counts as day 0 (30 December 1899).
//   year:  Y + M/13 + D/32/13     month: M + D/32 + Y/2078/32     day: D + M/13 + Y/2078/13
double date_sort_key(std::optional<Date> date, SortKey order);

// Reorders `order` (indices into rows, the list as it stands) ascending by the key, exactly as the
// gapped insertion sort does: gaps halved from half the count, equal keys never exchanged (so the
// result for equal keys depends on the order before). Texts compare by character code.
void sort_record_list(const std::vector<RecordRow>& rows, std::vector<size_t>& order, SortKey key);

// The key of a command-line name (nr, text, date-year, date-month, date-day, color, lead, freq, group).
std::optional<SortKey> sort_key_named(std::string_view name);

} // namespace dv
