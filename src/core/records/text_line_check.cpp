/*
 * Judges text lines by what the reader would make of them, and turns free text into template text
 * without angle brackets.
 */
#include "core/records/text_line_check.hpp"

#include "core/engine/reader.hpp"
#include "core/engine/record_parser.hpp"

namespace dv {

namespace {

bool breaks_structure(const std::string& line) {
  // A number the reader cannot hold would end the reading of the whole file.
  if (line.find("<add_file=") != std::string::npos || unreadable_line(line)) return true;
  // The check works on a copy with tabs turned to blanks, as load_record_list does before
  // splitting, so both see the same tag.
  std::string read = line;
  tabs_to_blanks(read);
  TagLineParts p;
  try {
    p = split_tag_parts(read);
  } catch (const TagLineError&) {
    return true;
  }
  if (!p.tag) return false;
  const RecordTag tag = tag_of(p.key);
  return tag == RecordTag::Record || tag == RecordTag::EndRecord || tag == RecordTag::AddFile;
}

} // namespace

std::optional<std::string> structure_breaking_line(const std::vector<std::string>& utf8_lines) {
  for (const std::string& line : utf8_lines)
    if (breaks_structure(line)) return line;
  return std::nullopt;
}

std::string literal_template_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Going byte by byte is enough: in UTF-8 no byte of a multi-byte character equals an angle
    // bracket, so umlauts pass unchanged.
    if (c == '<')
      out += "\xE2\x80\xB9"; // ‹
    else if (c == '>')
      out += "\xE2\x80\xBA"; // ›
    else
      out += c;
  }
  return out;
}

} // namespace dv
