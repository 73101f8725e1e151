#pragma once
// The settings store: keys of named values, each a 32-bit number or a text, as the program has
// always kept them. The desktop keeps them in a file (platform), tests and the CLI in memory.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace dv {

using RegistryValue = std::variant<int32_t, std::string>;

// The program's own key and the class text given when it is created.
inline const std::string kProgramKey = "Software\\Vivozederuzi";
inline const std::string kProgramKeyClass = "Vivozederuzi";

// Key and value names compare without regard to case. None of the operations shows a message.
class Registry {
public:
  virtual ~Registry() = default;
  // Sets `value` to the stored number or text; false (and `value` untouched) when the key or the
  // value does not exist or cannot be read.
  virtual bool registry_read_value(const std::string& subkey, const std::string& name,
                                   RegistryValue& value) = 0;
  // Creates the key if it is missing; true only when it was newly created.
  virtual bool registry_create_key(const std::string& subkey, const std::string& class_text) = 0;
  // Writes into an existing key (it is not created here); false when the key is missing or the write fails.
  virtual bool registry_write_value(const std::string& subkey, const std::string& name,
                                    const RegistryValue& value) = 0;
  // True when the value existed and was deleted.
  virtual bool registry_delete_value(const std::string& subkey, const std::string& name) = 0;
  // The message for a write that returned false: why the store could not be saved, naming it.
  virtual std::string save_failure_text() const {
    return "Die Einstellungen konnten nicht gespeichert werden";
  }
};

// The text up to its first NUL character, without leading and trailing blanks.
std::string trim_at_nul(std::string_view text);
// The text form every reader goes through: a number becomes its decimal digits; then `trim_at_nul`.
std::string value_text(const RegistryValue& value);

// Values of the program's key. Reads give nothing when the value is absent; numbers are read from
// the text form by the leading-number rule.
std::optional<std::string> read_text_value(Registry& registry, const std::string& name);
std::optional<double> read_number_value(Registry& registry, const std::string& name);
// Rounded halves to even; throws NumberRangeError when it does not fit.
std::optional<int32_t> read_int32_value(Registry& registry, const std::string& name);
// The value, or `fallback` when it is absent.
std::string read_text_or(Registry& registry, const std::string& name, const std::string& fallback);
int32_t read_int32_or(Registry& registry, const std::string& name, int32_t fallback);
// The 1/0 flags: on only for the number 1.
bool read_flag(Registry& registry, const std::string& name);
// Sets `target` only when the value is there.
void read_if_present(Registry& registry, const std::string& name, int32_t& target);
void read_if_present(Registry& registry, const std::string& name, std::string& target);
bool write_text_value(Registry& registry, const std::string& name, const std::string& text);
// Stored as a 32-bit number, rounded halves to even; throws NumberRangeError when it does not fit.
bool write_number_value(Registry& registry, const std::string& name, double number);

// A registry held in memory.
class MemoryRegistry : public Registry {
public:
  bool registry_read_value(const std::string& subkey, const std::string& name, RegistryValue& value) override;
  bool registry_create_key(const std::string& subkey, const std::string& class_text) override;
  bool registry_write_value(const std::string& subkey, const std::string& name,
                            const RegistryValue& value) override;
  bool registry_delete_value(const std::string& subkey, const std::string& name) override;

private:
  // Keys and values by lower-case name.
  std::map<std::string, std::map<std::string, RegistryValue>> keys_;
};

} // namespace dv
