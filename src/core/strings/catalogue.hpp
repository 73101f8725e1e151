#pragma once
// The core's user-visible texts in the interface language. German is the source: every text is
// written in German where it is used and looked up here by that German text.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "core/base/language.hpp"

namespace dv {

using Catalogue = std::map<std::string, std::string, std::less<>>;

// The German text `german` in `language`; a text without an entry stays German.
std::string text_in(Language language, std::string_view german);
// The same with "%1", "%2", ... replaced by `args` after the lookup.
std::string text_in(Language language, std::string_view german, std::initializer_list<std::string> args);

// A finished message in `language`: its entry, else the entry whose "%1", "%2", ... stand for the
// parts that differ (a file name, a count), those parts in `language` too; else the message as it is.
std::string translated_message(Language language, std::string_view message);

// Every German text with its English entry.
const Catalogue& english_catalogue();

} // namespace dv
