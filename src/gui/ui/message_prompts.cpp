#include "gui/ui/message_prompts.hpp"

#include <QApplication>
#include <QMessageBox>

namespace dv {

Answer MessagePrompts::message(const std::string& text, Icon icon, Buttons buttons, const std::string& title) {
  QMessageBox box(parent_);
  box.setObjectName("MessageBox");
  box.setWindowTitle(title.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(title));
  box.setText(QString::fromStdString(text).replace("\r\n", "\n"));
  switch (icon) {
  case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
  case Icon::Question: box.setIcon(QMessageBox::Question); break;
  case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
  case Icon::Information: box.setIcon(QMessageBox::Information); break;
  case Icon::None: break;
  }
  switch (buttons) {
  case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
  case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
  case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
  case Buttons::YesNoCancel:
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    break;
  }
  switch (box.exec()) {
  case QMessageBox::Yes: return Answer::Yes;
  case QMessageBox::No: return Answer::No;
  case QMessageBox::Cancel: return Answer::Cancel;
  default: return Answer::Ok;
  }
}

} // namespace dv
