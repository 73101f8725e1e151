/*
 * Turns string numbers into texts for both interface languages. Only the German texts are stored
 * here; a number above the offset is reduced to its German number, and that German text is then
 * passed to the catalogue lookup with the wanted language. Unknown numbers give an empty string
 * instead of an error.
 */
#include "core/strings/string_table.hpp"

#include <array>

#include "core/strings/catalogue.hpp"

namespace dv {
namespace {

constexpr int kEnglishOffset = 1000;

// Index n holds German string n; index 0 is unused.
const std::array<std::string, kLastStringNumber + 1>& german_strings() {
  // The position is the number, so a new text belongs at the end: an insertion would shift the
  // later numbers that callers write as literals, such as 45 and 54 below. A missing entry would
  // still compile and leave index 83 empty. The German wording is also the catalogue key, so
  // changing it here means changing it there.
  static const std::array<std::string, kLastStringNumber + 1> table = {{
      "",
      "&Datei",
      "&Tools",
      "&Hilfe",
      "&Öffnen",
      "E&xportieren",
      "&Drucken",
      "&Ende",
      "&Geburtstage eingeben",
      "Geburtstage &importieren",
      "&Termine eingeben",
      "Texteditor &starten",
      "&Datensatz eingeben",
      "Datensatz &Liste",
      "Ereignisse von ... bis ... anzeigen",
      "&Feiertage berechnen",
      "&Astronomische Berechnungen",
      "&Optionen...",
      "&Inhalt",
      "&Über Dorvalen",
      "Daten&sätze",
      "&Neu",
      "&Berechnungen",
      "&Konvertierung",
      "K&alender",
      "&Monatsliste",
      "Mond:",
      "Ort:",
      "Längengrad:",
      "Breitengrad:",
      "Unterschied zur GMT (Zeitzone)",
      "Beginn der Dämmerung:",
      "Sonneaufgang:",
      "Sonnenuntergang:",
      "Ende der Dämmernung:",
      "Tageslänge:",
      "Datum:",
      "Zeit:",
      "Sommerzeit",
      "Mondalter:",
      "Mondphase:",
      "Berechnen",
      "OK",
      "Tage",
      "Astronomische Berechnungen",
      "Ende",
      "Neumond",
      "1. Viertel",
      "zun. Halbmond",
      "2. Viertel",
      "Vollmond",
      "3. Viertel",
      "abn. Halbmond",
      "4. Viertel",
      "Stand By",
      "Konvertierung",
      "Zu konvertierende Datei:",
      "Zieldatei:",
      "Konvertieren",
      "Abbrechen",
      "Zieldatei kann nicht gleich der Quelldatei sein!",
      "Quelldatei nicht vorhanden!",
      "Zieldatei bereits vorhanden. Überschreiben?",
      "Datei erfolgreich konvertiert",
      "Fehler beim Konvertieren",
      "Alle Dateien (*.*)|*.*|Dorvalen Dateien (*.dvx)|*.dvx|Text Dateien (*.txt)|*.txt",
      "Heute",
      "Seit dem letzten Start abgelaufen...",
      "Neue Datendatei anlegen",
      "Dorvalen-Datei",
      "Als Start Datei verwenden",
      "Verbundene Dateien:",
      "Hinzufügen",
      "Entfernen",
      "Hilfe",
      "Kein Dateiname!",
      "Datei vorhanden! - Überschreiben?",
      "Neu in",
      "Über Dorvalen",
      "Dorvalen, geschrieben von den Dorvalen-Entwicklern",
      "© 2026 Dorvalen-Projekt",
      "Version",
      "2026",
      "Anregungen und Fehler bitte an",
  }};
  return table;
}

} // namespace

std::string string_text(int number, Language language) {
  if (number < 1 || number > kLastStringNumber) return {};
  return text_in(language, german_strings()[static_cast<size_t>(number)]);
}

std::string string_text(int number) {
  // 1044 becomes German string 44 in English. 1000 itself is not above the offset, goes through as
  // a German number and ends up empty.
  if (number > kEnglishOffset) return string_text(number - kEnglishOffset, Language::English);
  return string_text(number, Language::German);
}

// Expects a plain German number; one that already carries the offset would get it twice.
int string_number(int number, Language language) {
  return language == Language::English ? number + kEnglishOffset : number;
}

int close_button_string(bool standby) { return standby ? 54 : 45; }

std::string title_of_label(int number, Language language) {
  // Strips the whole run of closing colons and spaces: "Datum:" gives "Datum".
  std::string title = string_text(number, language);
  while (!title.empty() && (title.back() == ':' || title.back() == ' ')) title.pop_back();
  return title;
}

} // namespace dv
