#pragma once
// Numbers read from text: the longest leading number, and rounding into 16/32-bit integers.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/base/failure.hpp"

namespace dv {

// Raised when a number does not fit the integer it is read into.
struct NumberRangeError : std::range_error, Failure {
  NumberRangeError() : std::range_error("number out of range") {}
};

// Blanks skipped, optional sign, digits with one "." as decimal point, or "&H" and hex digits;
// reading stops at the first other character; no number gives 0.
double leading_number(std::string_view text);

// Nearest integer, halves to even (2.5 gives 2, 3.5 gives 4).
double round_half_even(double value);
int16_t to_int16(double value); // throws NumberRangeError
int32_t to_int32(double value); // throws NumberRangeError

// Appends a value of 0 or more as `width` decimal digits with leading zeros (its last digits when
// longer): written by hand, as a calendar writes a few hundred thousand dates.
void append_padded(std::string& out, int value, int width);

} // namespace dv
