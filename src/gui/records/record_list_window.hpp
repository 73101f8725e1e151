#pragma once
// `RecordList` ("Datensatz Liste"): every record of one file in a grid, with the buttons that
// open, create, delete and move records and that switch, copy and link files.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "core/base/clock.hpp"
#include "core/engine/state.hpp"
#include "core/records/file_fingerprint.hpp"
#include "core/records/record_list.hpp"
#include "core/records/record_sort.hpp"
#include "core/settings/registry.hpp"
#include "gui/records/edit_record.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dv {

class DateSortDialog;
class FrozenColumnTable;
class RecordTableModel;

// What the window works with; the main window owns it.
struct RecordListParts {
  Engine& engine;
  Registry& registry;
  const Clock& clock;
  std::string data_folder; // "deleted.dvx" and relative names typed in "Dateiname:" live here
  EditRecord edit_record;
};

class RecordListWindow : public QDialog {
  Q_OBJECT
public:
  explicit RecordListWindow(const RecordListParts& parts, QWidget* parent = nullptr);
  ~RecordListWindow() override;

  const std::string& current_file() const { return current_file_; }
  const std::vector<std::string>& links() const { return links_; }

  // The buttons.
  void open_file();
  void save_as();
  void show_main_file();
  void show_linked_file();
  void add_link();
  void remove_link();
  void new_record();
  void delete_record();
  // "Rückgängig" takes back the window's rewrite with this guard, and only that one.
  void offer_undo(const std::optional<std::string>& guard);
  void undo();
  void auto_delete();
  void ok();
  // Esc and the title bar's close: link changes not yet written are written, dropped or kept open
  // as the user answers.
  void reject() override;

  // The grid: a header click sorts by that column, opening a row edits its record.
  void sort_by_column(int column);
  void open_row(int grid_row);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void build();
  void fit_columns();
  QPushButton* button(const char* name, const char* text, const char* tooltip,
                      void (RecordListWindow::*slot)());
  // Reads the shown file into the grid; sorts again by the last column when `resort`.
  void load(bool resort);
  void show_file(const std::string& path);
  void show_rows();
  void set_current_grid_row(int grid_row);
  void update_color_label();
  void apply_filter();
  const RecordRow* current_row() const;
  std::string main_file() const;
  int px(double twips) const;

  RecordListParts parts_;
  std::string current_file_;
  std::vector<std::string> links_;
  std::vector<std::string> links_read_; // the main file's links when the window read them
  RecordList list_;
  std::optional<FileFingerprint> seen_; // the shown file before its rows were read
  std::string undo_guard_;              // what the window's last rewrite wrote, for "Rückgängig"
  std::vector<size_t> order_;           // list order: indices into list_.rows
  SortKey sort_key_ = SortKey::None;
  bool resort_ = true;

  QLineEdit* file_name_;
  QLineEdit* shown_;
  QComboBox* linked_;
  QLineEdit* filter_;
  FrozenColumnTable* table_;
  RecordTableModel* model_;
  QPushButton* undo_;
  QLabel* color_label_;
  DateSortDialog* date_sort_ = nullptr;
};

} // namespace dv
