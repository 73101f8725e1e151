#pragma once
// The editor's insertion menu: submenus of placeholders of the template language, each item with
// its object name, caption and the text it inserts.
#include <string>
#include <vector>

namespace dv {

struct InsertionMenuNode {
  std::string name;
  std::string caption;                    // empty for a separator line
  std::string inserts;                    // an item's text
  std::vector<InsertionMenuNode> entries; // a submenu's entries, in menu order
};

// The submenu that the insertion texts file fills; the table holds it empty.
inline const std::string kInsertionTextsMenu = "texteinfügen";

// The hidden top-level menu "&Einfügen" with its submenus.
const InsertionMenuNode& insertion_menu();

} // namespace dv
