/*
 * Puts two stores in memory in front of a base registry. A read asks the overrides, then the
 * values written during the run, and then the base, unless the name is marked as deleted.
 * Creating, writing and deleting touch the memory side alone.
 */
#include "core/settings/overlay_registry.hpp"

#include "core/base/text.hpp"

namespace dv {

void OverlayRegistry::override_value(const std::string& name, const std::string& text) {
  overrides_.registry_create_key(kProgramKey, kProgramKeyClass);
  overrides_.registry_write_value(kProgramKey, name, text);
}

bool OverlayRegistry::registry_read_value(const std::string& subkey, const std::string& name,
                                          RegistryValue& value) {
  if (overrides_.registry_read_value(subkey, name, value) ||
      written_.registry_read_value(subkey, name, value))
    return true;
  // The mark hides the base value only; an override of the same name has already been returned
  // above.
  if (deleted_.count(to_lower(subkey + "\\" + name))) return false;
  return base_.registry_read_value(subkey, name, value);
}

bool OverlayRegistry::registry_create_key(const std::string& subkey, const std::string& class_text) {
  return written_.registry_create_key(subkey, class_text);
}

bool OverlayRegistry::registry_write_value(const std::string& subkey, const std::string& name,
                                           const RegistryValue& value) {
  written_.registry_create_key(subkey, kProgramKeyClass);
  deleted_.erase(to_lower(subkey + "\\" + name));
  return written_.registry_write_value(subkey, name, value);
}

bool OverlayRegistry::registry_delete_value(const std::string& subkey, const std::string& name) {
  RegistryValue probe;
  // Looked up through all layers before anything is removed, so the result tells whether a reader
  // could see the value until now.
  const bool existed = registry_read_value(subkey, name, probe);
  written_.registry_delete_value(subkey, name);
  deleted_.insert(to_lower(subkey + "\\" + name));
  return existed;
}

} // namespace dv
