#pragma once
// A message too tall for its screen (a day with hundreds of records): the text scrolls, the window
// stays on the screen with its buttons.
#include <QMessageBox>
#include <QString>

namespace dv {

// Whether `box`, with its text set, would be taller than the screen it opens on allows.
bool too_tall_for_screen(const QMessageBox& box);
// Shows the text, icon, title and buttons of `box` in a window whose text scrolls; the button
// pressed, as QMessageBox::exec gives it.
int exec_scrolled(const QMessageBox& box);

} // namespace dv
