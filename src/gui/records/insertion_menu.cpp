/*
 * Turns the tree of menu nodes from insertion_menu() into nested Qt menus and adds the user's own
 * texts to one of the submenus. Triggering an item calls the insert callback with the text stored
 * for it; the menu itself knows nothing about the editor.
 */
#include "gui/records/insertion_menu.hpp"

#include "core/records/insertion_menu.hpp"

namespace dv {

namespace {

// Handles one level of the tree and calls itself for submenus. An empty caption means a separator
// and a node without entries an item; the submenu for user texts is exempt from the latter, so it
// stays a submenu even without entries of its own.
void add_entries(QMenu* menu, const InsertionMenuNode& node, const std::vector<InsertionText>& texts,
                 const std::function<void(const QString&)>& insert) {
  const auto add_item = [&](QMenu* into, const QString& name, const std::string& caption,
                            const std::string& inserts) {
    QAction* action = into->addAction(QString::fromStdString(caption));
    action->setObjectName(name);
    const QString text = QString::fromStdString(inserts);
    // The callback and text are captured by value, because the references passed in may be gone
    // when the item is triggered.
    QObject::connect(action, &QAction::triggered, into, [insert, text] { insert(text); });
  };
  for (const InsertionMenuNode& entry : node.entries) {
    if (entry.caption.empty()) {
      menu->addSeparator()->setObjectName(QString::fromStdString(entry.name));
    } else if (entry.entries.empty() && entry.name != kInsertionTextsMenu) {
      add_item(menu, QString::fromStdString(entry.name), entry.caption, entry.inserts);
    } else {
      QMenu* submenu = menu->addMenu(QString::fromStdString(entry.caption));
      submenu->setObjectName(QString::fromStdString(entry.name));
      submenu->menuAction()->setObjectName(QString::fromStdString(entry.name));
      if (entry.name == kInsertionTextsMenu) {
        // Object names count from 1, so texts[0] becomes "textA(1)".
        for (size_t k = 0; k < texts.size(); ++k)
          add_item(submenu, QString("textA(%1)").arg(k + 1), texts[k].caption, texts[k].text);
      }
      add_entries(submenu, entry, texts, insert);
    }
  }
}

} // namespace

InsertionMenu::InsertionMenu(const std::vector<InsertionText>& texts,
                             std::function<void(const QString&)> insert, QWidget* parent)
    : QMenu(QString::fromStdString(insertion_menu().caption), parent) {
  setObjectName(QString::fromStdString(insertion_menu().name));
  add_entries(this, insertion_menu(), texts, insert);
}

} // namespace dv
