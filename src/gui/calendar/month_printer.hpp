#pragma once
// Prints the month list on a printer or into a PDF file: the page layout comes from the core, this
// measures the print font on the printer and draws.
#include <QFont>
#include <QString>

#include "core/base/prompts.hpp"
#include "core/calendar/month_entries.hpp"

namespace dv {

struct MonthPrintSetup {
  QFont font;
  int left_border = 30; // millimetres
  int top_border = 30;
  int print_height = 150;
};

// Prints to the printer of `choice`; an error text when it failed, empty after success.
QString print_month_list(const MonthView& view, const LocaleNames& names, const MonthPrintSetup& setup,
                         const PrintChoice& choice);

} // namespace dv
