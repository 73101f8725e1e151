/*
 * Prints a month in three steps: set the printer up, have the core divide the text into placed
 * lines, then draw them. The core works in millimetres and asks PrinterMeasure for line heights
 * and text widths; the drawing turns its positions back into printer dots. Each failure ends the
 * job with a translated text for the caller to show, and an empty string means success.
 */
#include "gui/calendar/month_printer.hpp"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "core/calendar/month_print.hpp"
#include "gui/ui/printer_setup.hpp"

namespace dv {

namespace {

constexpr double kMillimetresPerInch = 25.4;

class PrinterMeasure : public PrintMeasure {
public:
  // The metrics are bound to the printer, so they come in its dots. At 600 dots per inch one dot
  // is 25.4 / 600, about 0.042 mm.
  PrinterMeasure(const QFont& font, QPrinter& printer)
      : metrics_(font, &printer), mm_per_dot_(kMillimetresPerInch / printer.resolution()) {}
  double line_height() const override { return metrics_.lineSpacing() * mm_per_dot_; }
  double text_width(const std::string& line) const override {
    return metrics_.horizontalAdvance(QString::fromStdString(line)) * mm_per_dot_;
  }

private:
  QFontMetricsF metrics_;
  double mm_per_dot_;
};

} // namespace

QString print_month_list(const MonthView& view, const LocaleNames& names, const MonthPrintSetup& setup,
                         const PrintChoice& choice) {
  QPrinter printer(QPrinter::HighResolution);
  // Has to come before the measuring and before the painter begins: font metrics and resolution
  // are read from the printer as it is set up here.
  set_up_printer(printer, choice);
  printer.setDocName("Monatsliste");

  // Measured on the printer itself, so the layout matches what it prints.
  QFont font = setup.font;
  const PrinterMeasure measure(font, printer);
  const std::vector<PrintedLine> lines = month_print_layout(view, names, setup.print_height, measure);

  QPainter painter;
  if (!painter.begin(&printer))
    return QCoreApplication::translate("dv::MonthListWindow", "Der Drucker kann nicht benutzt werden.");
  const double dots_per_mm = printer.resolution() / kMillimetresPerInch;
  // Moving the origin applies the borders to every page, so the positions of the lines start from
  // zero. At 600 dots per inch a border of 30 mm is about 709 dots.
  painter.translate(setup.left_border * dots_per_mm, setup.top_border * dots_per_mm);
  QFont heading = font;
  heading.setBold(true);
  heading.setUnderline(true);
  const double ascent = QFontMetricsF(font, &printer).ascent();
  // A new page is asked for between printed pages, not before the first. If pages 2 and 3 are
  // chosen, the lines with page 0 are skipped, page 1 begins on the sheet already open and page 2
  // calls newPage().
  int page = -1;
  bool page_started = false;
  for (const PrintedLine& line : lines) {
    if (!page_chosen(choice, line.page + 1)) continue;
    if (line.page != page) {
      if (page_started && !printer.newPage())
        return QCoreApplication::translate("dv::MonthListWindow",
                                           "Der Drucker kann keine neue Seite beginnen.");
      page = line.page;
      page_started = true;
    }
    painter.setFont(line.heading ? heading : font);
    // drawText() takes the baseline of the text, so the ascent is added to reach it from the top
    // of the line.
    painter.drawText(QPointF(line.x * dots_per_mm, line.y * dots_per_mm + ascent),
                     QString::fromStdString(line.text));
  }
  // Some failures show up only when the job is finished, so both the end of painting and the
  // printer's state are checked.
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    return QCoreApplication::translate("dv::MonthListWindow", "Der Ausdruck ist fehlgeschlagen.");
  return {};
}

} // namespace dv
