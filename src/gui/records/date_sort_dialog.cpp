/*
 * Builds a fixed-size tool window with two radio groups, one for the date part and a disabled one
 * for the direction, and turns the checked date part into a sort key. choice() reads the buttons
 * at the time of the call, so no separate result is stored.
 */
#include "gui/records/date_sort_dialog.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/ui/ok_button.hpp"

namespace dv {

namespace {

// The box must already have the layout that frame() gives it. Being children of one box makes its
// buttons exclude one another.
QRadioButton* option(QGroupBox* box, const char* name, const char* text) {
  auto* button = new QRadioButton(QString::fromUtf8(text), box);
  button->setObjectName(name);
  box->layout()->addWidget(button);
  return button;
}

QGroupBox* frame(QWidget* parent, const char* text) {
  auto* box = new QGroupBox(QString::fromUtf8(text), parent);
  box->setLayout(new QVBoxLayout);
  return box;
}

} // namespace

DateSortDialog::DateSortDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("SelectDateSort");
  setWindowTitle("Sortierung für Datum auswählen");
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  if (parent) setWindowIcon(parent->windowIcon());

  QGroupBox* by = frame(this, "Sortierung nach");
  year_ = option(by, "SortJahr", "Jahr");
  month_ = option(by, "SortMonat", "Monat");
  day_ = option(by, "SortTag", "Tag");
  year_->setChecked(true);

  // Only ascending is offered.
  QGroupBox* direction = frame(this, "Richtung");
  option(direction, "SortAuf", "Aufwärts")->setChecked(true);
  option(direction, "SortAb", "Abwärts");
  direction->setEnabled(false);

  auto* frames = new QHBoxLayout;
  frames->addWidget(by);
  frames->addWidget(direction);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(ok_button_row(this, "OK", "Command1", true));
  // Comes last because the size hint depends on the finished layout.
  setFixedSize(sizeHint());
}

// Year is the fallback, which matches the button checked at construction.
SortKey DateSortDialog::choice() const {
  if (month_->isChecked()) return SortKey::DateMonth;
  if (day_->isChecked()) return SortKey::DateDay;
  return SortKey::DateYear;
}

} // namespace dv
