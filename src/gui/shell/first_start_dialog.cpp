#include "gui/shell/first_start_dialog.hpp"

#include <QVBoxLayout>

#include "core/strings/string_table.hpp"
#include "gui/ui/ok_button.hpp"
#include "gui/ui/rich_text_view.hpp"

namespace dv {

FirstStartDialog::FirstStartDialog(const std::string& news, int language_offset,
                                   const ProgramVersion& version, QWidget* parent)
    : QDialog(parent) {
  setObjectName("FirstStart");
  // No blank between the name and the version number.
  setWindowTitle(QString("%1 Dorvalen%2.%3.%4")
                     .arg(QString::fromStdString(string_text(77 + language_offset)))
                     .arg(version.major_part)
                     .arg(version.minor_part)
                     .arg(version.revision));

  text_ = new RichTextView;
  text_->setObjectName("RTBox1");
  text_->set_plain_text(news);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(
      ok_button_row(this, QString::fromStdString(string_text(42 + language_offset)), "Command1"));
  resize(560, 420);
}

} // namespace dv
