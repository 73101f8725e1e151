#pragma once
// Everything the program shows in a message box or asks the user goes through here: the desktop
// answers with dialogs, the command line with stderr, tests with a script.
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/language.hpp"

namespace dv {

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// A file picked in an open or save dialog, with the 1-based index of the filter in force.
struct FileChoice {
  std::string path;
  int filter_index = 1;
};

// A font as the font dialog shows and returns it.
struct FontChoice {
  std::string name;
  double size = 0; // points
  bool bold = false;
  bool italic = false;
};

// What the printer dialog settled.
struct PrintChoice {
  std::string printer; // empty: print into output_file (a PDF file)
  std::string output_file;
  bool selection_only = false;
  int copies = 1;
  // The rest of the dialog's choices; a zero size or page means the printer's own.
  double paper_width_mm = 0;
  double paper_height_mm = 0;
  bool landscape = false;
  enum class Duplex { None, Auto, LongSide, ShortSide } duplex = Duplex::None;
  int first_page = 0;
  int last_page = 0;
};

class Prompts {
public:
  virtual ~Prompts() = default;
  // The language messages are shown in; they are written in German (see translated_message).
  Language language = Language::German;
  virtual Answer message(const std::string& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
                         const std::string& title = {}) = 0;
  // File dialogs. `filter` is "description|pattern|description|pattern..."; nothing on cancel.
  virtual std::optional<FileChoice> open_file(const std::string& /*title*/, const std::string& /*filter*/,
                                              int /*filter_index*/) {
    return std::nullopt;
  }
  virtual std::optional<FileChoice> save_file(const std::string& /*title*/, const std::string& /*filter*/,
                                              int /*filter_index*/, const std::string& /*default_suffix*/) {
    return std::nullopt;
  }
  // An open dialog that starts at `start`: a folder, or a file that it preselects.
  virtual std::optional<FileChoice> open_file_in(const std::string& title, const std::string& filter,
                                                 int filter_index, const std::string& /*start*/) {
    return open_file(title, filter, filter_index);
  }
  // A dialog for a file that may not exist yet, starting as open_file_in does: it takes an existing
  // file without asking whether to replace it, and a new name.
  virtual std::optional<FileChoice> open_or_new_file_in(const std::string& title, const std::string& filter,
                                                        int filter_index, const std::string& start) {
    return open_file_in(title, filter, filter_index, start);
  }
  // A save dialog that starts at `start`: a folder, or a file whose name it presets.
  virtual std::optional<FileChoice> save_file_in(const std::string& title, const std::string& filter,
                                                 int filter_index, const std::string& default_suffix,
                                                 const std::string& /*start*/) {
    return save_file(title, filter, filter_index, default_suffix);
  }
  // The colour dialog preset with `current` (a colour value); nothing on cancel.
  virtual std::optional<int32_t> choose_color(int32_t /*current*/) { return std::nullopt; }
  // The font dialog preset with `current`, offering installed fonts only; nothing on cancel.
  virtual std::optional<FontChoice> choose_font(const FontChoice& /*current*/) { return std::nullopt; }
  // The printer dialog; `selection_available` offers printing only the selected text.
  virtual std::optional<PrintChoice> choose_printer(bool /*selection_available*/) { return std::nullopt; }
};

// The one message of a routine's error handler: "Fehler in <routine> bitte Autor benachrichtigen".
inline void report_routine_error(Prompts& prompts, const std::string& routine) {
  prompts.message("Fehler in " + routine + " bitte Autor benachrichtigen", Icon::Critical);
}

} // namespace dv
