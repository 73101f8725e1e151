/*
 * Builds formatted text run by run and joins the runs back together.
 */
#include "core/display/formatted_text.hpp"

namespace dv {

void FormattedText::append(const std::string& text, const TextAttributes& attributes) {
  // Keeps empty() true when only empty texts were appended.
  if (text.empty()) return;
  if (!runs.empty() && runs.back().attributes == attributes) {
    runs.back().text += text;
    return;
  }
  runs.push_back({text, attributes});
}

std::string FormattedText::plain_text() const {
  std::string out;
  for (const auto& r : runs) out += r.text;
  return out;
}

} // namespace dv
