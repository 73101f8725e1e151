#pragma once
// "Konvertierung": copies an older record file into a new one with colour numbers for colour names.
#include <QDialog>

#include "core/engine/state.hpp"

class QLineEdit;

namespace dv {

class FileConversionWindow : public QDialog {
  Q_OBJECT
public:
  explicit FileConversionWindow(Engine& engine, QWidget* parent = nullptr);

  // "Konvertieren": converts and closes; after a refusal it opens the chooser of the field at fault.
  void convert();

private:
  void choose_source();
  void choose_target();

  Engine& engine_;
  QLineEdit* source_;
  QLineEdit* target_;
};

} // namespace dv
