#pragma once
// The user's own text blocks of the editor's insertion menu, from the insertion texts file: a count
// line, then three lines per entry (the text, the menu caption, a line that is skipped).
#include <string>
#include <vector>

#include "core/base/prompts.hpp"

namespace dv {

inline constexpr int kMaxInsertionTexts = 10;

struct InsertionText {
  std::string caption;
  std::string text;
  bool operator==(const InsertionText&) const = default;
};

// The entries of the "Texte" submenu, at least one. A missing or short file shows its message; the
// first entry then becomes the built-in birthday block and the entries read before stay.
std::vector<InsertionText> load_insertion_texts(const std::string& path, Prompts& prompts);

} // namespace dv
