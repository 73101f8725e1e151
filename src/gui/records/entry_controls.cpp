/*
 * Puts remembered settings into combo boxes and a swatch, and reads a format selection back as a
 * list position.
 */
#include "gui/records/entry_controls.hpp"

#include <QComboBox>
#include <QLabel>

#include "core/base/text.hpp"
#include "core/records/quick_entry.hpp"
#include "gui/ui/rich_text_view.hpp"

namespace dv {

void fill_format_list(QComboBox* list, const std::vector<EntryFormat>& formats, const std::string& stored) {
  for (const EntryFormat& format : formats) list->addItem(QString::fromStdString(format.label));
  list->setCurrentIndex(remembered_selection(stored, list->count()));
}

// Typing into an editable box can leave its current index unchanged, so the text is compared as
// well: with item 2 selected and a letter added, the result is -1, not 2.
int selected_position(const QComboBox* list) {
  const int index = list->currentIndex();
  if (index < 0 || (list->isEditable() && list->currentText() != list->itemText(index))) return -1;
  return index;
}

void fill_lead_list(QComboBox* list, const QStringList& days, const std::string& stored) {
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->addItems(days);
  // An editable box takes a remembered value that is not in the list, such as 5.
  list->setCurrentText(QString::fromStdString(std::string(trim_blanks(stored))));
}

void show_color(QLabel* swatch, int32_t color) {
  swatch->setStyleSheet(
      QString("background: %1; border: 1px solid #808080;").arg(color_from_value(color).name()));
}

} // namespace dv
