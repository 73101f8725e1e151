#pragma once
// A registry that reads through to another store but never writes to it: overrides given for one
// run come first, and whatever the run writes stays in memory.
#include <set>

#include "core/settings/registry.hpp"

namespace dv {

class OverlayRegistry : public Registry {
public:
  explicit OverlayRegistry(Registry& base) : base_(base) {}
  // Stored as text: every reader goes through the text form, so numbers read back as numbers.
  void override_value(const std::string& name, const std::string& text);
  // The overrides alone, for applying them again after rules that replace values read.
  Registry& overrides() { return overrides_; }

  bool registry_read_value(const std::string& subkey, const std::string& name, RegistryValue& value) override;
  bool registry_create_key(const std::string& subkey, const std::string& class_text) override;
  bool registry_write_value(const std::string& subkey, const std::string& name,
                            const RegistryValue& value) override;
  bool registry_delete_value(const std::string& subkey, const std::string& name) override;
  std::string save_failure_text() const override { return base_.save_failure_text(); }

private:
  Registry& base_;
  MemoryRegistry overrides_;
  MemoryRegistry written_;
  std::set<std::string> deleted_; // lower-case "subkey\\name"
};

} // namespace dv
