/*
 * Paints the logo back to front on a fixed grid of 100 x 100 units: sheet with shadow, header,
 * rings, moon and stars. A later shape covers an earlier one, so the order of the drawing steps is
 * part of the picture.
 */
#include "gui/shell/logo.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dv {

QImage logo_image(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // From here on, coordinates are grid units. At size 64 the factor is 0.64, and the 80 units of
  // the sheet become about 51 pixels.
  p.scale(size / 100.0, size / 100.0);

  // Shadow, sheet and header band.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 50));
  p.drawRoundedRect(QRectF(12, 15, 80, 80), 10, 10);
  QLinearGradient sheet(0, 20, 0, 92);
  sheet.setColorAt(0, QColor(255, 255, 255));
  sheet.setColorAt(1, QColor(228, 232, 240));
  p.setBrush(sheet);
  p.drawRoundedRect(QRectF(8, 11, 80, 80), 10, 10);
  QPainterPath header;
  header.addRoundedRect(QRectF(8, 11, 80, 24), 10, 10);
  header.addRect(QRectF(8, 25, 80, 10));
  QLinearGradient band(0, 11, 0, 35);
  band.setColorAt(0, QColor(214, 72, 58));
  band.setColorAt(1, QColor(170, 40, 34));
  p.setBrush(band);
  p.drawPath(header.simplified());

  // Binder rings.
  p.setBrush(QColor(70, 74, 86));
  // The x values are ring centres, each 20 units from the sheet's middle at 48.
  for (int x : {28, 68}) p.drawRoundedRect(QRectF(x - 3, 4, 6, 16), 3, 3);

  // Crescent moon: a gold disc with a sheet-coloured disc cut out of it.
  QPainterPath moon;
  moon.addEllipse(QPointF(48, 63), 20, 20);
  QPainterPath cut;
  // The cut is smaller and shifted up and right, which leaves the crescent thickest at the lower
  // left.
  cut.addEllipse(QPointF(58, 57), 17, 17);
  p.setBrush(QColor(232, 176, 40));
  p.drawPath(moon.subtracted(cut));

  // Two stars.
  p.setBrush(QColor(90, 110, 170));
  for (const QPointF c : {QPointF(70, 72), QPointF(63, 82)}) {
    // The x position picks the size: the star at 70 gets 4.5, the one at 63 gets 3.
    const double r = c.x() > 65 ? 4.5 : 3;
    QPainterPath star;
    star.moveTo(c.x(), c.y() - r);
    // Using the centre as control point pulls each side inwards, which gives four sharp points.
    star.quadTo(c, QPointF(c.x() + r, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() + r));
    star.quadTo(c, QPointF(c.x() - r, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() - r));
    p.drawPath(star);
  }
  return image;
}

} // namespace dv
