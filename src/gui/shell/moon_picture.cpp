#include "gui/shell/moon_picture.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dv {

namespace {

constexpr double kSynodicMonth = 29.5306;
constexpr double kFirstAge = 0.3601;     // age where picture 2 begins
constexpr double kPictureStep = 0.72026; // days of age per picture

// The age in the middle of the span a picture stands for.
double age_of_picture(int index) {
  if (index <= 1) return 0;
  return kFirstAge + (index - 2 + 0.5) * kPictureStep;
}

struct Mare {
  double x, y, rx, ry, depth; // in units of the disc radius, centre at 0,0, y downwards
};

// A few darker plains, so the lit part reads as the moon rather than a plain disc.
constexpr Mare kMaria[] = {
    {-0.30, -0.38, 0.26, 0.20, 0.16}, {0.08, -0.30, 0.20, 0.17, 0.14}, {0.30, -0.08, 0.18, 0.22, 0.12},
    {-0.42, 0.10, 0.22, 0.30, 0.13},  {0.05, 0.22, 0.16, 0.12, 0.10},  {0.40, 0.38, 0.12, 0.10, 0.10},
};

double mare_shade(double x, double y) {
  double shade = 0;
  for (const Mare& m : kMaria) {
    const double dx = (x - m.x) / m.rx;
    const double dy = (y - m.y) / m.ry;
    const double d = dx * dx + dy * dy;
    if (d < 1) shade = std::max(shade, m.depth * (1 - d * d));
  }
  return shade;
}

// Whether the point x, y of the unit disc is lit at phase angle `phase` (0 new, pi full).
// Waxing lights the right side from the terminator x = w cos(phase) outwards, waning the left.
bool lit(double x, double y, double phase) {
  const double w = std::sqrt(std::max(0.0, 1 - y * y));
  const double terminator = w * std::cos(phase);
  if (phase <= std::numbers::pi) return x >= terminator;
  return x <= -terminator;
}

} // namespace

QImage moon_image(int index, int size) {
  index = std::clamp(index, 1, kMoonPictureCount);
  const double phase = 2 * std::numbers::pi * age_of_picture(index) / kSynodicMonth;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);

  const double radius = size / 2.0 - 1;
  const double centre = size / 2.0;
  constexpr int kSamples = 4; // per axis, for smooth edges
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      double cover = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = (px + (sx + 0.5) / kSamples - centre) / radius;
          const double y = (py + (sy + 0.5) / kSamples - centre) / radius;
          const double d2 = x * x + y * y;
          if (d2 > 1) continue;
          cover += 1;
          if (lit(x, y, phase)) {
            // Slightly darker towards the rim.
            const double light = (1 - 0.18 * d2) * (1 - mare_shade(x, y));
            r += 250 * light;
            g += 244 * light;
            b += 214 * light;
          } else {
            // The unlit part in earthshine, its rim a little lighter so the new moon stays a disc.
            const double rim = d2 > 0.86 ? 1.35 : 1.0;
            r += 56 * rim;
            g += 62 * rim;
            b += 82 * rim;
          }
        }
      }
      if (cover == 0) continue;
      const double n = kSamples * kSamples;
      const double alpha = cover / n;
      // Premultiplied colour: the sum over covered samples divided by all samples.
      image.setPixel(px, py,
                     qRgba(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5), int(alpha * 255 + 0.5)));
    }
  }
  return image;
}

} // namespace dv
