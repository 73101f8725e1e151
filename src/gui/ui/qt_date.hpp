#pragma once
// Core dates (serial days since 30 December 1899) to and from QDate.
#include <QDate>

#include "core/base/date.hpp"

namespace dv {

QDate to_qdate(Date d);
Date from_qdate(QDate d);

} // namespace dv
