#pragma once
// A printer set up as the print dialog chose: printer or PDF file, copies, paper, orientation,
// duplex and page range.
#include <QPrinter>

#include "core/base/prompts.hpp"

namespace dv {

void set_up_printer(QPrinter& printer, const PrintChoice& choice);
// What the dialog set on `printer`, as a choice that set_up_printer gives back.
PrintChoice print_choice_of(const QPrinter& printer);
// Whether page `page` (from 1) is in the chosen range.
bool page_chosen(const PrintChoice& choice, int page);

} // namespace dv
