#pragma once
// The month list: the texts of a month's records day by day, with the margins, height and font
// of its printout; OK keeps the print settings.
#include <QDialog>

#include "core/base/clock.hpp"
#include "core/calendar/month_entries.hpp"
#include "core/engine/state.hpp"
#include "core/settings/registry.hpp"

class QLineEdit;

namespace dv {

class MonthNavigator;
class RichTextView;

class MonthListWindow : public QDialog {
  Q_OBJECT
public:
  // Opens on the clock's current month with the print settings of the registry.
  MonthListWindow(Engine& engine, Registry& registry, const Clock& clock, QWidget* parent = nullptr);

  const MonthView& view() const { return view_; }
  // The font the next printout uses.
  const FontChoice& print_font() const { return font_; }

  void print();
  void choose_font();
  // Stores the print settings and closes; a box whose number cannot be stored keeps it open.
  void store_and_close();

private:
  void fill();

  Engine& engine_;
  Registry& registry_;
  const Clock& clock_;
  MonthView view_;
  FontChoice font_;
  MonthNavigator* navigator_;
  RichTextView* list_;
  QLineEdit* left_border_;
  QLineEdit* top_border_;
  QLineEdit* print_height_;
};

} // namespace dv
