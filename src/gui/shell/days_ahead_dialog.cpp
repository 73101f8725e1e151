/*
 * Asks for a number of days in a small window of fixed size. Both buttons write days_ahead_ before
 * they accept, so a caller reads days_ahead() and lead_time_override() after the dialog has
 * closed.
 */
#include "gui/shell/days_ahead_dialog.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/engine/days_ahead.hpp"

namespace dv {

DaysAheadDialog::DaysAheadDialog(int16_t days_ahead, QWidget* parent)
    : QDialog(parent), days_ahead_(days_ahead) {
  setObjectName("GlobalActiveSet");
  setWindowTitle(tr("Tage"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  text_ = new QLineEdit(QString::fromStdString(days_ahead_text(days_ahead)));
  text_->setObjectName("Text1");
  text_->setAlignment(Qt::AlignRight);

  auto* ok = new QPushButton("OK");
  ok->setObjectName("Command1");
  ok->setDefault(true);
  // The field is parsed only here, so closing by the title bar or with Escape leaves the value the
  // constructor was given.
  connect(ok, &QPushButton::clicked, this, [this] {
    days_ahead_ = days_ahead_from_text(text_->text().toStdString());
    accept();
  });
  auto* normal = new QPushButton(tr("normal"));
  normal->setObjectName("Command2");
  // Push buttons in a dialog are auto-default; without this, "normal" would take the Enter key
  // from OK whenever it has the focus.
  normal->setAutoDefault(false);
  connect(normal, &QPushButton::clicked, this, [this] {
    days_ahead_ = -1;
    accept();
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  layout->addWidget(text_);
  layout->addWidget(ok);
  layout->addWidget(normal);
  text_->setFocus();
  // Wide enough for the title bar to show "Tage" beside its buttons; the design's 735 twips are not.
  const int title_room = fontMetrics().horizontalAdvance(windowTitle()) + 6 * fontMetrics().height();
  setFixedSize(std::max(sizeHint().width(), title_room), sizeHint().height());
}

bool DaysAheadDialog::lead_time_override() const { return overrides_lead_time(days_ahead_); }

} // namespace dv
