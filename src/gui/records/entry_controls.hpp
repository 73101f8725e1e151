#pragma once
// Controls the quick-entry windows and the import share: the format list with its remembered
// selection, the lead-time list and the colour swatch.
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/state.hpp"

class QComboBox;
class QLabel;

namespace dv {

// Fills the format list with the labels and selects the remembered position ("SelectedText").
void fill_format_list(QComboBox* list, const std::vector<EntryFormat>& formats, const std::string& stored);
// The selected list position, -1 when none is selected or other text was typed into the box.
int selected_position(const QComboBox* list);
// The lead-time list (days) with the remembered text.
void fill_lead_list(QComboBox* list, const QStringList& days, const std::string& stored);
// The swatch shows the colour value (red + 256 green + 65536 blue) as its background.
void show_color(QLabel* swatch, int32_t color);

} // namespace dv
