/*
 * Adds the origin of the screen's area, which need not be 0 beside a panel or on a second screen;
 * without a screen nothing moves.
 */
#include "gui/ui/screen_centre.hpp"

#include <QScreen>
#include <QWidget>

namespace dv {

void move_to_screen_centre(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window->frameGeometry().size();
  window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

} // namespace dv
