/*
 * Picks the one rule a record is evaluated by from the kinds its active lines named, and writes
 * records and their parts as text. The choice is worked out from active, repeat and week on each
 * call, so nothing has to be kept in step when those fields change.
 */
#include "core/engine/record.hpp"

#include <algorithm>

namespace dv {

bool names_kind(const Record& r, Recurrence kind) {
  return std::find(r.active.begin(), r.active.end(), kind) != r.active.end();
}

Recurrence recurrence(const Record& r) {
  if (names_kind(r, Recurrence::Always)) return Recurrence::Always;
  if (names_kind(r, Recurrence::Once)) return Recurrence::Once;
  // Without a positive repeat, periodic falls through: active [periodic, monthly] with repeat 0
  // and week 2 gives MonthlyWeekday, and periodic alone gives Yearly.
  if (names_kind(r, Recurrence::Periodic) && r.repeat > 0) return Recurrence::Periodic;
  if (names_kind(r, Recurrence::MonthlyDay))
    return r.week > 0 ? Recurrence::MonthlyWeekday : Recurrence::MonthlyDay;
  return Recurrence::Yearly;
}

std::ostream& operator<<(std::ostream& out, Recurrence kind) {
  // Indexed by the enum's value, so the names must stay in the order of Recurrence.
  constexpr const char* names[] = {"yearly", "always", "once", "periodic", "monthly-day", "monthly-weekday"};
  return out << names[static_cast<int>(kind)];
}

std::ostream& operator<<(std::ostream& out, const RecordDate& date) {
  constexpr const char* kinds[] = {"none", "empty", "serial", "text", "wrong"};
  out << kinds[static_cast<int>(date.kind)];
  if (date.kind == RecordDate::Kind::Serial) return out << " " << date.serial;
  if (date.kind != RecordDate::Kind::None) out << " \"" << date.text << "\"";
  return out;
}

std::ostream& operator<<(std::ostream& out, const Record& r) {
  out << "{lines " << r.first_line << ".." << r.last_line << ", date " << r.date << ", active [";
  for (size_t i = 0; i < r.active.size(); ++i) out << (i ? " " : "") << r.active[i];
  return out << "], repeat " << r.repeat << ", day " << r.day_of_month << ", weekday " << r.weekday
             << ", week " << r.week << ", lead " << r.lead << (r.lead_given ? " given" : "") << ", after "
             << r.active_after << ", color " << r.color << ", background " << r.background << ", priority "
             << r.priority << ", group \"" << r.group << "\", template \"" << r.template_text << "\"}";
}

} // namespace dv
