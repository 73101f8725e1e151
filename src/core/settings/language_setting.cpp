/*
 * Chooses between English and German, from the desktop's locale values or from the stored setting.
 * German is the result for whatever is not recognised as English.
 */
#include "core/settings/language_setting.hpp"

namespace dv {

Language desktop_language(const std::vector<std::string>& locale_variables) {
  for (const std::string& value : locale_variables) {
    // "en_GB:de" gives "en_GB"; an empty first entry passes the choice on to the next variable.
    const std::string first = value.substr(0, value.find(':'));
    if (first.empty()) continue;
    const bool english =
        first == "en" || first.starts_with("en_") || first.starts_with("en.") || first.starts_with("en@");
    return english ? Language::English : Language::German;
  }
  return Language::German;
}

Language language_setting(Registry& registry, Language desktop) {
  const auto value = read_text_value(registry, "Language");
  if (!value) return desktop;
  // Only a missing value falls back to the desktop; any stored text other than "en" means German.
  return *value == "en" ? Language::English : Language::German;
}

bool write_language_setting(Registry& registry, Language language) {
  return write_text_value(registry, "Language", language == Language::English ? "en" : "de");
}

} // namespace dv
