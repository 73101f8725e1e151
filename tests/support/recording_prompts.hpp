#pragma once
// A Prompts fake: records every message and answers from a script (OK / the first button otherwise).
#include <deque>
#include <string>
#include <vector>

#include "core/base/prompts.hpp"

namespace dv::test {

struct RecordedMessage {
  std::string text;
  Icon icon;
  Buttons buttons;
  std::string title;
};

class RecordingPrompts : public Prompts {
public:
  Answer message(const std::string& text, Icon icon, Buttons buttons, const std::string& title) override {
    messages.push_back({text, icon, buttons, title});
    if (!answers.empty()) {
      const Answer a = answers.front();
      answers.pop_front();
      return a;
    }
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
  }

  std::vector<RecordedMessage> messages;
  std::deque<Answer> answers;
};

} // namespace dv::test
