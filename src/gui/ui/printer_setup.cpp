/*
 * Carries print settings both ways between a PrintChoice and a QPrinter. An empty printer name
 * stands for PDF output, and a first page of 0 or less for no page range. page_chosen applies the
 * same range rule to a single page.
 */
#include "gui/ui/printer_setup.hpp"

#include <QPageLayout>
#include <QPageSize>

namespace dv {

namespace {

QPrinter::DuplexMode duplex_mode(PrintChoice::Duplex duplex) {
  switch (duplex) {
  case PrintChoice::Duplex::Auto:
    return QPrinter::DuplexAuto;
  case PrintChoice::Duplex::LongSide:
    return QPrinter::DuplexLongSide;
  case PrintChoice::Duplex::ShortSide:
    return QPrinter::DuplexShortSide;
  case PrintChoice::Duplex::None:
    break;
  }
  // None breaks out to here, and so would a value outside the enumerators, so the function returns
  // on every path.
  return QPrinter::DuplexNone;
}

PrintChoice::Duplex duplex_choice(QPrinter::DuplexMode mode) {
  switch (mode) {
  case QPrinter::DuplexAuto:
    return PrintChoice::Duplex::Auto;
  case QPrinter::DuplexLongSide:
    return PrintChoice::Duplex::LongSide;
  case QPrinter::DuplexShortSide:
    return PrintChoice::Duplex::ShortSide;
  case QPrinter::DuplexNone:
    break;
  }
  return PrintChoice::Duplex::None;
}

} // namespace

void set_up_printer(QPrinter& printer, const PrintChoice& choice) {
  if (choice.printer.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(choice.output_file));
  } else {
    printer.setPrinterName(QString::fromStdString(choice.printer));
  }
  printer.setCopyCount(choice.copies);
  // Unless both sides are positive, the printer keeps the paper size it has.
  if (choice.paper_width_mm > 0 && choice.paper_height_mm > 0)
    printer.setPageSize(
        QPageSize(QSizeF(choice.paper_width_mm, choice.paper_height_mm), QPageSize::Millimeter));
  printer.setPageOrientation(choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDuplex(duplex_mode(choice.duplex));
  if (choice.first_page > 0) {
    printer.setPrintRange(QPrinter::PageRange);
    // A last page below the first means one page: first 5 and last 0 print 5 to 5.
    printer.setFromTo(choice.first_page, std::max(choice.first_page, choice.last_page));
  }
}

PrintChoice print_choice_of(const QPrinter& printer) {
  PrintChoice choice;
  if (printer.outputFormat() == QPrinter::PdfFormat)
    choice.output_file = printer.outputFileName().toStdString();
  else
    choice.printer = printer.printerName().toStdString();
  choice.selection_only = printer.printRange() == QPrinter::Selection;
  choice.copies = printer.copyCount();
  // The page size does not turn with the orientation: landscape A4 still reads 210 by 297 mm, and
  // the landscape flag carries the rest.
  const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
  choice.paper_width_mm = paper.width();
  choice.paper_height_mm = paper.height();
  choice.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  choice.duplex = duplex_choice(printer.duplex());
  // Without a page range the two page fields keep PrintChoice's defaults.
  if (printer.printRange() == QPrinter::PageRange) {
    choice.first_page = printer.fromPage();
    choice.last_page = printer.toPage();
  }
  return choice;
}

// First 3 and last 0 admit page 3 alone; first 0 admits every page.
bool page_chosen(const PrintChoice& choice, int page) {
  return choice.first_page <= 0 ||
         (page >= choice.first_page && page <= std::max(choice.first_page, choice.last_page));
}

} // namespace dv
