#pragma once
// The printed month list: where each line of the printout goes, computed from the print font's
// measures so that the printer only draws.
#include <string>
#include <vector>

#include "core/base/locale.hpp"
#include "core/calendar/month_entries.hpp"

namespace dv {

// The print font's measures on the printer, in millimetres.
class PrintMeasure {
public:
  virtual ~PrintMeasure() = default;
  virtual double line_height() const = 0;
  virtual double text_width(const std::string& line) const = 0;
};

struct PrintedLine {
  int page = 0;         // from 0
  double x = 0;         // millimetres right of the left margin
  double y = 0;         // millimetres below the top margin
  std::string text;     // one line, without its line end
  bool heading = false; // bold and underlined
};

// The heading "mmmm yyyy" and an empty line, then every text of every day: the first of a day
// after its "dd.: " prefix, later ones under that text, further lines of a text at the margin.
// Each entry adds its height, rounded to whole millimetres, to the page's running height (the
// heading does not count); an entry that takes it past `print_height` begins a new page at the
// margin, and its height starts the new page's count.
std::vector<PrintedLine> month_print_layout(const MonthView& view, const LocaleNames& names, int print_height,
                                            const PrintMeasure& measure);

} // namespace dv
