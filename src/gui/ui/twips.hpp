#pragma once
// Sizes of the window designs are in twips: 1 pixel = 1440 / logical DPI twips.
class QWidget;

namespace dv {

int twips_to_pixels(const QWidget* widget, int twips);

} // namespace dv
