#include "core/settings/language_setting.hpp"

#include "core/strings/languages.hpp"

namespace dv {

Language desktop_language(const std::vector<std::string>& locale_variables) {
  for (const std::string& value : locale_variables) {
    const std::string first = value.substr(0, value.find(':'));
    if (first.empty()) continue;
    // "en", "en_GB", "en_GB.UTF-8", "en@euro": the language is what comes before the region.
    return language_of_code(first.substr(0, first.find_first_of("_.@"))).value_or(Language::German);
  }
  return Language::German;
}

Language language_setting(Registry& registry, Language desktop) {
  const auto value = read_text_value(registry, "Language");
  if (!value) return desktop;
  return language_of_code(*value).value_or(Language::German);
}

bool write_language_setting(Registry& registry, Language language) {
  return write_text_value(registry, "Language", std::string(language_row(language).code));
}

} // namespace dv
