#pragma once
// Messages of the terminal: printed on stderr as they come and kept for JSON output.
#include <cstdio>
#include <string>
#include <vector>

#include "core/base/prompts.hpp"

namespace dv::cli {

class CliPrompts : public Prompts {
public:
  Answer message(const std::string& text, Icon, Buttons buttons, const std::string&) override {
    std::string shown = text;
    for (size_t p; (p = shown.find("\r\n")) != std::string::npos;) shown.replace(p, 2, "\n");
    std::fprintf(stderr, "%s\n", shown.c_str());
    messages.push_back(shown);
    // No one is there to answer: questions take the safe choice.
    return buttons == Buttons::Ok ? Answer::Ok : (buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No);
  }
  std::vector<std::string> messages;
};

} // namespace dv::cli
