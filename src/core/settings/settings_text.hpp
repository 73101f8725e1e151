#pragma once
// The text of the desktop's settings file. Each registry key is a section ("[Software\Vivozederuzi]"),
// each value a line "Name=value": texts in double quotes (\" \\ \n \r \0 inside), numbers bare, so
// that each value reads back as the kind it was written as. Values are found and changed in place;
// every other line (comments, lines written by hand, bytes that are no UTF-8) stays byte for byte.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/registry.hpp"

namespace dv {

// Names that a value line can hold as they are; "@class" (the mark of a key) is none.
bool is_storable_name(std::string_view name);

class SettingsText {
public:
  explicit SettingsText(std::string_view bytes = {});

  // A key exists when its section holds a value, its mark at least.
  bool has_key(std::string_view subkey) const;
  // Sections and names match without regard to case; "\" and "/" both separate the parts of a key.
  // A name given twice counts with its last line. A bare value is a number when it is a whole
  // 32-bit number; anything else written by hand is a text.
  std::optional<RegistryValue> value(std::string_view subkey, std::string_view name) const;
  // Replaces the value's line, keeping the name's spelling, or adds one at the end of its section
  // (a new section at the end of the text).
  void set(std::string_view subkey, std::string_view name, const RegistryValue& value);
  // Removes every line of the value; false when there was none.
  bool remove(std::string_view subkey, std::string_view name);
  // Creates the key with its mark holding `class_text`; false when it exists.
  bool create_key(std::string_view subkey, std::string_view class_text);

  std::string bytes() const;

private:
  struct Line {
    std::string text;    // without its line end
    std::string end;     // "\n", "\r\n", or nothing for a last line without one
    std::string section; // the key it stands in, in its compared form
    std::string name;    // of a value line, else empty
    bool header = false; // a section's "[...]" line
  };
  // The last value line of that name in the key, or npos.
  size_t find(const std::string& section, std::string_view name) const;

  std::vector<Line> lines_;
};

} // namespace dv
