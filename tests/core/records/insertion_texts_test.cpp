/*
 * Checks the texts offered for insertion into an entry and the menu that offers them.
 * load_insertion_texts reads a file that announces a number of entries and then holds three lines
 * for each, and falls back to a built-in birthday text when the file is missing or too short.
 * insertion_menu returns a tree of submenus and items, which collect flattens so that names and
 * placeholders can be checked one by one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "core/engine/expand.hpp"
#include "core/records/insertion_menu.hpp"
#include "core/records/insertion_texts.hpp"
#include "support/recording_prompts.hpp"
#include "support/scratch_folder.hpp"

namespace dv {
namespace {

const char* const kFailure =
    "Einfüg Text Datei nicht gefunden oder Fehlerhaft\r\nBitte in Tools-Optionen kontrollieren";
// The entry that takes first place when the file cannot be read in full: caption first, then the
// text to insert.
const InsertionText kBirthday = {
    " hat in ... Tagen am TAG. MONAT ... Geburtstag",
    " hat <days_before_event_text> am <event_d.mmmm> <years_after_date>. Geburtstag"};

// An insertion texts file announcing `announced` entries and holding `held`.
std::string texts_file(const std::string& announced, int held) {
  // The announced number is passed as text and apart from the held one, so that the two can
  // disagree or carry blanks. In the file the text comes before the caption, and the third line is
  // not kept.
  std::string out = announced + "\r\n";
  for (int k = 1; k <= held; ++k)
    out += "Text " + std::to_string(k) + " <d>\r\nEintrag " + std::to_string(k) + "\r\nNotiz\r\n";
  return out;
}

// The expected result for texts_file, with caption and text in the order of InsertionText, the
// reverse of the file.
std::vector<InsertionText> entries(int count) {
  std::vector<InsertionText> out;
  for (int k = 1; k <= count; ++k)
    out.push_back({"Eintrag " + std::to_string(k), "Text " + std::to_string(k) + " <d>"});
  return out;
}

// At most ten entries are read, so announcing eleven with ten held is no error. Announcing more
// than the file holds is one, and so is a last entry without its third line. An announced 0 gives
// a single entry "texta" with no text and no message.
TEST(InsertionTexts, FileContentGivesTheTextsEntries) {
  struct Case {
    const char* what;
    std::optional<std::string> file; // none: no file
    std::vector<InsertionText> expected;
    bool message;
  };
  std::vector<InsertionText> short_file = entries(2);
  // With three announced and two held, the second entry stays as read, but the birthday text
  // replaces the first.
  short_file[0] = kBirthday;
  const Case cases[] = {
      {"two entries as announced", texts_file("2", 2), entries(2), false},
      {"fewer announced than held", texts_file(" 1 ", 3), entries(1), false},
      {"more announced than held", texts_file("3", 2), short_file, true},
      {"more than ten", texts_file("12", 12), entries(10), false},
      {"more than ten announced, ten held", texts_file("11", 10), entries(10), false},
      {"none announced", texts_file("0", 2), {{"texta", ""}}, false},
      {"a last entry without its third line", "1\r\nText\r\nCaption", {kBirthday}, true},
      {"an empty file", "", {kBirthday}, true},
      {"no file", std::nullopt, {kBirthday}, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has its own file name, so the case without a file cannot find one written earlier.
    const std::string path = (test::scratch_folder() / ("texte_" + std::to_string(n++) + ".dat")).string();
    if (c.file) std::ofstream(path, std::ios::binary) << *c.file;
    test::RecordingPrompts prompts;
    EXPECT_EQ(load_insertion_texts(path, prompts), c.expected);
    EXPECT_EQ(prompts.texts(), c.message ? std::vector<std::string>{kFailure} : std::vector<std::string>{});
  }
}

// Walks the tree and gathers its leaves in menu order. The set takes the names of submenus and
// items alike, so a name must be unique in the whole menu.
void collect(const InsertionMenuNode& node, std::vector<const InsertionMenuNode*>& items,
             std::set<std::string>& names) {
  EXPECT_TRUE(names.insert(node.name).second) << "twice: " << node.name;
  for (const auto& entry : node.entries) {
    // A node without entries is an item, except the submenu for the insertion texts: it has none
    // in this tree and would otherwise be counted as a placeholder.
    if (entry.entries.empty() && entry.name != kInsertionTextsMenu) {
      EXPECT_TRUE(names.insert(entry.name).second) << "twice: " << entry.name;
      // Points into the menu tree, so the tree has to outlive the list.
      items.push_back(&entry);
    } else {
      collect(entry, items, names);
    }
  }
}

TEST(InsertionMenu, EveryItemInsertsOnePlaceholderOfTheLanguage) {
  const InsertionMenuNode& menu = insertion_menu();
  EXPECT_EQ(menu.name, "einfügen");
  EXPECT_EQ(menu.caption, "&Einfügen");
  std::vector<std::string> submenus;
  for (const auto& entry : menu.entries) submenus.push_back(entry.caption);
  EXPECT_EQ(submenus, (std::vector<std::string>{"Texte", "Tag", "Woche", "Monat", "Quartal (1-4)", "Jahr",
                                                "Kombiniert", "Berechnungen", "Astronomisches"}));
  std::vector<const InsertionMenuNode*> items;
  std::set<std::string> names;
  collect(menu, items, names);
  ASSERT_EQ(items.size(), 72u); // 71 placeholders and the separator line
  for (const InsertionMenuNode* item : items) {
    SCOPED_TRACE(item->name);
    // The separator is the one item without a caption. It must insert nothing, and the checks on
    // angle brackets do not apply to it.
    if (item->caption.empty()) {
      EXPECT_EQ(item->name, "sep");
      EXPECT_EQ(item->inserts, "");
      continue;
    }
    // The shortest valid text is one character between brackets. The assertion ends the test
    // before front() and back() could be called on an empty string.
    ASSERT_GE(item->inserts.size(), 3u);
    EXPECT_EQ(item->inserts.front(), '<');
    EXPECT_EQ(item->inserts.back(), '>');
    // Strips the brackets, so "<event_dd.mm.>" is looked up as "event_dd.mm.", with its final dot.
    EXPECT_TRUE(is_placeholder_name(item->inserts.substr(1, item->inserts.size() - 2)));
  }
  // Captions keep their letters and blanks.
  const auto find = [&](const std::string& name) {
    for (const InsertionMenuNode* item : items)
      if (item->name == name) return *item;
    // An unknown name gives an empty node, so the comparison fails with a readable message.
    return InsertionMenuNode{};
  };
  EXPECT_EQ(find("tag1").caption, "Tag im Monat(1-31)");
  EXPECT_EQ(find("datum14").caption, "04.01");
  EXPECT_EQ(find("datum14").inserts, "<event_dd.mm.>");
  EXPECT_EQ(find("jahr2").caption, "Jahr (z.b. 1972)");
  EXPECT_EQ(find("astrolength3").inserts, "<length_of_day_long>");
  // Index 7 is "Berechnungen"; the separator is the fifth entry of its first submenu.
  EXPECT_EQ(menu.entries[7].entries[0].entries[4].name, "sep");
}

} // namespace
} // namespace dv
