/*
 * Lays a month out as positioned lines on numbered pages without drawing them: month_print_layout
 * goes through the days, splits each text with lines_of and gives each line its page, x and y. A
 * text is never divided between pages.
 */
#include "core/calendar/month_print.hpp"

#include "core/base/number.hpp"
#include "core/calendar/month_list.hpp"

namespace dv {
namespace {

// Lines of a text; CR LF, LF and CR each end one.
std::vector<std::string> lines_of(const std::string& text) {
  // Starting with one empty line means an empty text has one line, and "a" followed by CR LF gives
  // "a" and an empty one.
  std::vector<std::string> out(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out.emplace_back();
    } else {
      out.back() += text[i];
    }
  }
  return out;
}

} // namespace

std::vector<PrintedLine> month_print_layout(const MonthView& view, const LocaleNames& names, int print_height,
                                            const PrintMeasure& measure) {
  const double line = measure.line_height();
  std::vector<PrintedLine> out;
  out.push_back({0, 0, 0, names.month_name(view.view_month) + " " + std::to_string(view.view_year), true});
  int page = 0;
  double y = 2 * line; // the heading's line and the empty line after it
  int running = 0;
  for (int k = 1; k <= 31; ++k) {
    bool first = true;
    std::string prefix = month_day_prefix(names, view.view_year, view.view_month, k);
    for (const std::string& text : view.month_entries[static_cast<size_t>(k)]) {
      if (text.empty()) continue;
      std::vector<std::string> lines = lines_of(first ? prefix + text : text);
      // Later texts of the same day carry no prefix but are indented by its width; their further
      // lines start at the left edge.
      double x = first ? 0 : measure.text_width(prefix);
      first = false;
      const int height = static_cast<int>(round_half_even(static_cast<double>(lines.size()) * line));
      running += height;
      if (running > print_height) {
        ++page;
        y = 0;
        x = 0;
        // The text that did not fit is the first on the new page, so its height opens the new sum.
        running = height;
      }
      for (std::string& l : lines) {
        out.push_back({page, x, y, std::move(l), false});
        x = 0;
        y += line;
      }
    }
  }
  return out;
}

} // namespace dv
