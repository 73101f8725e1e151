/*
 * Builds the editor's insertion menu as a fixed tree, once, and hands out a read-only reference to
 * it. Three small helpers make the nodes, and one nested expression puts them together in the
 * order in which the menu shows them. A node carries no kind of its own: a reader of the tree
 * tells submenu, item and separator apart by which of its parts are empty. The branches differ in
 * depth, so code that walks the tree should recurse and not count on fixed levels.
 */
#include "core/records/insertion_menu.hpp"

namespace dv {

namespace {

// Makes a node that opens further entries and inserts nothing itself. The list is taken by value
// and moved into the node, so a nested list is not copied again at this step. An empty list is
// allowed and is used for the "Texte" submenu. Such a node has neither inserts nor entries, and
// only its caption sets it apart from a separator, so testing entries alone would not recognise it
// as a submenu.
InsertionMenuNode submenu(const char* name, const char* caption, std::vector<InsertionMenuNode> entries) {
  return {name, caption, "", std::move(entries)};
}
// Makes a leaf: its inserts text is not empty and it has no entries. The three parameters have the
// same type, so swapped arguments still compile and would show the placeholder as the caption.
// None of them may be null, because they are turned into std::string.
InsertionMenuNode item(const char* name, const char* caption, const char* inserts) {
  return {name, caption, inserts, {}};
}
// Makes a dividing line, known by its empty caption. It still gets a name, like the other nodes,
// and its place in the list decides where the line is drawn.
InsertionMenuNode separator(const char* name) { return {name, "", "", {}}; }

} // namespace

// Gives the same tree on every call. The table is built on the first call, which C++ guarantees to
// happen only once even when threads arrive together, and the reference stays valid until the
// program ends. The tree is const, so a caller that wants to fill in the user's own texts has to
// do so in a copy or in the menu it builds from the tree.
const InsertionMenuNode& insertion_menu() {
  // The names are unique in the whole table, while captions repeat ("Datum" stands in several
  // submenus), so look entries up by name. The name "texteinfügen" is also spelled in
  // kInsertionTextsMenu, and the two must change together. From "Tag" to "Kombiniert", a
  // placeholder under "Datum" has a twin under "Ereignis" with "event_" after the bracket: tag2
  // inserts "<dd>" and tag8 "<event_dd>". A new one there needs both entries. "Quartal (1-4)"
  // holds its two items directly, without a further level, and "Astronomisches" mixes items with a
  // submenu.
  static const InsertionMenuNode menu = submenu(
      "einfügen", "&Einfügen",
      {
          submenu("texteinfügen", "Texte", {}),
          submenu("Tageinfügen", "Tag",
                  {
                      submenu("tagdatum", "Datum",
                              {
                                  item("tag1", "Tag im Monat(1-31)", "<d>"),
                                  item("tag2", "Tag im Monat (01-31)", "<dd>"),
                                  item("tag3", "Wochentag (So=1, Sa=7)", "<w>"),
                                  item("tag4", "Wochentag (So-Sa)", "<ddd>"),
                                  item("tag5", "Wochentag (Sonntag,...)", "<dddd>"),
                                  item("tag6", "Tag im Jahr (1-366)", "<y>"),
                              }),
                      submenu("tagereignis", "Ereignis",
                              {
                                  item("tag7", "Tag im Monat(1-31)", "<event_d>"),
                                  item("tag8", "Tag im Monat (01-31)", "<event_dd>"),
                                  item("tag9", "Wochentag (So=1, Sa=7)", "<event_w>"),
                                  item("tag10", "Wochentag (So-Sa)", "<event_ddd>"),
                                  item("tag11", "Wochentag (Sonntag,...)", "<event_dddd>"),
                                  item("tag12", "Tag im Jahr (1-366)", "<event_y>"),
                              }),
                  }),
          submenu("wocheeinfügen", "Woche",
                  {
                      submenu("wochedatum", "Datum",
                              {
                                  item("woche1", "Woche (1-53)", "<ww>"),
                              }),
                      submenu("wocheereignis", "Ereignis",
                              {
                                  item("woche2", "Woche (1-53)", "<event_ww>"),
                              }),
                  }),
          submenu("monateinfügen", "Monat",
                  {
                      submenu("monatdatum", "Datum",
                              {
                                  item("monat1", "Monat (1-12)", "<m>"),
                                  item("monat2", "Monat (01-12)", "<mm>"),
                                  item("monat3", "Monat (Jan-Dez)", "<mmm>"),
                                  item("monat4", "Monat (Januar...)", "<mmmm>"),
                              }),
                      submenu("monatereignis", "Ereignis",
                              {
                                  item("monat5", "Monat (1-12)", "<event_m>"),
                                  item("monat6", "Monat (01-12)", "<event_mm>"),
                                  item("monat7", "Monat (Jan-Dez)", "<event_mmm>"),
                                  item("monat8", "Monat (Januar...)", "<event_mmmm>"),
                              }),
                  }),
          submenu("quartaleinfügen", "Quartal (1-4)",
                  {
                      item("quartaldatum", "Datum", "<q>"),
                      item("quartalereignis", "Ereignis", "<event_q>"),
                  }),
          submenu("jahreinfügen", "Jahr",
                  {
                      submenu("jahrdatum", "Datum",
                              {
                                  item("jahr1", "Jahr (00-99)", "<yy>"),
                                  item("jahr2", "Jahr (z.b. 1972)", "<yyyy>"),
                              }),
                      submenu("jahrereignis", "Ereignis",
                              {
                                  item("jahr3", "Jahr (00-99)", "<event_yy>"),
                                  item("jahr4", "Jahr (z.B. 1998)", "<event_yyyy>"),
                              }),
                  }),
          submenu("kombinierteinfügen", "Kombiniert",
                  {
                      submenu("kombiniertdatum", "Datum (z.B. 4.1.97)",
                              {
                                  item("datum1", "4.1.", "<d.m.>"),
                                  item("datum2", "04.01.", "<dd.mm.>"),
                                  item("datum3", "4. Jan.", "<d.mmm.>"),
                                  item("datum4", "4. Januar", "<d.mmmm>"),
                                  item("datum5", "4.1.97", "<d.m.yy>"),
                                  item("datum6", "4. 1. 1997", "<d.m.yyyy>"),
                                  item("datum7", "04.01.97", "<dd.mm.yy>"),
                                  item("datum8", "04. 01. 1997", "<dd.mm.yyyy>"),
                                  item("datum9", "4. Jan. 97", "<d.mmm.yy>"),
                                  item("datum10", "4. Jan. 1997", "<d.mmm.yyyy>"),
                                  item("datum11", "4. Januar 97", "<d.mmmm.yy>"),
                                  item("datum12", "4. Januar 1997", "<d.mmmm.yyyy>"),
                              }),
                      submenu("kombiniertereignis", "Ereignis (z.B. 4.Jan 97)",
                              {
                                  item("datum13", "4.1.", "<event_d.m.>"),
                                  item("datum14", "04.01", "<event_dd.mm.>"),
                                  item("datum15", "4. Jan.", "<event_d.mmm.>"),
                                  item("datum16", "4. Januar", "<event_d.mmmm>"),
                                  item("datum17", "4.1.97", "<event_d.m.yy>"),
                                  item("datum18", "4. 1. 1997", "<event_d.m.yyyy>"),
                                  item("datum19", "04.01.97", "<event_dd.mm.yy>"),
                                  item("datum20", "04. 01. 1997", "<event_dd.mm.yyyy>"),
                                  item("datum21", "4. Jan. 97", "<event_d.mmm.yy>"),
                                  item("datum22", "4. Jan. 1997", "<event_d.mmm.yyyy>"),
                                  item("datum23", "4. Januar 97", "<event_d.mmmm.yy>"),
                                  item("datum24", "4. Januar 1997", "<event_d.mmmm.yyyy>"),
                              }),
                  }),
          submenu("berechnugen", "Berechnungen",
                  {
                      submenu("berechnungdatum", "Datum",
                              {
                                  item("ber_tvd", "Tage vor Datum", "<days_before_date>"),
                                  item("ber_wvd", "Wochen vor Datum", "<weeks_before_date>"),
                                  item("ber_mvd", "Monate vor Datum", "<months_before_date>"),
                                  item("ber_jvd", "Jahre vor Datum", "<years_before_date>"),
                                  separator("sep"),
                                  item("ber_tnd", "Tage nach Datum", "<days_after_date>"),
                                  item("ber_wnd", "Wochen nach Datum", "<weeks_after_date>"),
                                  item("ber_mnd", "Monate nach Datum", "<months_after_date>"),
                                  item("ber_gjnd", "Ganze Jahre nach Datum (beginnt bei 0)",
                                       "<full_years_after_date>"),
                                  item("ber_jnd", "Jahre nach Datum (beginnt bei 1)", "<years_after_date>"),
                              }),
                      submenu("berchnungereignis", "Ereignis",
                              {
                                  item("ber_tve", "Tage vor Ereignis", "<days_before_event>"),
                                  item("ber_wve", "Wochen vor Ereignis", "<weeks_before_event>"),
                                  item("ber_mve", "Monate vor Ereignis", "<months_before_event>"),
                              }),
                  }),
          submenu("astrotitel", "Astronomisches",
                  {
                      item("astrodawn", "Morgendämmerung Beginn z.B. 05:10", "<dawn1>"),
                      item("astrosunup", "Sonnenaufgang z.B. 06:32", "<sunrise>"),
                      item("astrosundown", "Sonnenuntergang z.B. 20:10", "<sunset>"),
                      item("astrodusk", "Abendämmerung Ende z.B. 21:00", "<dusk1>"),
                      submenu("astrolenght", "Tageslänge",
                              {
                                  item("astrolength1", "z.B. 16:10", "<length_of_day>"),
                                  item("astrolength2", "z.B. 16 h 10 m", "<length_of_day_short>"),
                                  item("astrolength3", "z.B. 16 Stunden 10 Minuten", "<length_of_day_long>"),
                              }),
                  }),
      });
  return menu;
}

} // namespace dv
