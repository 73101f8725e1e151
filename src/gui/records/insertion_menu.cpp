/*
 * Turns the node tree returned by insertion_menu() into nested Qt menus. The constructor takes
 * title and name from the root node, and add_entries descends from there, mixing in the user's own
 * texts at one marked node. Whatever the depth, a triggered item ends in the same insert callback
 * with its text.
 */
#include "gui/records/insertion_menu.hpp"

#include "core/records/insertion_menu.hpp"
#include "core/strings/catalogue.hpp"

namespace dv {

namespace {

// An entry without a caption becomes a separator, one without children an item, any other a
// submenu.
void add_entries(QMenu* menu, const InsertionMenuNode& node, const std::vector<InsertionText>& texts,
                 Language language, const std::function<void(const QString&)>& insert) {
  const auto add_item = [&](QMenu* into, const QString& name, const QString& caption,
                            const std::string& inserts) {
    QAction* action = into->addAction(caption);
    action->setObjectName(name);
    const QString text = QString::fromStdString(inserts);
    // The lambda holds copies of the callback and the text, since it runs long after the
    // references passed to add_entries have ended.
    QObject::connect(action, &QAction::triggered, into, [insert, text] { insert(text); });
  };
  for (const InsertionMenuNode& entry : node.entries) {
    if (entry.caption.empty()) {
      menu->addSeparator()->setObjectName(QString::fromStdString(entry.name));
    } else if (entry.entries.empty() && entry.name != kInsertionTextsMenu) {
      add_item(menu, QString::fromStdString(entry.name),
               QString::fromStdString(text_in(language, entry.caption)), entry.inserts);
    } else {
      QMenu* submenu = menu->addMenu(QString::fromStdString(text_in(language, entry.caption)));
      submenu->setObjectName(QString::fromStdString(entry.name));
      submenu->menuAction()->setObjectName(QString::fromStdString(entry.name));
      // This node becomes a submenu even without entries of its own, because its items come from
      // texts. They are numbered from 1: texts[0] is named "textA(1)".
      if (entry.name == kInsertionTextsMenu) {
        for (size_t k = 0; k < texts.size(); ++k)
          add_item(submenu, QString("textA(%1)").arg(k + 1), QString::fromStdString(texts[k].caption),
                   texts[k].text);
      }
      add_entries(submenu, entry, texts, language, insert);
    }
  }
}

} // namespace

InsertionMenu::InsertionMenu(const std::vector<InsertionText>& texts, Language language,
                             std::function<void(const QString&)> insert, QWidget* parent)
    : QMenu(QString::fromStdString(text_in(language, insertion_menu().caption)), parent) {
  setObjectName(QString::fromStdString(insertion_menu().name));
  add_entries(this, insertion_menu(), texts, language, insert);
}

} // namespace dv
