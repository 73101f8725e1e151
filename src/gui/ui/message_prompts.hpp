#pragma once
// Prompts answered with Qt message boxes, file dialogs and the print dialog.
#include <QWidget>

#include "core/base/prompts.hpp"

namespace dv {

class MessagePrompts : public Prompts {
public:
  explicit MessagePrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }
  // Where file dialogs without a place of their own start: the data folder, where the records are.
  void set_start_folder(const std::string& folder) { start_folder_ = folder; }
  Answer message(const std::string& text, Icon icon, Buttons buttons, const std::string& title) override;
  std::optional<FileChoice> open_file(const std::string& title, const std::string& filter,
                                      int filter_index) override;
  std::optional<FileChoice> open_file_in(const std::string& title, const std::string& filter,
                                         int filter_index, const std::string& start) override;
  std::optional<FileChoice> open_or_new_file_in(const std::string& title, const std::string& filter,
                                                int filter_index, const std::string& start) override;
  std::optional<FontChoice> choose_font(const FontChoice& current) override;
  std::optional<FileChoice> save_file(const std::string& title, const std::string& filter, int filter_index,
                                      const std::string& default_suffix) override;
  std::optional<FileChoice> save_file_in(const std::string& title, const std::string& filter,
                                         int filter_index, const std::string& default_suffix,
                                         const std::string& start) override;
  std::optional<int32_t> choose_color(int32_t current) override;
  // Without any printer the choice is a PDF file.
  std::optional<PrintChoice> choose_printer(bool selection_available) override;

private:
  QWidget* parent_;
  std::string start_folder_;
};

} // namespace dv
