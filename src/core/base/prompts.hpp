#pragma once
// Everything the program shows in a message box or asks the user goes through here: the desktop
// answers with dialogs, the command line with stderr, tests with a script.
#include <string>

namespace dv {

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

class Prompts {
public:
  virtual ~Prompts() = default;
  virtual Answer message(const std::string& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
                         const std::string& title = {}) = 0;
};

} // namespace dv
