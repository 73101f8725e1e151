/*
 * Rounds to the nearest pixel: at 96 DPI, 100 twips are 6.67 pixels and give 7.
 */
#include "gui/ui/twips.hpp"

#include <QWidget>
#include <cmath>

namespace dv {

int twips_to_pixels(const QWidget* widget, int twips) {
  return static_cast<int>(std::lround(twips * widget->logicalDpiX() / 1440.0));
}

} // namespace dv
