#pragma once
// The window of what was missed while the program did not run and of what is due today, each
// entry with a check box that ticks it "erledigt".
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "core/notify/ticks.hpp"

namespace dv {

struct TickableEntry {
  std::string text;
  std::string group; // heading, empty for none
  Tick tick;
  bool ticked = false;
};

class CatchUpWindow : public QDialog {
  Q_OBJECT
public:
  // `title` empty for the window's own; `tick` records a tick (true) or takes it back (false) and says
  // whether that was written.
  using TickFunction = std::function<bool(const Tick&, bool)>;
  CatchUpWindow(const std::string& title, const std::vector<TickableEntry>& missed,
                const std::vector<TickableEntry>& today, TickFunction tick, QWidget* parent = nullptr);

private:
  TickFunction tick_;
};

} // namespace dv
