#pragma once
// The window listing the events that passed since the previous start.
#include <QDialog>
#include <string>

namespace dv {

class RichTextView;

class MissedEventsDialog : public QDialog {
  Q_OBJECT
public:
  // `last_start_date` as "dd.mm.yyyy"; `text` the composed list, lines ending in CR LF.
  MissedEventsDialog(const std::string& last_start_date, const std::string& text, QWidget* parent = nullptr);

private:
  RichTextView* text_;
};

} // namespace dv
