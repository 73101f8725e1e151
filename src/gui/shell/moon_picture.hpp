#pragma once
// The 41 moon pictures: 1 the new moon, 2..41 the phases in equal steps of age, full near 22.
#include <QImage>

namespace dv {

inline constexpr int kMoonPictureCount = 41;
inline constexpr int kMoonPictureSize = 50;

// Picture `index` (1..41; others are clamped) drawn as a size x size image with a transparent
// background: the lit part of the disc as seen from the northern hemisphere.
QImage moon_image(int index, int size = kMoonPictureSize);

} // namespace dv
