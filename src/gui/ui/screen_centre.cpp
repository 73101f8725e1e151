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

void resize_within_screen(QWidget* window, const QSize& wanted) {
  // Room for the title bar the window manager adds, which the window does not know before it shows.
  constexpr int kTitleBar = 40;
  QSize size = wanted;
  if (const QScreen* screen = window->screen()) {
    const QRect area = screen->availableGeometry();
    size = size.boundedTo(QSize(area.width(), area.height() - kTitleBar));
  }
  window->resize(size.expandedTo(window->minimumSize()));
}

} // namespace dv
