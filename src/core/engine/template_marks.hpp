#pragma once
// Where a template's placeholders stand, found by the expansion's own scan, so an editor can show
// them and their mistakes while the user types.
#include <cstddef>
#include <string_view>
#include <vector>

namespace dv {

enum class TemplateMarkKind {
  Placeholder, // "<name>" of a known placeholder
  Unknown,     // "<...>" whose name is none: it expands to nothing
  Broken,      // a "<" without its ">", or a ">" that makes the expansion fail: from there to the line end
};

struct TemplateMark {
  std::size_t begin = 0; // byte offsets into the template, end exclusive
  std::size_t end = 0;
  TemplateMarkKind kind = TemplateMarkKind::Placeholder;
};

std::vector<TemplateMark> template_marks(std::string_view text);

// Whether the template is whole enough to preview: no placeholder is still being typed, that is no
// broken mark and no "<" opened inside another placeholder's brackets.
bool template_complete(std::string_view text);

} // namespace dv
