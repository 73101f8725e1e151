#pragma once
// A Prompts fake: records every message and answers from a script (OK / the first button otherwise).
#include <deque>
#include <optional>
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
  // File and printer dialogs: the request is recorded (title, or "printer"), the answer comes from
  // the script; an empty script cancels.
  std::optional<FileChoice> open_file(const std::string& title, const std::string&, int) override {
    return next_file(title);
  }
  std::optional<FileChoice> save_file(const std::string& title, const std::string&, int,
                                      const std::string&) override {
    return next_file(title);
  }
  // The colour dialog: recorded as "color", answered from the script; an empty script cancels.
  std::optional<int32_t> choose_color(int32_t) override {
    dialogs.push_back("color");
    if (color_answers.empty()) return std::nullopt;
    const auto a = color_answers.front();
    color_answers.pop_front();
    return a;
  }
  std::optional<PrintChoice> choose_printer(bool selection_available) override {
    dialogs.push_back(selection_available ? "printer with selection" : "printer");
    if (print_answers.empty()) return std::nullopt;
    const auto a = print_answers.front();
    print_answers.pop_front();
    return a;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
  }

  std::vector<RecordedMessage> messages;
  std::deque<Answer> answers;
  std::vector<std::string> dialogs;
  std::deque<std::optional<FileChoice>> file_answers;
  std::deque<std::optional<PrintChoice>> print_answers;
  std::deque<std::optional<int32_t>> color_answers;

private:
  std::optional<FileChoice> next_file(const std::string& title) {
    dialogs.push_back(title);
    if (file_answers.empty()) return std::nullopt;
    const auto a = file_answers.front();
    file_answers.pop_front();
    return a;
  }
};

} // namespace dv::test
