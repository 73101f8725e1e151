#pragma once
// The what's-new window shown after an update: the text of "neues.txt" and an OK button.
#include "core/base/language.hpp"
#include <QDialog>
#include <string>

#include "core/base/version.hpp"

namespace dv {

class RichTextView;

class FirstStartDialog : public QDialog {
  Q_OBJECT
public:
  // `news` is the content of "neues.txt" (empty when the file is missing).
  FirstStartDialog(const std::string& news, Language language, const ProgramVersion& version,
                   QWidget* parent = nullptr);

private:
  RichTextView* text_;
};

} // namespace dv
