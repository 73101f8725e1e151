/*
 * Builds a fixed-size dialog with two groups of radio buttons and turns the checked date part into
 * a SortKey. The constructor creates each group with frame and fills it with option, in that
 * order, because option adds to the layout that frame installs. The buttons themselves hold the
 * choice, so choice can be asked at any time, whether the dialog was accepted or not.
 */
#include "gui/records/date_sort_dialog.hpp"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/ui/ok_button.hpp"

namespace dv {

namespace {

// Qt makes radio buttons with the same parent exclusive, so parenting each one to its box keeps
// the two groups independent.
QRadioButton* option(QGroupBox* box, const char* name, const char* text) {
  auto* button = new QRadioButton(QCoreApplication::translate("dv::DateSortDialog", text), box);
  button->setObjectName(name);
  box->layout()->addWidget(button);
  return button;
}

QGroupBox* frame(QWidget* parent, const char* text) {
  auto* box = new QGroupBox(QCoreApplication::translate("dv::DateSortDialog", text), parent);
  box->setLayout(new QVBoxLayout);
  return box;
}

} // namespace

DateSortDialog::DateSortDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("SelectDateSort");
  setWindowTitle(QCoreApplication::translate("dv::DateSortDialog", "Sortierung für Datum auswählen"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  if (parent) setWindowIcon(parent->windowIcon());

  QGroupBox* by = frame(this, QT_TRANSLATE_NOOP("dv::DateSortDialog", "Sortierung nach"));
  year_ = option(by, "SortJahr", QT_TRANSLATE_NOOP("dv::DateSortDialog", "Jahr"));
  month_ = option(by, "SortMonat", QT_TRANSLATE_NOOP("dv::DateSortDialog", "Monat"));
  day_ = option(by, "SortTag", QT_TRANSLATE_NOOP("dv::DateSortDialog", "Tag"));
  // With one button checked from the start, the group is never empty, and year can be the fallback
  // in choice.
  year_->setChecked(true);

  // Only ascending is offered.
  QGroupBox* direction = frame(this, QT_TRANSLATE_NOOP("dv::DateSortDialog", "Richtung"));
  option(direction, "SortAuf", QT_TRANSLATE_NOOP("dv::DateSortDialog", "Aufwärts"))->setChecked(true);
  option(direction, "SortAb", QT_TRANSLATE_NOOP("dv::DateSortDialog", "Abwärts"));
  direction->setEnabled(false);

  auto* frames = new QHBoxLayout;
  frames->addWidget(by);
  frames->addWidget(direction);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(ok_button_row(this, "OK", "Command1", true));
  // The size hint is only right once both groups and the button row are in the layout.
  setFixedSize(sizeHint());
}

SortKey DateSortDialog::choice() const {
  if (month_->isChecked()) return SortKey::DateMonth;
  if (day_->isChecked()) return SortKey::DateDay;
  return SortKey::DateYear;
}

} // namespace dv
