#pragma once
// The program's logo, drawn by the program: a calendar sheet with a crescent moon.
#include <QImage>

namespace dv {

// The logo as a size x size image with a transparent background.
QImage logo_image(int size);

} // namespace dv
