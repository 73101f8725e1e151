/*
 * Holds the interface texts as rows of a German and an English string and looks them up by number.
 * A caller adds the language offset to the German number, and `string_text` undoes that to find
 * the row and the language. The table is built on the first lookup and stays until the program
 * ends, so the references handed out remain valid. The button and title helpers build on these
 * numbers.
 */
#include "core/strings/string_table.hpp"

#include <array>

namespace dv {
namespace {

// One row. Both languages of a text sit together, so they cannot drift to different numbers.
struct StringPair {
  std::string german;
  std::string english;
};

// Index n holds string n (German) and n + 1000 (English); index 0 is unused.
const std::array<StringPair, kLastStringNumber + 1>& strings() {
  // The position in this list is the string's number, which code elsewhere uses as a plain figure:
  // 44 is the astronomy dialog's title. A row put in or taken out in the middle would shift all
  // later texts. A new row goes at the end, together with a higher `kLastStringNumber`, which sets
  // the array's size: too many rows do not compile, while missing ones would silently be empty.
  static const std::array<StringPair, kLastStringNumber + 1> table = {{
      {"", ""},
      {"&Datei", "&File"},
      {"&Tools", "&Tools"},
      {"&Hilfe", "&Help"},
      {"&Öffnen", "&Open"},
      {"E&xportieren", "E&xport"},
      {"&Drucken", "&Print"},
      {"&Ende", "&Exit"},
      {"&Geburtstage eingeben", "&Add birthdays"},
      {"Geburtstage &importieren", "&Import birthdays"},
      {"&Termine eingeben", "Add &Dates"},
      {"Texteditor &starten", "&Start text editor"},
      {"&Datensatz eingeben", "&Edit record"},
      {"Datensatz &Liste", "&Record list"},
      {"Ereignisse von ... bis ... anzeigen", "Show &from ... till"},
      {"&Feiertage berechnen", "Calculate &holidays"},
      {"&Astronomische Berechnungen", "Astronomical &calculations"},
      {"&Optionen...", "&Options"},
      {"&Inhalt", "&Content"},
      {"&Über Dorvalen", "&About Dorvalen"},
      {"Daten&sätze", "&Records"},
      {"&Neu", "&New"},
      {"&Berechnungen", "&Calculations"},
      {"&Konvertierung", "&Convert"},
      {"K&alender", "C&alendar"},
      {"&Monatsliste", "&Monthly List"},
      {"Mond:", "Moon:"},
      {"Ort:", "Location:"},
      {"Längengrad:", "Longitude:"},
      {"Breitengrad:", "Latitude:"},
      {"Unterschied zur GMT (Zeitzone)", "Differenz to GMT (Time Zone)"},
      {"Beginn der Dämmerung:", "Begin of Dawn:"},
      {"Sonneaufgang:", "Sunrise:"},
      {"Sonnenuntergang:", "Sunset:"},
      {"Ende der Dämmernung:", "End of Dusk:"},
      {"Tageslänge:", "Length of Day"},
      {"Datum:", "Date:"},
      {"Zeit:", "Time:"},
      {"Sommerzeit", "Daylight Saving Time"},
      {"Mondalter:", "Age of Moon:"},
      {"Mondphase:", "Phase of Moon:"},
      {"Berechnen", "Calculate"},
      {"OK", "OK"},
      {"Tage", "Days"},
      {"Astronomische Berechnungen", "Astronomical Calculations"},
      {"Ende", "End"},
      {"Neumond", "New Moon"},
      {"1. Viertel", "1st Quarter"},
      {"zun. Halbmond", "inc. Halfmoon"},
      {"2. Viertel", "2nd Quarter"},
      {"Vollmond", "Full Moon"},
      {"3. Viertel", "3rd Quarter"},
      {"abn. Halbmond", "dec. Halfmonn"},
      {"4. Viertel", "4th Quarter"},
      {"Stand By", "Stand By"},
      {"Konvertierung", "Conversion"},
      {"Zu konvertierende Datei:", "File to convert:"},
      {"Zieldatei:", "Target File:"},
      {"Konvertieren", "Convert"},
      {"Abbrechen", "Cancel"},
      {"Zieldatei kann nicht gleich der Quelldatei sein!", "Target file cannot be source file"},
      {"Quelldatei nicht vorhanden!", "Source file doesn't exist"},
      {"Zieldatei bereits vorhanden. Überschreiben?", "Target file exists! Overwrite?"},
      {"Datei erfolgreich konvertiert", "File successfully converted"},
      {"Fehler beim Konvertieren", "Error while converting"},
      {"Alle Dateien (*.*)|*.*|Dorvalen Dateien (*.dvx)|*.dvx|Text Dateien (*.txt)|*.txt",
       "All Files (*.*)|*.*|Dorvalen Files (*.dvx)|*.dvx|Text Files (*.txt)|*.txt"},
      {"Heute", "Today"},
      {"Seit dem letzten Start abgelaufen...", "Expired since the last start..."},
      {"Neue Datendatei anlegen", "Create new Data-File"},
      {"Dorvalen-Datei", "Dorvalen - File:"},
      {"Als Start Datei verwenden", "Use as Start - File"},
      {"Verbundene Dateien:", "Connected Files:"},
      {"Hinzufügen", "Add"},
      {"Entfernen", "Delete"},
      {"Hilfe", "Help"},
      {"Kein Dateiname!", "No Filename!"},
      {"Datei vorhanden! - Überschreiben?", "File exists! Overwrite?"},
      {"Neu in", "New in"},
      {"Über Dorvalen", "About Dorvalen"},
      {"Dorvalen, geschrieben von den Dorvalen-Entwicklern", "Dorvalen, written by the Dorvalen developers"},
      {"© 2026 Dorvalen-Projekt", "© 2026 Dorvalen project"},
      {"Version", "Version"},
      {"2026", "2026"},
      {"Anregungen und Fehler bitte an", "Send suggestions and errors to"},
  }};
  return table;
}

} // namespace

const std::string& string_text(int number) {
  // Static, because a reference to it is returned.
  static const std::string none;
  // 27 gives "Ort:"; 1027 is above 83, becomes 1027 - 1000 = 27 and gives "Location:". 0, 84 and
  // 1000 fall into neither range.
  if (number >= 1 && number <= kLastStringNumber) return strings()[number].german;
  const int german = number - kEnglishOffset;
  if (german >= 1 && german <= kLastStringNumber) return strings()[german].english;
  return none;
}

// Gives a string number, not a text: 45 is "Ende" and 45 + 1000 = 1045 is "End"; row 54 reads
// "Stand By" in both languages.
int close_button_string(bool standby, int language_offset) { return (standby ? 54 : 45) + language_offset; }

std::string title_of_label(int number) {
  // Works on a copy, so the table keeps its colon. Colons and blanks come off the end in any mix:
  // "Dorvalen - File:" becomes "Dorvalen - File", with the blanks inside kept. An unknown number
  // gives an empty title.
  std::string title = string_text(number);
  while (!title.empty() && (title.back() == ':' || title.back() == ' ')) title.pop_back();
  return title;
}

} // namespace dv
