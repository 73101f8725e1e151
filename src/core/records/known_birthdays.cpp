#include "core/records/known_birthdays.hpp"

#include <optional>

#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/engine/reader.hpp"
#include "core/engine/record_parser.hpp"
#include "core/records/record_file_writer.hpp"

namespace dv {

namespace {

bool is_word_character(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Whether the name stands in the text as a whole, so that "Anna" is not found in "Annabell".
bool holds_word(std::string_view text, std::string_view name) {
  for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
    const size_t end = at + name.size();
    if ((at == 0 || !is_word_character(text[at - 1])) &&
        (end == text.size() || !is_word_character(text[end])))
      return true;
  }
  return false;
}

} // namespace

KnownBirthdays::KnownBirthdays(const std::string& path, const std::string& anniversary_group) {
  read(path, anniversary_group);
}

void KnownBirthdays::read(const std::string& path, const std::string& anniversary_group) {
  RecordFileLines lines;
  if (!file_exists(path) || !lines.load(path)) return;
  std::optional<Date> date;
  bool birthday = false;
  std::string text;
  for (size_t n = 1; n <= lines.count(); ++n) {
    std::string line = lines.text(n);
    tabs_to_blanks(line);
    TagLineParts parts;
    try {
      parts = split_tag_parts(line);
    } catch (const TagLineError&) {
      break; // the reader stops here too
    }
    const RecordTag tag = parts.tag ? tag_of(parts.key) : RecordTag::None;
    if (!parts.tag) {
      text.append(parts.line).append("\n");
    } else if (tag == RecordTag::Record) {
      date.reset();
      birthday = false;
      text.clear();
    } else if (tag == RecordTag::Date) {
      // Any leap year, so that a day and month alone read as every day has one.
      date = parse_date_text(parts.value, 2000);
    } else if (tag == RecordTag::Group) {
      birthday = equal_ignoring_case(parts.value, "geburtstage") ||
                 (!anniversary_group.empty() && equal_ignoring_case(parts.value, anniversary_group));
    } else if (tag == RecordTag::EndRecord && birthday && date) {
      const Ymd d = to_ymd(*date);
      add(d.month, d.day, text);
    }
  }
}

bool KnownBirthdays::holds(int month, int day, std::string_view name) const {
  const auto texts = texts_.find({month, day});
  if (texts == texts_.end()) return false;
  for (const std::string& text : texts->second)
    if (holds_word(text, name)) return true;
  return false;
}

void KnownBirthdays::add(int month, int day, std::string text) {
  texts_[{month, day}].push_back(std::move(text));
}

} // namespace dv
