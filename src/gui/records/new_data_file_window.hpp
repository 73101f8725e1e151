#pragma once
// "Neue Datendatei anlegen": a new record file holding links to other record files, which becomes
// the main file of the run and, when chosen, the file loaded at every start.
#include <QDialog>
#include <string>
#include <vector>

#include "core/engine/state.hpp"
#include "core/settings/registry.hpp"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace dv {

class NewDataFileWindow : public QDialog {
  Q_OBJECT
public:
  NewDataFileWindow(Engine& engine, Registry& registry, QWidget* parent = nullptr);

  // "OK": creates the file and closes; stays open when refused or cancelled.
  void create();

private:
  void choose_name();
  void add_link();
  void remove_link();
  void show_help();
  void show_links();

  Engine& engine_;
  Registry& registry_;
  std::vector<std::string> links_; // sorted, as the list shows them

  QLineEdit* name_;
  QCheckBox* start_file_;
  QListWidget* list_;
};

} // namespace dv
