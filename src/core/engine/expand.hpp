#pragma once
// The template language: placeholders in angle brackets expanded from the record date D, the event
// date E and the reference date T.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/engine/state.hpp"

namespace dv {

// Expands a template for the record date and the event date (which some placeholders replace);
// T is engine.reference_date. Empty on a syntax error, after the message unless quiet_expansion.
std::string expand_template(Engine& engine, std::string_view template_text, Date record_date,
                            Date& event_date);

// Whether `name` (between the angle brackets) is a placeholder of the language.
bool is_placeholder_name(std::string_view name);

// Replaces text[first..last] (both inclusive) by the replacement without its outer blanks.
void replace_span(std::string& text, std::string_view replacement, std::size_t first, std::size_t last);

// Days from `reference` to the next anniversary of `date` on or after it (29 February of a common
// year falls on the day feb29 chooses). Throws DateRangeError beyond the year 9999.
int days_to_anniversary(Date date, Date reference, Feb29Day feb29 = Feb29Day::March1);

} // namespace dv
