#pragma once
// Messages of the terminal: printed on stderr as they come and kept for JSON output.
#include <string>
#include <vector>

#include "cli/output.hpp"
#include "core/base/prompts.hpp"
#include "core/base/text.hpp"
#include "core/strings/catalogue.hpp"

namespace dv::cli {

class CliPrompts : public Prompts {
public:
  Answer message(const std::string& text, Icon, Buttons buttons, const std::string&) override {
    if (replace_files && buttons == Buttons::OkCancel) return Answer::Ok;
    const std::string shown = lf_line_ends(translated_message(language, text));
    if (!held) {
      write_to(stderr, shown);
      write_to(stderr, "\n");
    }
    messages.push_back(shown);
    // No one is there to answer: questions take the safe choice.
    return buttons == Buttons::Ok ? Answer::Ok : (buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No);
  }
  std::vector<std::string> messages;
  // --force: the question before a file is replaced is answered OK without being shown.
  bool replace_files = false;
  // Messages are kept but not printed, while an attempt may still be retried.
  bool held = false;
};

} // namespace dv::cli
