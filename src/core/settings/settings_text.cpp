/*
 * Keeps settings as the lines of a sectioned text, so that comments, order and line ends survive
 * when a value changes. The constructor notes each line's section and, for an entry, its name;
 * lookups search these notes, and the value is parsed from the line's text only when asked for.
 * Changes edit the lines in place, and joining them gives back the input exactly if nothing was
 * changed. A key exists only while its section holds an entry.
 */
#include "core/settings/settings_text.hpp"

#include <charconv>

#include "core/base/text.hpp"

namespace dv {

namespace {

// is_storable_name refuses a leading "@", so a name that passes it cannot collide with this entry.
const std::string kClassEntry = "@class";

std::string_view trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// The parts of a key, lower case, joined by "\".
std::string section_of(std::string_view key) {
  std::string out;
  std::string part;
  // Empty parts are dropped, so doubled, leading and closing separators do not matter:
  // "/Software//Abc/" becomes "software\abc".
  const auto flush = [&] {
    if (part.empty()) return;
    if (!out.empty()) out += '\\';
    out += to_lower(part);
    part.clear();
  };
  for (const char c : key) {
    if (c == '\\' || c == '/')
      flush();
    else
      part += c;
  }
  flush();
  return out;
}

// Line breaks are escaped because a raw one would end the entry. Texts are quoted even when they
// look like numbers, which keeps the text "12" apart from the number 12.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"')
      out += '\\', out += c;
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\0')
      out += "\\0";
    else
      out += c;
  }
  return out + '"';
}

std::string unquoted(std::string_view text) {
  std::string out;
  // Starts behind the opening quote and ends at the first unescaped one, ignoring what follows;
  // without a closing quote the rest of the line is taken. A lone backslash at the end stands for
  // itself.
  for (size_t i = 1; i < text.size() && text[i] != '"'; ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == '0' ? '\0' : c;
  }
  return out;
}

RegistryValue parsed_value(std::string_view text) {
  if (text.starts_with('"')) return unquoted(text);
  // A sign and digits, nothing else.
  std::string_view digits = text;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  // from_chars accepts a minus but no plus, so the plus is removed first, and "+-5" must be kept
  // out or it would read as -5. What does not fit 32 bits, such as 3000000000, stays text.
  if (!digits.empty() && !(text.starts_with('+') && digits.starts_with('-'))) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc() && end == digits.data() + digits.size()) return number;
  }
  return std::string(text);
}

std::string stored_form(const RegistryValue& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
  return quoted(std::get<std::string>(value));
}

} // namespace

// Refuses names that would not read back as the same entry, for example one with "=" or one
// starting like a header or comment. set() does not check this itself.
bool is_storable_name(std::string_view name) {
  if (name.empty() || trimmed(name) != name || name.starts_with('@') || name.starts_with('[') ||
      name.starts_with(';') || name.starts_with('#'))
    return false;
  for (const char c : name)
    if (c == '/' || c == '\\' || c == '=' || c == '\n' || c == '\r' || c == '\0') return false;
  return true;
}

SettingsText::SettingsText(std::string_view bytes) {
  std::string section;
  while (!bytes.empty()) {
    // A newline at the very end closes the last line and adds no empty one. A last line without it
    // gets an empty `end`, so that joining adds nothing.
    const size_t newline = bytes.find('\n');
    Line line;
    std::string_view raw = bytes.substr(0, newline);
    bytes.remove_prefix(newline == std::string_view::npos ? bytes.size() : newline + 1);
    line.end = newline == std::string_view::npos ? "" : "\n";
    if (raw.ends_with('\r') && !line.end.empty()) {
      raw.remove_suffix(1);
      line.end = "\r\n";
    }
    line.text = std::string(raw);
    std::string_view content = trimmed(raw);
    // A byte order mark that an editor put first stays, and is no part of the first line.
    if (lines_.empty() && content.starts_with("\xEF\xBB\xBF")) content = trimmed(content.substr(3));
    if (content.starts_with('[') && content.ends_with(']') && content.size() >= 2) {
      section = section_of(content.substr(1, content.size() - 2));
      line.header = true;
    } else if (!content.starts_with(';') && !content.starts_with('#')) {
      const size_t equals = content.find('=');
      // A line such as "=5" has no name; it is kept as it is but never found.
      if (equals != std::string_view::npos && equals > 0) line.name = trimmed(content.substr(0, equals));
    }
    line.section = section;
    lines_.push_back(std::move(line));
  }
}

size_t SettingsText::find(const std::string& section, std::string_view name) const {
  // The search runs backwards, so the last of several equal names counts. Testing before the
  // decrement ends the loop at 0 without wrapping.
  for (size_t i = lines_.size(); i-- > 0;)
    if (!lines_[i].name.empty() && lines_[i].section == section && equal_ignoring_case(lines_[i].name, name))
      return i;
  return std::string::npos;
}

bool SettingsText::has_key(std::string_view subkey) const {
  const std::string section = section_of(subkey);
  if (section.empty()) return false;
  for (const Line& line : lines_)
    if (!line.name.empty() && line.section == section) return true;
  return false;
}

std::optional<RegistryValue> SettingsText::value(std::string_view subkey, std::string_view name) const {
  const size_t at = find(section_of(subkey), name);
  if (at == std::string::npos) return std::nullopt;
  const std::string& text = lines_[at].text;
  // The name holds no "=", so the first one divides and later ones belong to the value: "a=b=c"
  // gives "b=c".
  return parsed_value(trimmed(std::string_view(text).substr(text.find('=') + 1)));
}

void SettingsText::set(std::string_view subkey, std::string_view name, const RegistryValue& value) {
  const std::string section = section_of(subkey);
  if (const size_t at = find(section, name); at != std::string::npos) {
    // The entry keeps its place, its line end and the spelling of its name; blanks around the "="
    // are not kept.
    lines_[at].text = lines_[at].name + "=" + stored_form(value);
    return;
  }
  Line line{std::string(name) + "=" + stored_form(value), "\n", section, std::string(name), false};
  // After the section's last value or header line; a new section goes at the end.
  size_t after = std::string::npos;
  // Comments and blank lines that close the section stay below the new entry, since only headers
  // and entries move `after`.
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].section == section && (lines_[i].header || !lines_[i].name.empty())) after = i;
  if (after == std::string::npos) {
    if (!lines_.empty()) {
      // Without this the new header would be glued to an unfinished last line. "a=1" becomes
      // "a=1", a blank line, then the header.
      if (lines_.back().end.empty()) lines_.back().end = "\n";
      lines_.push_back({"", "\n", lines_.back().section, "", false});
    }
    lines_.push_back({"[" + std::string(subkey) + "]", "\n", section, "", true});
    after = lines_.size() - 1;
  }
  if (lines_[after].end.empty()) lines_[after].end = "\n";
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after) + 1, std::move(line));
}

bool SettingsText::remove(std::string_view subkey, std::string_view name) {
  const std::string section = section_of(subkey);
  bool removed = false;
  // Every duplicate has to go: with "a=1" and "a=2", removing only the last would bring the 1
  // back.
  for (size_t at = find(section, name); at != std::string::npos; at = find(section, name)) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
    removed = true;
  }
  return removed;
}

bool SettingsText::create_key(std::string_view subkey, std::string_view class_text) {
  // A bare header with no entries does not count as a key, so creation succeeds and set() puts the
  // class entry under that header.
  if (section_of(subkey).empty() || has_key(subkey)) return false;
  set(subkey, kClassEntry, std::string(class_text));
  return true;
}

std::string SettingsText::bytes() const {
  std::string out;
  for (const Line& line : lines_) out += line.text + line.end;
  return out;
}

} // namespace dv
