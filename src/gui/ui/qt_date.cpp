/*
 * Counts days from one fixed date both ways: serial 2 is 1 January 1900, and an invalid QDate
 * gives 0.
 */
#include "gui/ui/qt_date.hpp"

namespace dv {

namespace {
const QDate kSerialZero(1899, 12, 30);
}

QDate to_qdate(Date d) { return kSerialZero.addDays(d.serial()); }

Date from_qdate(QDate d) { return Date(static_cast<int32_t>(kSerialZero.daysTo(d))); }

} // namespace dv
