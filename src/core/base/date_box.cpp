/*
 * Reads dates typed by a user and writes dates so that they can be read again. Reading tries the
 * fixed forms of parse_date_text first and the locale's pattern second. Writing runs the finished
 * text through that same reader and changes the format if another date comes back.
 */
#include "core/base/date_box.hpp"

namespace dv {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads `text` as the pattern's short date: d and M take one or two digits, y two or four
// (two digits windowed as in parse_date_text), every other character stands for itself.
std::optional<Date> read_short_date(std::string_view text, const std::string& pattern, int reference_year) {
  // A pattern without a year falls back to reference_year; one without day or month leaves 0,
  // which the final test refuses.
  int day = 0, month = 0, year = reference_year;
  size_t at = 0;
  for (size_t i = 0; i < pattern.size();) {
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == pattern[i]) ++run;
    const char c = pattern[i];
    i += run;
    if (c != 'd' && c != 'M' && c != 'y') {
      // at moves only past matched characters and so never exceeds the text length, which substr
      // requires. Text that ends early fails the comparison.
      if (text.substr(at, run) != std::string_view(pattern).substr(i - run, run)) return std::nullopt;
      at += run;
      continue;
    }
    const size_t most = c == 'y' ? 4 : 2;
    size_t length = 0;
    int value = 0;
    while (at + length < text.size() && length < most && is_digit(text[at + length]))
      value = value * 10 + (text[at + length++] - '0');
    // The digit count comes from the text, not the pattern: "31/12/24" fits dd/MM/yyyy and gives
    // 2024.
    if (length == 0 || (c == 'y' && length != 2 && length != 4)) return std::nullopt;
    at += length;
    if (c == 'd') day = value;
    if (c == 'M') month = value;
    if (c == 'y') year = length == 2 ? (value < 30 ? 2000 + value : 1900 + value) : value;
  }
  // Leftover text is refused, and the month is tested before days_in_month indexes with it.
  if (at != text.size() || year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > days_in_month(year, month))
    return std::nullopt;
  return make_date(year, month, day);
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

} // namespace

std::optional<Date> read_date_box(std::string_view text, const LocaleNames& names, int reference_year) {
  text = trimmed(text);
  // The fixed forms win when both could read the text: with the pattern M.d.yyyy, "3.4.2024" is 3
  // April.
  if (const auto d = parse_date_text(text, reference_year)) return d;
  return read_short_date(text, names.short_date_pattern, reference_year);
}

std::optional<Date> parse_typed_date(std::string_view text, const LocaleNames& names, int reference_year) {
  text = trimmed(text);
  const std::string_view digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? text.substr(1) : text;
  // An empty text or a lone sign also finds no other character and is refused here.
  if (digits.find_first_not_of("0123456789") == std::string_view::npos) return std::nullopt;
  return read_date_box(text, names, reference_year);
}

std::string date_box_text(Date d, const LocaleNames& names) {
  std::string text = names.short_date(d);
  // With dd.MM.yy a date in 1925 is written with "25" and read as 2025, so the four-digit form
  // replaces it. Passing the date's own year lets patterns without a year pass.
  if (read_date_box(text, names, year_of(d)) != d) text = format_ddmmyyyy(d);
  return text;
}

} // namespace dv
