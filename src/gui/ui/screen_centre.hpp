#pragma once
// Places a top-level window in the middle of its screen's available area, and sizes it to fit.
class QSize;
class QWidget;

namespace dv {

void move_to_screen_centre(QWidget* window);
// Resizes `window` to `wanted`, or smaller where its screen's available area (less a title bar) has
// less room, but never below its minimum size.
void resize_within_screen(QWidget* window, const QSize& wanted);

} // namespace dv
