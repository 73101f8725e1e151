/*
 * Shows a given text above an OK button, under a title made of a caption and the version number.
 */
#include "gui/shell/first_start_dialog.hpp"

#include <QPushButton>
#include <QVBoxLayout>

#include "gui/ui/language.hpp"
#include "gui/ui/ok_button.hpp"
#include "gui/ui/rich_text_view.hpp"

namespace dv {

FirstStartDialog::FirstStartDialog(const std::string& news, Language language, const ProgramVersion& version,
                                   QWidget* parent)
    : QDialog(parent) {
  setObjectName("FirstStart");

  text_ = new RichTextView;
  text_->setObjectName("RTBox1");
  text_->set_plain_text(news);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(ok_button_row(this, {}, "Command1"));
  // The button is found by the name passed to ok_button_row, so this must stay after addLayout,
  // which makes it a child of the dialog.
  set_tag(findChild<QPushButton*>("Command1"), 42);
  resize(560, 420);

  // The version is captured by value because the callback outlives the constructor's reference
  // argument.
  follow_language(this, language, [this, version](Language now) {
    apply_captions(this, now);
    // No blank between the name and the version number.
    setWindowTitle(QString("%1 Dorvalen%2.%3.%4")
                       .arg(caption(77, now))
                       .arg(version.major_part)
                       .arg(version.minor_part)
                       .arg(version.revision));
  });
}

} // namespace dv
