#pragma once
// "Geburtstage aus Adressbuch importieren": the dates of a vCard file, previewed with check boxes,
// become birthday records.
#include <QDialog>
#include <cstdint>

#include "core/engine/state.hpp"
#include "core/records/insertion_texts.hpp"
#include "core/records/vcard_import.hpp"
#include "core/settings/registry.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace dv {

class InsertionMenu;

class VcardImportWindow : public QDialog {
  Q_OBJECT
public:
  VcardImportWindow(Engine& engine, Registry& registry, QWidget* parent = nullptr);

  // Reads the file again and shows its dates and unreadable cards.
  void show_preview();
  // "Importieren": writes the checked dates; the window stays open.
  void import();
  // "Zurück": remembers lead time, colour and format, and closes.
  void back();

private:
  VcardImportRequest request() const;
  void choose_source();
  void choose_target();
  void choose_color();

  Engine& engine_;
  Registry& registry_;
  std::vector<InsertionText> insertion_texts_;
  int32_t color_ = 0;

  QLineEdit* source_;
  QLineEdit* target_;
  QComboBox* formats_;
  QLineEdit* yearless_;
  QLineEdit* anniversary_;
  QLineEdit* menu_target_; // the text the insertion menu was opened on
  InsertionMenu* menu_;
  QComboBox* lead_;
  QLabel* swatch_;
  QListWidget* preview_;
  QPlainTextEdit* problems_;
  QLabel* status_;
};

} // namespace dv
