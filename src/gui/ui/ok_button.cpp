/*
 * Builds a button row that closes its dialog as accepted; the caller must add the returned row to
 * a layout of the dialog, which then owns both.
 */
#include "gui/ui/ok_button.hpp"

#include <QPushButton>

namespace dv {

QHBoxLayout* ok_button_row(QDialog* dialog, const QString& caption, const QString& object_name,
                           bool centred) {
  auto* ok = new QPushButton(caption);
  ok->setObjectName(object_name);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  if (centred) row->addStretch();
  return row;
}

} // namespace dv
