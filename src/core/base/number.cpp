/*
 * Reads numbers out of text and writes them back as bounded integers or fixed-width digits.
 * Parsing stops at the first character that does not fit and returns what it has so far, so
 * trailing text is dropped. The integer conversions round first and test the range afterwards, so
 * the limits apply to the rounded value.
 */
#include "core/base/number.hpp"

#include <cmath>

namespace dv {

double leading_number(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  // Hex digits carry no sign: &HFFFF gives 65535, and "&H" without digits gives 0.
  if (i + 1 < n && text[i] == '&' && (text[i + 1] == 'H' || text[i + 1] == 'h')) {
    double v = 0;
    for (i += 2; i < n; ++i) {
      const char c = text[i];
      int digit;
      if (c >= '0' && c <= '9')
        digit = c - '0';
      else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      else
        break;
      v = v * 16 + digit;
    }
    return v;
  }
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
    while (i < n && text[i] == ' ') ++i;
  }
  // Whole part exactly as an integer while it fits, so common values need no floating-point work.
  uint64_t whole = 0;
  double big = 0;
  bool use_big = false;
  for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Below 10^17 one more digit keeps the value under 10^18, which fits 64 bits; later digits go
    // on in a double.
    if (!use_big && whole < 100000000000000000ULL) {
      whole = whole * 10 + static_cast<uint64_t>(text[i] - '0');
    } else {
      if (!use_big) big = static_cast<double>(whole), use_big = true;
      big = big * 10 + (text[i] - '0');
    }
  }
  double v = use_big ? big : static_cast<double>(whole);
  if (i < n && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
      v += (text[i] - '0') * scale;
      scale /= 10;
    }
  }
  return negative ? -v : v;
}

double round_half_even(double value) {
  const double r = std::round(value);
  // On a tie, halving first finds the even neighbour: 2.5 / 2 = 1.25 rounds to 1 and gives 2.
  if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
  return r;
}

int16_t to_int16(double value) {
  const double r = round_half_even(value);
  // The negated test also throws for NaN, for which both comparisons are false.
  if (!(r >= -32768.0 && r <= 32767.0)) throw NumberRangeError();
  return static_cast<int16_t>(r);
}

int32_t to_int32(double value) {
  const double r = round_half_even(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw NumberRangeError();
  return static_cast<int32_t>(r);
}

void append_padded(std::string& out, int value, int width) {
  // Holds the digits, so width must not exceed 12.
  char text[12];
  for (int i = width - 1; i >= 0; --i, value /= 10) text[i] = static_cast<char>('0' + value % 10);
  out.append(text, static_cast<size_t>(width));
}

} // namespace dv
