/*
 * Keeps the interface languages in one constant table and searches it row by row, by enum value or
 * by exact, case-sensitive code.
 */
#include "core/strings/languages.hpp"

#include <array>

namespace dv {

namespace {

const std::array kLanguages = {
    LanguageRow{Language::German, "de", "deutsch", nullptr},
    LanguageRow{Language::English, "en", "englisch", english_catalogue},
};

} // namespace

std::span<const LanguageRow> interface_languages() { return kLanguages; }

const LanguageRow& language_row(Language language) {
  for (const LanguageRow& row : kLanguages)
    if (row.language == language) return row;
  // German must stay the first row, because a language without a row gets it.
  return kLanguages.front();
}

std::optional<Language> language_of_code(std::string_view code) {
  for (const LanguageRow& row : kLanguages)
    if (row.code == code) return row.language;
  return std::nullopt;
}

} // namespace dv
