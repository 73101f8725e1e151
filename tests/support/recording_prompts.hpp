#pragma once
// A Prompts fake: records every message and answers from a script (OK / the first button otherwise).
#include <deque>
#include <functional>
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
    if (while_shown) while_shown(text);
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
  std::optional<int32_t> choose_color(int32_t current) override {
    dialogs.push_back("color");
    color_requests.push_back(current);
    return next(color_answers);
  }
  std::optional<FileChoice> open_file_in(const std::string& title, const std::string&, int,
                                         const std::string& start) override {
    starts.push_back(start);
    return next_file(title);
  }
  std::optional<FileChoice> save_file_in(const std::string& title, const std::string&, int,
                                         const std::string&, const std::string& start) override {
    starts.push_back(start);
    return next_file(title);
  }
  // The font dialog: recorded as "font <name>", answered from its script.
  std::optional<FontChoice> choose_font(const FontChoice& current) override {
    dialogs.push_back("font " + current.name);
    font_requests.push_back(current);
    return next(font_answers);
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
  // Runs while a message is up, before it is answered: what another program does meanwhile.
  std::function<void(const std::string&)> while_shown;
  std::deque<Answer> answers;
  std::vector<std::string> dialogs;
  std::deque<std::optional<FileChoice>> file_answers;
  std::deque<std::optional<PrintChoice>> print_answers;
  std::deque<std::optional<int32_t>> color_answers;
  std::vector<int32_t> color_requests; // the preset of every colour dialog
  std::deque<std::optional<FontChoice>> font_answers;
  std::vector<FontChoice> font_requests;
  std::vector<std::string> starts; // the start of every open_file_in and save_file_in

private:
  template <typename T> static std::optional<T> next(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    const auto a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<FileChoice> next_file(const std::string& title) {
    dialogs.push_back(title);
    if (file_answers.empty()) return std::nullopt;
    const auto a = file_answers.front();
    file_answers.pop_front();
    return a;
  }
};

} // namespace dv::test
