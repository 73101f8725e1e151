#include "core/strings/catalogue.hpp"

namespace dv {

std::string text_in(Language language, std::string_view german) {
  if (language == Language::English) {
    const Catalogue& entries = english_catalogue();
    if (const auto found = entries.find(german); found != entries.end()) return found->second;
  }
  return std::string(german);
}

std::string text_in(Language language, std::string_view german, std::initializer_list<std::string> args) {
  const std::string text = text_in(language, german);
  std::string out;
  for (size_t at = 0; at < text.size(); ++at) {
    const size_t index =
        at + 1 < text.size() && text[at] == '%' ? static_cast<size_t>(text[at + 1] - '1') : args.size();
    if (index < args.size()) {
      out += *(args.begin() + index);
      ++at;
    } else {
      out += text[at];
    }
  }
  return out;
}

} // namespace dv
