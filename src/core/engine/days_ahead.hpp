#pragma once
// The one-time lead-time override of the toolbar key "next": how many days ahead to show.
#include <cstdint>
#include <string>
#include <string_view>

namespace dv {

// The typed number of days: -1 (normal lead times) for a blank text, else its leading number
// rounded halves to even; numbers beyond 16 bits are held at the nearest bound.
int16_t days_ahead_from_text(std::string_view text);
// What the dialog shows when it opens: the value when positive, else nothing.
std::string days_ahead_text(int16_t days_ahead);
// Whether the reload that follows replaces every record's lead time by `days_ahead`.
bool overrides_lead_time(int16_t days_ahead);

} // namespace dv
