/*
 * Builds a small dialog with a text view above an OK button; the caller supplies both the finished
 * text and the date in the title.
 */
#include "gui/shell/missed_events_dialog.hpp"

#include <QVBoxLayout>

#include "gui/ui/ok_button.hpp"
#include "gui/ui/rich_text_view.hpp"

namespace dv {

MissedEventsDialog::MissedEventsDialog(const std::string& last_start_date, const std::string& text,
                                       QWidget* parent)
    : QDialog(parent) {
  setObjectName("DisplayMissed");
  setWindowTitle(
      tr("Seit dem letzten Start (%1) abgelaufen...").arg(QString::fromStdString(last_start_date)));

  text_ = new RichTextView;
  text_->setObjectName("RText1");
  text_->set_plain_text(text);

  // Created on the dialog, the layout makes the text view its child, so Qt deletes the view with
  // it.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(ok_button_row(this, "OK", "OKButton"));
  resize(520, 360);
}

} // namespace dv
