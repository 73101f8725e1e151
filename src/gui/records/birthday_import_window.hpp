#pragma once
// "Geburtstage Importieren": a comma-separated list of names and dates becomes birthday records.
#include <QDialog>
#include <cstdint>

#include "core/engine/state.hpp"
#include "core/settings/registry.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace dv {

class BirthdayImportWindow : public QDialog {
  Q_OBJECT
public:
  BirthdayImportWindow(Engine& engine, Registry& registry, QWidget* parent = nullptr);

  // "Import": imports the source into the record file; the window stays open.
  void import();
  // "Zurück": remembers lead time, colour and format, and closes.
  void back();

private:
  void choose_source();
  void choose_target();
  void choose_color();

  Engine& engine_;
  Registry& registry_;
  int32_t color_ = 0;

  QLineEdit* source_;
  QLineEdit* target_;
  QComboBox* formats_;
  QRadioButton* two_names_;
  QComboBox* lead_;
  QLabel* swatch_;
  QLabel* status_;
};

} // namespace dv
