#pragma once
// The interface languages: one row each. German is the source and has no catalogue of its own.
#include <optional>
#include <span>
#include <string_view>

#include "core/strings/catalogue.hpp"

namespace dv {

struct LanguageRow {
  Language language;
  // The setting `Language`, `--locale`, and the names of its .ts file and of its data and help folders.
  std::string_view code;
  // The choice in the options, written in German like every text.
  std::string_view caption;
  // Its entries keyed by the German text; none for German.
  const Catalogue& (*catalogue)();
};

// Every interface language, German first.
std::span<const LanguageRow> interface_languages();
const LanguageRow& language_row(Language language);
// Nothing for a code without a row.
std::optional<Language> language_of_code(std::string_view code);

} // namespace dv
