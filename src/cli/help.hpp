#pragma once
// The command line's help texts in the interface language.
#include <string>

#include "core/base/language.hpp"

namespace dv::cli {

// The list of commands and common options.
std::string usage_text(Language language);
// The help of `command`, one of the commands the usage lists.
std::string command_help(const std::string& command, Language language);

} // namespace dv::cli
