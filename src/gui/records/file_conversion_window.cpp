/*
 * Takes a source and a target name, hands them to convert_file and reacts to the outcome. The two
 * text fields are the only link between the steps: the choosers write into them and convert reads
 * them afresh on each press. Labels and buttons get their wording through string numbers set as
 * tags, which have to be in place before apply_captions runs.
 */
#include "gui/records/file_conversion_window.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/base/path.hpp"
#include "core/records/file_conversion.hpp"
#include "core/strings/string_table.hpp"
#include "gui/ui/language.hpp"

namespace dv {

namespace {

// Tag 0 stands for "no tag": the text fields and the "..." buttons keep the text they were created
// with.
template <typename T> T* named(T* control, const char* name, int tag = 0) {
  control->setObjectName(name);
  if (tag) set_tag(control, tag);
  return control;
}

} // namespace

FileConversionWindow::FileConversionWindow(Engine& engine, QWidget* parent)
    : QDialog(parent), engine_(engine) {
  setObjectName("ConvertForm");
  set_tag(this, 55);
  if (parent) setWindowIcon(parent->windowIcon());

  source_ = named(new QLineEdit(this), "indatei");
  source_->setMinimumWidth(320);
  target_ = named(new QLineEdit(this), "outdatei");
  auto* source_browse = named(new QPushButton("...", this), "Command2");
  auto* target_browse = named(new QPushButton("...", this), "Command3");
  auto* convert = named(new QPushButton(this), "Konvertbutton", 58);
  auto* cancel = named(new QPushButton(this), "Abbruchbutton", 59);
  for (QPushButton* b : {source_browse, target_browse}) b->setFixedWidth(32);
  // findChildren sees only buttons that exist already, so the loop has to follow the creation of
  // all four. Without auto-default buttons, Enter in a text field starts no conversion.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

  auto* grid = new QGridLayout;
  grid->addWidget(named(new QLabel(this), "Label1", 56), 0, 0, 1, 2);
  grid->addWidget(source_, 1, 0);
  grid->addWidget(source_browse, 1, 1);
  grid->addWidget(named(new QLabel(this), "Label2", 57), 2, 0, 1, 2);
  grid->addWidget(target_, 3, 0);
  grid->addWidget(target_browse, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(convert);
  buttons->addWidget(cancel);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addSpacing(6);
  outer->addLayout(buttons);
  // The window follows its size hint, so it adapts to captions of different length and cannot be
  // resized by hand.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  apply_captions(this, engine.language);

  connect(source_browse, &QPushButton::clicked, this, &FileConversionWindow::choose_source);
  connect(target_browse, &QPushButton::clicked, this, &FileConversionWindow::choose_target);
  connect(convert, &QPushButton::clicked, this, &FileConversionWindow::convert);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Both names pass through resolve_in_folder with the program folder, while the fields keep what
// was typed. Only a finished conversion closes the window.
void FileConversionWindow::convert() {
  const std::string& folder = engine_.program_folder;
  switch (convert_file(resolve_in_folder(folder, source_->text().toStdString()),
                       resolve_in_folder(folder, target_->text().toStdString()), engine_.language,
                       engine_.prompts)) {
  case ConversionOutcome::Converted:
    accept();
    break;
  // The chooser merely fills the field; nothing is converted until the button is pressed again.
  case ConversionOutcome::SameFile:
    choose_target();
    break;
  case ConversionOutcome::NoSource:
    choose_source();
    break;
  // The window stays open with both names unchanged, so the user can try again or cancel.
  case ConversionOutcome::Declined:
  case ConversionOutcome::Failed:
    break;
  }
}

void FileConversionWindow::choose_source() {
  const Language language = engine_.language;
  const auto choice = engine_.prompts.open_file(title_of_label(56, language), string_text(65, language), 2);
  // A cancelled chooser or an empty path leaves the earlier name in the field.
  if (choice && !choice->path.empty()) source_->setText(QString::fromStdString(choice->path));
}

void FileConversionWindow::choose_target() {
  const Language language = engine_.language;
  const auto choice =
      engine_.prompts.save_file(title_of_label(57, language), string_text(65, language), 2, "dvx");
  if (choice && !choice->path.empty()) target_->setText(QString::fromStdString(choice->path));
}

} // namespace dv
