#pragma once
// The interface language kept in the setting `Language`, and the one a first start takes from the desktop.
#include <string>
#include <vector>

#include "core/base/language.hpp"
#include "core/settings/registry.hpp"

namespace dv {

// The desktop's language from the values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order:
// the first set one decides (of LANGUAGE its first entry); English for any English locale, German otherwise.
Language desktop_language(const std::vector<std::string>& locale_variables);
// The setting `Language` ("en" English, "de" German); `desktop` while it was never written.
Language language_setting(Registry& registry, Language desktop);
// False when the store could not be saved.
bool write_language_setting(Registry& registry, Language language);

} // namespace dv
