#pragma once
// The dates users type into a date box and the boxes' own texts: whatever a box writes, it reads back.
#include <optional>
#include <string>
#include <string_view>

#include "core/base/date.hpp"
#include "core/base/locale.hpp"

namespace dv {

// What a date box reads: every form of parse_date_text, and the short date of the regional settings.
std::optional<Date> read_date_box(std::string_view text, const LocaleNames& names, int reference_year);
// As read_date_box, but a bare number is no date: only record files store dates that way.
std::optional<Date> parse_typed_date(std::string_view text, const LocaleNames& names, int reference_year);
// The text a date box shows for `d`: the short date of the regional settings when the boxes read it
// back, else dd.mm.yyyy.
std::string date_box_text(Date d, const LocaleNames& names);

} // namespace dv
