/*
 * Collects a file name, a list of linked files and a start-file choice, and passes them to
 * create_data_file. The links live in links_; the list widget is only a copy of it, rebuilt by
 * show_links after each change. Adding and removing therefore alter the vector first and the
 * display second, and create reads the vector and not the widget.
 */
#include "gui/records/new_data_file_window.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/records/new_data_file.hpp"
#include "core/strings/string_table.hpp"
#include "gui/shell/help_browser.hpp"
#include "gui/ui/language.hpp"

namespace dv {

namespace {

// The caption is not set here: the tag names the string, and apply_captions at the end of the
// constructor needs it on every control that is to be captioned.
template <typename T> T* tagged(T* control, const char* name, int tag) {
  control->setObjectName(name);
  set_tag(control, tag);
  return control;
}

} // namespace

NewDataFileWindow::NewDataFileWindow(Engine& engine, Registry& registry, QWidget* parent)
    : QDialog(parent), engine_(engine), registry_(registry) {
  setObjectName("FileNew");
  set_tag(this, 68);
  if (parent) setWindowIcon(parent->windowIcon());

  auto* name_label = tagged(new QLabel(this), "GebDatei", 69);
  name_ = new QLineEdit(this);
  name_->setObjectName("DateiText");
  name_->setMinimumWidth(300);
  auto* browse = new QPushButton("...", this);
  browse->setObjectName("FileBrowse");
  browse->setFixedWidth(32);
  start_file_ = tagged(new QCheckBox(this), "Check_StartDatei", 70);
  start_file_->setChecked(true);
  auto* list_label = tagged(new QLabel(this), "Label1", 71);
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  auto* add = tagged(new QPushButton(this), "ZusatzBrowse", 72);
  auto* remove = tagged(new QPushButton(this), "ZusatzRemove", 73);
  auto* help = tagged(new QPushButton(this), "HilfeButton", 74);
  auto* cancel = tagged(new QPushButton(this), "AbbruchButton", 59);
  auto* ok = tagged(new QPushButton(this), "OKButton", 42);
  // The loop has to run after the last button is created, since findChildren misses later ones.
  // With auto-default off everywhere, OK stays the one button that Enter presses in the name
  // field.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  ok->setDefault(true);

  auto* grid = new QGridLayout;
  grid->addWidget(name_label, 0, 0);
  grid->addWidget(name_, 0, 1);
  grid->addWidget(browse, 0, 2);
  grid->addWidget(start_file_, 1, 1, 1, 2);
  grid->addWidget(list_label, 2, 0, 1, 3);
  auto* list_buttons = new QVBoxLayout;
  list_buttons->addWidget(add);
  list_buttons->addWidget(remove);
  list_buttons->addStretch();
  grid->addWidget(list_, 3, 0, 1, 2);
  grid->addLayout(list_buttons, 3, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addLayout(buttons);
  apply_captions(this, engine.language);

  connect(browse, &QPushButton::clicked, this, &NewDataFileWindow::choose_name);
  connect(add, &QPushButton::clicked, this, &NewDataFileWindow::add_link);
  connect(remove, &QPushButton::clicked, this, &NewDataFileWindow::remove_link);
  connect(help, &QPushButton::clicked, this, &NewDataFileWindow::show_help);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, &NewDataFileWindow::create);
}

// When create_data_file returns false the window stays open with name, links and check mark intact
// for another attempt.
void NewDataFileWindow::create() {
  if (create_data_file(engine_, registry_, {name_->text().toStdString(), links_, start_file_->isChecked()}))
    accept();
}

void NewDataFileWindow::choose_name() {
  const std::string filter = string_text(65, engine_.language);
  const auto choice =
      engine_.prompts.open_or_new_file_in(title_of_label(69, engine_.language), filter, 2, {});
  if (choice && !choice->path.empty()) name_->setText(QString::fromStdString(choice->path));
}

void NewDataFileWindow::add_link() {
  const std::string filter = string_text(65, engine_.language);
  const auto choice =
      engine_.prompts.open_or_new_file_in(title_of_label(71, engine_.language), filter, 2, {});
  // Cancelling and an empty path both count as no choice, so the links stay as they are.
  if (!choice || choice->path.empty()) return;
  // The qualifier is needed: inside this method the plain name finds the member without parameters
  // and hides the free function. The display is rebuilt only when that function reports true.
  if (dv::add_link(links_, choice->path, engine_.prompts)) show_links();
}

// A row number serves directly as index into links_, so row 1 removes links_[1]. This holds only
// while show_links adds the items in vector order and the widget does not sort them itself.
void NewDataFileWindow::remove_link() {
  const int row = list_->currentRow();
  // The row is -1 when there is no current item, and testing it first keeps the null item from
  // being used. A current item can also be unselected; then nothing is removed, as the user sees
  // no row marked.
  if (row < 0 || !list_->currentItem()->isSelected()) return;
  links_.erase(links_.begin() + row);
  show_links();
}

// Clearing also drops the selection, so after a removal a row has to be selected again before the
// next one.
void NewDataFileWindow::show_links() {
  list_->clear();
  for (const std::string& link : links_) list_->addItem(QString::fromStdString(link));
}

// Each press opens a new browser, which deletes itself when closed. As a child of this window it
// is destroyed with it at the latest.
void NewDataFileWindow::show_help() {
  auto* browser = new HelpBrowser(help_folder(engine_.language), this);
  browser->setAttribute(Qt::WA_DeleteOnClose);
  browser->setWindowIcon(windowIcon());
  browser->show_topic(1);
  browser->show();
}

} // namespace dv
