/*
 * Finds the bracketed marks of a template in one forward pass and tells from them whether it can
 * be previewed. template_marks pairs a "<" with the next ">" and classes what lies between;
 * template_complete judges the result, so both rest on the same scan.
 */
#include "core/engine/template_marks.hpp"

#include "core/engine/expand.hpp"

namespace dv {

namespace {

std::size_t line_end(std::string_view text, std::size_t from) {
  const std::size_t end = text.find_first_of("\r\n", from);
  return end == std::string_view::npos ? text.size() : end;
}

} // namespace

std::vector<TemplateMark> template_marks(std::string_view text) {
  std::vector<TemplateMark> marks;
  for (std::size_t p = text.find_first_of("<>"); p != std::string_view::npos;
       p = text.find_first_of("<>", p + 1)) {
    const std::size_t q = text[p] == '<' ? text.find('>', p + 1) : std::string_view::npos;
    if (q == std::string_view::npos) {
      // A stray ">" only fails the expansion when a "<" follows it.
      if (text[p] == '<' || text.find('<', p) != std::string_view::npos)
        marks.push_back({p, line_end(text, p), TemplateMarkKind::Broken});
      continue;
    }
    const bool known = is_placeholder_name(text.substr(p + 1, q - p - 1));
    marks.push_back({p, q + 1, known ? TemplateMarkKind::Placeholder : TemplateMarkKind::Unknown});
    // The next search starts behind this ">", which would otherwise be taken for a stray one.
    p = q;
  }
  return marks;
}

bool template_complete(std::string_view text) {
  for (const TemplateMark& m : template_marks(text)) {
    if (m.kind == TemplateMarkKind::Broken) return false;
    // Looks between the brackets only: "<a<b>" is one mark from 0 to 5, and its inside "a<b" holds
    // a second "<".
    if (text.substr(m.begin + 1, m.end - m.begin - 2).find('<') != std::string_view::npos) return false;
  }
  return true;
}

} // namespace dv
