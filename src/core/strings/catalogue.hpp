#pragma once
// The core's user-visible texts in the interface language. German is the source: every text is
// written in German where it is used and looked up here by that German text.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "core/strings/language.hpp"

namespace dv {

using Catalogue = std::map<std::string, std::string, std::less<>>;

// The German text `german` in `language`; a text without an entry stays German.
std::string text_in(Language language, std::string_view german);
// The same with "%1", "%2", ... replaced by `args` after the lookup.
std::string text_in(Language language, std::string_view german, std::initializer_list<std::string> args);

// Every German text with its English entry.
const Catalogue& english_catalogue();

} // namespace dv
