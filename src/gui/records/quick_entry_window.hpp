#pragma once
// The quick entry of a birthday ("Geburtstag eingeben") or a one-time appointment ("Termin
// eingeben"): each "Speichern" appends one record, says which in the status line and keeps the window
// open for the next.
#include <QDialog>
#include <cstdint>

#include "core/base/clock.hpp"
#include "core/engine/state.hpp"
#include "core/records/quick_entry.hpp"
#include "core/settings/registry.hpp"

class QComboBox;
class QLabel;
class QLineEdit;

namespace dv {

class QuickEntryWindow : public QDialog {
  Q_OBJECT
public:
  QuickEntryWindow(EntryKind kind, Engine& engine, Registry& registry, const Clock& clock,
                   QWidget* parent = nullptr);

  // "Speichern": appends the record; on success the date and the name are cleared.
  EntryOutcome save();
  // "Speichern + Zurück": closes only when the record was saved.
  void save_and_back();
  // "Zurück": remembers lead time, colour and format, and closes.
  void back();

private:
  void choose_file();
  void choose_date();
  void choose_color();

  EntryKind kind_;
  Engine& engine_;
  Registry& registry_;
  const Clock& clock_;
  int32_t color_ = 0;

  QLineEdit* file_;
  QComboBox* formats_;
  QLineEdit* name_;
  QLineEdit* date_;
  QComboBox* lead_;
  QLabel* swatch_;
  QLabel* status_; // what the last "Speichern" wrote
};

} // namespace dv
