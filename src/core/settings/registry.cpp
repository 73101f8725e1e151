/*
 * Turns stored values into typed ones and back, and offers a store held in memory. A read of a
 * number goes from text form to leading number to rounding, so a stored 5 and a stored "5" read
 * alike. Absence travels along as an empty optional until the last step picks a fallback, false or
 * an untouched target. The program's key has to be created before the first write, since writing
 * into a missing key fails.
 */
#include "core/settings/registry.hpp"

#include "core/base/number.hpp"
#include "core/base/text.hpp"

namespace dv {

std::string trim_at_nul(std::string_view text) {
  // The cut at the NUL comes before the trimming, so blanks just ahead of it go too: "abc \0xyz"
  // gives "abc".
  return std::string(trim_blanks(text.substr(0, text.find('\0'))));
}

std::string value_text(const RegistryValue& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
  return trim_at_nul(std::get<std::string>(value));
}

std::optional<std::string> read_text_value(Registry& registry, const std::string& name) {
  RegistryValue value;
  if (!registry.registry_read_value(kProgramKey, name, value)) return std::nullopt;
  return value_text(value);
}

std::optional<double> read_number_value(Registry& registry, const std::string& name) {
  const auto text = read_text_value(registry, name);
  if (!text) return std::nullopt;
  return leading_number(*text);
}

std::optional<int32_t> read_int32_value(Registry& registry, const std::string& name) {
  const auto number = read_number_value(registry, name);
  if (!number) return std::nullopt;
  return to_int32(*number);
}

std::string read_text_or(Registry& registry, const std::string& name, const std::string& fallback) {
  // A value stored as empty text counts as present and hides the fallback.
  return read_text_value(registry, name).value_or(fallback);
}

int32_t read_int32_or(Registry& registry, const std::string& name, int32_t fallback) {
  return read_int32_value(registry, name).value_or(fallback);
}

bool read_flag(Registry& registry, const std::string& name) {
  // An empty optional is unequal to 1.0, so an absent flag is off, as are 2 and -1.
  return read_number_value(registry, name) == 1.0;
}

void read_if_present(Registry& registry, const std::string& name, int32_t& target) {
  // A number that does not fit throws before the assignment, so `target` keeps its value then too.
  if (const auto v = read_int32_value(registry, name)) target = *v;
}

void read_if_present(Registry& registry, const std::string& name, std::string& target) {
  if (auto v = read_text_value(registry, name)) target = std::move(*v);
}

bool write_text_value(Registry& registry, const std::string& name, const std::string& text) {
  return registry.registry_write_value(kProgramKey, name, text);
}

bool write_number_value(Registry& registry, const std::string& name, double number) {
  return registry.registry_write_value(kProgramKey, name, to_int32(number));
}

bool MemoryRegistry::registry_read_value(const std::string& subkey, const std::string& name,
                                         RegistryValue& value) {
  const auto key = keys_.find(to_lower(subkey));
  if (key == keys_.end()) return false;
  const auto found = key->second.find(to_lower(name));
  if (found == key->second.end()) return false;
  value = found->second;
  return true;
}

bool MemoryRegistry::registry_create_key(const std::string& subkey, const std::string&) {
  // An existing key keeps its values, because try_emplace changes nothing when the name is taken.
  return keys_.try_emplace(to_lower(subkey)).second;
}

bool MemoryRegistry::registry_write_value(const std::string& subkey, const std::string& name,
                                          const RegistryValue& value) {
  const auto key = keys_.find(to_lower(subkey));
  if (key == keys_.end()) return false;
  key->second[to_lower(name)] = value;
  return true;
}

bool MemoryRegistry::registry_delete_value(const std::string& subkey, const std::string& name) {
  const auto key = keys_.find(to_lower(subkey));
  // The key stays after its last value is gone, so later writes to it still succeed.
  return key != keys_.end() && key->second.erase(to_lower(name)) > 0;
}

} // namespace dv
