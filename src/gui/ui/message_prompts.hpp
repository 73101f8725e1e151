#pragma once
// Prompts answered with Qt message boxes.
#include <QWidget>

#include "core/base/prompts.hpp"

namespace dv {

class MessagePrompts : public Prompts {
public:
  explicit MessagePrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }
  Answer message(const std::string& text, Icon icon, Buttons buttons, const std::string& title) override;

private:
  QWidget* parent_;
};

} // namespace dv
