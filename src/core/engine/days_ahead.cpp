/*
 * Converts between the dialog's text and the day count that overrides lead times.
 */
#include "core/engine/days_ahead.hpp"

#include <algorithm>
#include <limits>

#include "core/base/number.hpp"
#include "core/base/text.hpp"

namespace dv {

int16_t days_ahead_from_text(std::string_view text) {
  const std::string_view trimmed = trim_blanks(text);
  if (trimmed.empty()) return -1;
  // Clamped before narrowing to 16 bits: 2.5 gives 2, 40000 gives 32767.
  const double days =
      std::clamp(round_half_even(leading_number(trimmed)), double(std::numeric_limits<int16_t>::min()),
                 double(std::numeric_limits<int16_t>::max()));
  return to_int16(days);
}

std::string days_ahead_text(int16_t days_ahead) { return days_ahead > 0 ? std::to_string(days_ahead) : ""; }

// Zero overrides too, although days_ahead_text shows it as blank.
bool overrides_lead_time(int16_t days_ahead) { return days_ahead >= 0; }

} // namespace dv
