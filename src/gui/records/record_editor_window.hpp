#pragma once
// The record editor "Datensatzeditor": the recurrence options, the boxes they enable, colour and
// group, the template with its insertion menu and the live preview of its expansion.
#include <QDialog>
#include <memory>
#include <string>

#include "core/base/clock.hpp"
#include "core/records/insertion_texts.hpp"
#include "core/records/record_editor.hpp"

class QComboBox;
class QMenu;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace dv {

// What the editor works with; the program owns all of it.
struct EditorContext {
  Engine& engine;
  Registry& registry;
  const Clock& clock;
};

class RecordEditorWindow : public QDialog {
  Q_OBJECT
public:
  // Opens record `record` of `file`; 0 (or a number past the last record) opens a new record.
  RecordEditorWindow(EditorContext& context, const std::string& file, int record, QWidget* parent = nullptr);
  ~RecordEditorWindow() override;

  // True once "Speichern" or "Anfügen" wrote the file.
  bool wrote_file() const { return wrote_file_; }
  const std::string& rewrite_guard() const { return editor_.rewrite_guard(); }
  RecordEditor& editor() { return editor_; }
  // Pops up the insertion menu at a point of the text box, as a right click does.
  void show_insertion_menu(const QPoint& position);
  // The same at the caret, as the keyboard opens it.
  void show_insertion_menu_at_caret();
  // Puts a text of the insertion menu in place of the selection, or at the caret.
  void insert_text(const QString& text);

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* build_settings();
  void connect_boxes();
  void show_values();
  // The group box's entry for no group.
  QString no_group_text() const;
  void show_color();
  void update_preview();
  void choose(Recurrence recurrence);
  void pick_color();
  void pick_date();
  void save();
  void append();

  EditorContext& context_;
  std::vector<InsertionText> insertion_texts_;
  RecordEditor editor_;
  bool wrote_file_ = false;
  bool showing_ = false; // the boxes are being set from the values

  QRadioButton* options_[5];
  QLabel* date_label_;
  QLineEdit* date_;
  QPushButton* date_button_;
  QLabel* lead_label_;
  QComboBox* lead_;
  QLabel* period_label_;
  QComboBox* period_;
  QLabel* day_label_;
  QLabel* day_dot_;
  QLineEdit* day_;
  QComboBox* weekday_;
  QComboBox* group_;
  QLabel* color_;
  QPlainTextEdit* text_;
  QPlainTextEdit* preview_;
  QString last_preview_; // kept while a placeholder is being typed or the date is wrong
  QString shown_fault_;  // the wrong-date line the preview shows
  QMenu* menu_;
};

// Opens the editor modally on record `record` of `file` (0: a new record): as EditRecord.
std::optional<std::string> edit_record(QWidget* parent, EditorContext& context, const std::string& file,
                                       int record);

} // namespace dv
