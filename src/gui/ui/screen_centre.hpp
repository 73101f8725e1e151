#pragma once
// Places a top-level window in the middle of its screen's available area.
class QWidget;

namespace dv {

void move_to_screen_centre(QWidget* window);

} // namespace dv
