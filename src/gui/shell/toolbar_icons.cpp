/*
 * Turns a toolbar key into an icon, either from the desktop theme or painted with simple shapes.
 * `toolbar_icon` looks the key up in a table of theme names; `drawn_toolbar_icon` paints it on a
 * transparent pixmap through `draw`, which picks the picture by key. Several pictures share
 * building blocks (page, calendar, gift) with a round badge on top. The painter is the only state
 * they share, and they leave pen and brush changed, so each piece sets its own before drawing.
 */
#include "gui/shell/toolbar_icons.hpp"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace dv {

namespace {

// All coordinates below are written for this grid, so changing the number alone would crop the
// pictures or leave a margin, not scale them.
constexpr int kSize = 48; // drawn on a 48 x 48 grid and scaled by QIcon

const QColor kInk(60, 64, 76);

// A sheet with its top right corner cut off, from (30, 4) to (38, 12). It leaves the ink pen and
// the fill brush set in the painter.
void page(QPainter& p, const QColor& fill = Qt::white) {
  QPainterPath path;
  path.moveTo(10, 4);
  path.lineTo(30, 4);
  path.lineTo(38, 12);
  path.lineTo(38, 44);
  path.lineTo(10, 44);
  path.closeSubpath();
  p.setPen(QPen(kInk, 2.5));
  p.setBrush(fill);
  p.drawPath(path);
}

void calendar(QPainter& p, const QColor& band) {
  p.setPen(QPen(kInk, 2.5));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(6, 8, 36, 34), 4, 4);
  // The band goes over the white sheet and covers its top, from y = 8 to 19; callers have the area
  // below it, down to 42, for their own symbol.
  p.setBrush(band);
  p.drawRoundedRect(QRectF(6, 8, 36, 11), 4, 4);
  p.setBrush(kInk);
  p.drawRect(QRectF(14, 4, 3, 8));
  p.drawRect(QRectF(31, 4, 3, 8));
}

// The box is centred on x = 22, not on the middle of the grid at 24. The ribbon (19 to 25) and the
// two loops, which meet at 22, use the same axis, so they have to be moved together.
void gift(QPainter& p) {
  p.setPen(QPen(kInk, 2.5));
  p.setBrush(QColor(214, 72, 58));
  p.drawRect(QRectF(8, 20, 28, 22));
  p.drawRect(QRectF(6, 14, 32, 8));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 196, 60));
  p.drawRect(QRectF(19, 14, 6, 28));
  p.setPen(QPen(QColor(245, 196, 60), 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(12, 6, 10, 8));
  p.drawEllipse(QRectF(22, 6, 10, 8));
}

// Must be drawn after the main picture, because it covers the lower right corner from (28, 28) to
// (47, 47). The centre is 28 + 19 / 2 = 37.5, and the arms of the plus reach 6 units to each side
// of it.
void badge_plus(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(46, 160, 67));
  p.drawEllipse(QRectF(28, 28, 19, 19));
  p.setPen(QPen(Qt::white, 3.5));
  p.drawLine(QPointF(37.5, 31.5), QPointF(37.5, 43.5));
  p.drawLine(QPointF(31.5, 37.5), QPointF(43.5, 37.5));
}

// Takes the same circle as `badge_plus`, so a picture can carry only one of the two. The three
// lines meet at (37.5, 43), the tip of the arrow.
void badge_arrow_in(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(52, 120, 200));
  p.drawEllipse(QRectF(28, 28, 19, 19));
  p.setPen(QPen(Qt::white, 3));
  p.drawLine(QPointF(37.5, 31), QPointF(37.5, 43));
  p.drawLine(QPointF(32.5, 38), QPointF(37.5, 43));
  p.drawLine(QPointF(42.5, 38), QPointF(37.5, 43));
}

// Keys are compared exactly, including upper and lower case ("Termin"). An unknown key paints
// nothing, and the pixmap stays transparent. Within a branch later shapes cover earlier ones, so
// the order of the calls is part of the picture.
void draw(QPainter& p, const QString& key) {
  if (key == "open") {
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(QColor(230, 180, 60));
    p.drawRoundedRect(QRectF(4, 10, 18, 10), 3, 3);
    p.drawRoundedRect(QRectF(4, 14, 40, 28), 3, 3);
    // The lighter front is drawn last and hides the lower part of the folder's back, which makes
    // the folder look open.
    p.setBrush(QColor(250, 210, 100));
    QPainterPath front;
    front.moveTo(4, 42);
    front.lineTo(12, 22);
    front.lineTo(46, 22);
    front.lineTo(40, 42);
    front.closeSubpath();
    p.drawPath(front);
  } else if (key == "export") {
    page(p);
    p.setPen(QPen(QColor(52, 120, 200), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 28), QPointF(42, 28));
    p.drawLine(QPointF(34, 20), QPointF(42, 28));
    p.drawLine(QPointF(34, 36), QPointF(42, 28));
  } else if (key == "print") {
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(14, 4, 20, 14));
    // The body starts at y = 16 and overlaps the upper sheet, which ends at 18; the lower sheet is
    // drawn afterwards from 28, so that it seems to come out of the front.
    p.setBrush(QColor(150, 156, 170));
    p.drawRoundedRect(QRectF(4, 16, 40, 18), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(14, 28, 20, 16));
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(18, 34), QPointF(30, 34));
    p.drawLine(QPointF(18, 39), QPointF(28, 39));
  } else if (key == "geb-imp") {
    gift(p);
    badge_arrow_in(p);
  } else if (key == "geb-ein") {
    gift(p);
    badge_plus(p);
  } else if (key == "Termin") {
    calendar(p, QColor(52, 120, 200));
    p.setPen(QPen(kInk, 2));
    p.drawEllipse(QRectF(12, 22, 16, 16));
    p.drawLine(QPointF(20, 25), QPointF(20, 30));
    p.drawLine(QPointF(20, 30), QPointF(24, 32));
    badge_plus(p);
  } else if (key == "dat-ein") {
    page(p);
    p.setPen(QPen(QColor(150, 156, 170), 2.5));
    for (int y : {16, 23, 30}) p.drawLine(QPointF(15, y), QPointF(33, y));
    badge_plus(p);
  } else if (key == "list") {
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 6, 40, 36), 3, 3);
    for (int y : {15, 24, 33}) {
      // Pen and brush are set anew in each round, because the dot needs no outline and the line
      // after it needs the ink pen again.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(214, 72, 58));
      p.drawEllipse(QPointF(12, y), 2.5, 2.5);
      p.setPen(QPen(kInk, 2.5));
      p.drawLine(QPointF(18, y), QPointF(38, y));
    }
  } else if (key == "feiertag") {
    calendar(p, QColor(214, 72, 58));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 176, 40));
    QPainterPath star;
    // Ten corners, 36 degrees apart, alternate between radius 11 and 4.5 around (24, 31). Corner 0
    // points straight up: the angle is -90 degrees and y grows downwards, so it lies at (24, 31 -
    // 11) = (24, 20), just below the band.
    for (int i = 0; i < 10; ++i) {
      const double r = i % 2 ? 4.5 : 11;
      const double a = -M_PI / 2 + i * M_PI / 5;
      const QPointF pt(24 + r * std::cos(a), 31 + r * std::sin(a));
      i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
  } else if (key == "astro") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 50, 90));
    p.drawEllipse(QRectF(2, 2, 44, 44));
    QPainterPath moon;
    moon.addEllipse(QPointF(22, 26), 14, 14);
    QPainterPath cut;
    cut.addEllipse(QPointF(29, 21), 12, 12);
    p.setBrush(QColor(245, 205, 80));
    // The crescent is the large circle without the part covered by the second one, which is
    // shifted to the upper right. Subtracting paths, instead of painting over, leaves the dark
    // disc visible in the gap.
    p.drawPath(moon.subtracted(cut));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(34, 33), 2, 2);
    p.drawEllipse(QPointF(38, 14), 1.5, 1.5);
  } else if (key == "next") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 160, 67));
    p.drawEllipse(QRectF(2, 2, 44, 44));
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(14, 13), QPointF(24, 24), QPointF(14, 35)}));
    p.drawPolyline(QPolygonF({QPointF(26, 13), QPointF(36, 24), QPointF(26, 35)}));
  } else if (key == "options") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 118, 136));
    for (int i = 0; i < 8; ++i) {
      // Each tooth is drawn pointing up and turned by another 45 degrees about the centre. Without
      // save and restore the shifts and turns would add up from tooth to tooth.
      p.save();
      p.translate(24, 24);
      p.rotate(i * 45);
      p.drawRoundedRect(QRectF(-4, -22, 8, 12), 2, 2);
      p.restore();
    }
    // The teeth reach from radius 10 to 22, so the disc of radius 15 covers their inner ends and
    // joins them; the white hole has to come last.
    p.drawEllipse(QPointF(24, 24), 15, 15);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 24), 6, 6);
  } else if (key == "help") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 120, 200));
    p.drawEllipse(QRectF(2, 2, 44, 44));
    QFont f("DejaVu Sans");
    f.setBold(true);
    // A size in pixels keeps the question mark in proportion to the grid whatever the screen's
    // resolution; a size in points would vary with it.
    f.setPixelSize(32);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 44, 44), Qt::AlignCenter, "?");
  }
}

// Keys without an entry, such as "geb-imp", "geb-ein" and "list", get the drawn picture under
// every theme. The table is built on the first call and then kept.
const QHash<QString, QString>& theme_names() {
  static const QHash<QString, QString> names = {
      {"open", "document-open"},         {"export", "document-save-as"},
      {"print", "document-print"},       {"dat-ein", "document-new"},
      {"Termin", "appointment-new"},     {"feiertag", "x-office-calendar"},
      {"astro", "weather-clear-night"},  {"next", "go-next"},
      {"options", "preferences-system"}, {"help", "help-browser"},
  };
  return names;
}

} // namespace

QIcon drawn_toolbar_icon(const QString& key) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p, key);
  // Painting has to be finished before the pixmap is handed to the icon.
  p.end();
  return QIcon(pixmap);
}

QIcon toolbar_icon(const QString& key) {
  const QString name = theme_names().value(key);
  // The drawn picture is passed as the fallback, so it is painted even when the theme has the
  // icon.
  return name.isEmpty() ? drawn_toolbar_icon(key) : QIcon::fromTheme(name, drawn_toolbar_icon(key));
}

} // namespace dv
