/*
 * Loads the user's text blocks for the insertion menu, falling back to a built-in birthday block
 * when the file cannot be used.
 */
#include "core/records/insertion_texts.hpp"

#include <algorithm>

#include "core/base/number.hpp"
#include "core/base/text.hpp"

namespace dv {

std::vector<InsertionText> load_insertion_texts(const std::string& path, Prompts& prompts) {
  // Stays as it is when the count is zero or negative, so the list is never empty.
  std::vector<InsertionText> entries = {{"texta", ""}};
  const auto fail = [&] {
    prompts.message(
        "Einfüg Text Datei nicht gefunden oder Fehlerhaft\r\nBitte in Tools-Optionen kontrollieren",
        Icon::Critical);
    // Replaces the first entry even if it was read well; later ones stay.
    entries[0] = {" hat in ... Tagen am TAG. MONAT ... Geburtstag",
                  " hat <days_before_event_text> am <event_d.mmmm> <years_after_date>. Geburtstag"};
    return entries;
  };
  const auto file = read_text_file(path);
  if (!file || file->lines.empty()) return fail();
  int count = 0;
  try {
    count = std::min(static_cast<int>(to_int32(round_half_even(leading_number(file->lines[0])))),
                     kMaxInsertionTexts);
  } catch (const NumberRangeError&) {
    return fail();
  }
  const auto& lines = file->lines;
  for (int k = 1; k <= count; ++k) {
    // Entry 2 starts at index 4: text in 4, caption in 5, and 6 is skipped but must exist.
    const size_t text = 1 + 3 * static_cast<size_t>(k - 1);
    if (text + 2 >= lines.size()) return fail();
    const InsertionText entry{lines[text + 1], lines[text]};
    if (k == 1)
      entries[0] = entry;
    else
      entries.push_back(entry);
  }
  return entries;
}

} // namespace dv
