#pragma once
// The template language: placeholders in angle brackets expanded from the record date D, the event
// date E and the reference date T.
#include <string>
#include <string_view>

#include "core/engine/state.hpp"

namespace dv {

// Expands a template for the record date and the event date (which some placeholders replace);
// T is engine.reference_date. Empty on a syntax error, after the message unless quiet_expansion.
std::string expand_template(Engine& engine, std::string_view template_text, Date record_date, Date& event_date);

} // namespace dv
