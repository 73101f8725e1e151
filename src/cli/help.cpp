// The command line's help texts, written in German; the catalogue gives them in other languages.
#include "cli/help.hpp"

#include <map>

#include "core/strings/catalogue.hpp"

namespace dv::cli {

namespace {

// usage_text hands this whole string to the catalogue with no other key, so a changed word, blank
// or line break here has to be matched in the catalogue's translation. The adjacent literals join
// into one string, and each line needs its own "\n". Every command named here also has an entry in
// kCommandHelp under the same name; a new command needs both. The syntax is shortened in places:
// undo stands here without its --force, and publish without --from and --days, which their own
// help texts give.
const char* const kUsage =
    "Aufruf: dorvalen-cli BEFEHL [OPTIONEN]\n"
    "\n"
    "Befehle:\n"
    "  show [--days N] [--last-start DATUM] [--format text|ansi|json]   die Anzeige des Tages\n"
    "  missed --last-start DATUM                seit DATUM abgelaufene Ereignisse\n"
    "  expand --date D [--event E] VORLAGE      eine Vorlage mit ihren Platzhaltern einsetzen\n"
    "  sun --date D --longitude GRAD[:MIN[:SEK]]O|W --latitude GRAD[:MIN[:SEK]]N|S --gmt H [--dst]\n"
    "  moon --at \"JJJJ-MM-TT HH:MM\" --gmt H [--dst]\n"
    "  holidays JAHR | church JAHR | holiday DATUM\n"
    "  month JAHR MONAT                         die Monatsliste\n"
    "  record N [--format text|json]            Datensatz N, wie ihn der Datensatzeditor lädt\n"
    "  add [DATENSATZ-OPTIONEN]                 einen Datensatz anfügen wie \"Anfügen\" im Editor\n"
    "  replace N [DATENSATZ-OPTIONEN]           Datensatz N ersetzen wie \"Speichern\" im Editor\n"
    "  list [--sort KEY] [--format text|json]   die Datensätze der Datei, wie die Datensatzliste sie zeigt\n"
    "  delete N | undo | auto-delete            löschen, rückgängig, abgelaufene verschieben\n"
    "  links | link DATEI | unlink DATEI        die verbundenen Dateien der Hauptdatei\n"
    "  strings [--lang de|en]                   die Texte der Oberfläche nach Nummer\n"
    "  add-birthday --name TEXT --date D [--format K] [--lead N] [--color C]\n"
    "  add-appointment --text TEXT --date D [--format K] [--lead N] [--color C]\n"
    "  import CSV [--names 1|2] [--format K] [--lead N] [--color C]   Geburtstage in die Hauptdatei\n"
    "  import-vcard DATEI [--format K|json] [--lead N] [--color C] [--dry-run]   Geburtstage aus Adressbuch\n"
    "  sync-contacts --url URL|--folder ORDNER [--user NAME --password-file DATEI]   Geburtstage abgleichen\n"
    "  new-file NAME [--link DATEI]... [--start] [--force]   eine neue Datendatei mit Verbindungen\n"
    "  convert QUELLE ZIEL [--force]            Farbnamen einer älteren Datei als Nummern\n"
    "  formats birthday|appointment             die Formate der Schnelleingabe\n"
    "  calendar JAHR MONAT [--format text|json] der Übersichtskalender eines Monats\n"
    "  places                                   die Orte aus orte.dat\n"
    "  notify [--dry-run] [--format text|json]  was neu fällig ist, als Benachrichtigung des Desktops\n"
    "  export-ics [--from DATUM] [--days N] [--output DATEI]   die Ereignisse als iCalendar\n"
    "  publish --url URL [--user NAME] [--password-file DATEI]   die Ereignisse in einen CalDAV-Kalender\n"
    "\n"
    "gemeinsame Optionen:\n"
    "  --home ORDNER       Datenordner (Vorgabe $DORVALEN_HOME oder ~/.local/share/dorvalen)\n"
    "  --today DATUM       Bezugsdatum (Vorgabe heute)\n"
    "  --locale de|en|system   Namen der Tage und Monate (Vorgabe system); en: Texte auf Englisch\n"
    "  --set NAME=WERT     eine Einstellung nur für diesen Aufruf ändern (mehrfach möglich)\n"
    "  --file PFAD         Hauptdatei\n"
    "  --version           die Version ausgeben\n"
    "Werte auch als --NAME=WERT (bis zum ersten \"=\"), etwa --set=Groups=false\n"
    "Daten: JJJJ-MM-TT oder tt.mm.jjjj\n";

// The options of add and replace, in their help texts where "%1" stands.
const char* const kRecordOptions =
    "  --kind always|yearly|once|periodic|monthly   zuerst angewandt; was sie abschaltet, bleibt unbeachtet\n"
    "  --date TEXT  --lead TEXT  --period TEXT  --day TEXT  --week TEXT  --weekday sunday..saturday\n"
    "  (--day ohne --weekday ist der Tag des Monats)\n"
    "  --color N  --group NAME  --text TEXT (ein Zeilenvorschub trennt Zeilen; - liest die "
    "Standardeingabe)\n";

// The key is the command as typed, and the value is the complete help text, from the call syntax
// to the final line break. "%1" occurs in add and replace, at the start of a line; kRecordOptions
// takes its place there and therefore brings its own indentation and its own last "\n". Another
// text containing "%1" would receive the record options too. The order of the entries has no
// effect, as the map sorts by key. The map is built during program start, so initialisers of
// globals in other files must not call command_help.
const std::map<std::string, std::string> kCommandHelp = {
    {"show", "Aufruf: dorvalen-cli show [--days N] [--last-start DATUM] [--format text|ansi|json]\n"
             "Die Anzeige für das Bezugsdatum. --days N zeigt jeden Datensatz, der in den nächsten N Tagen\n"
             "fällig ist; --last-start setzt den vorigen Start für die Liste der abgelaufenen Ereignisse.\n"},
    {"missed", "Aufruf: dorvalen-cli missed --last-start DATUM\n"
               "Die Ereignisse, deren Jahrestag nach DATUM und vor dem Bezugsdatum lag.\n"},
    {"expand", "Aufruf: dorvalen-cli expand --date D [--event E] VORLAGE\n"
               "Setzt VORLAGE für das Datum D des Datensatzes ein; das Ereignisdatum ist ohne --event der\n"
               "nächste Jahrestag von D am oder nach dem Bezugsdatum.\n"},
    {"sun",
     "Aufruf: dorvalen-cli sun --date D --longitude GRAD[:MIN[:SEK]]O|W --latitude GRAD[:MIN[:SEK]]N|S "
     "--gmt H [--dst]\n"
     "Sonnenaufgang, Sonnenuntergang, die drei Dämmerungen und die Tageslänge nach der Uhr des Orts.\n"},
    {"moon", "Aufruf: dorvalen-cli moon --at \"JJJJ-MM-TT HH:MM\" --gmt H [--dst]\n"
             "Alter, Phase und Bildnummer des Mondes zu einer Ortszeit.\n"},
    {"holidays", "Aufruf: dorvalen-cli holidays JAHR\nDie Feiertage eines Jahres (1901-2098).\n"},
    {"church", "Aufruf: dorvalen-cli church JAHR\nDie Sonntage des Kirchenjahres (1901-2098).\n"},
    {"holiday",
     "Aufruf: dorvalen-cli holiday DATUM\nDer Name des Feiertags an einem Datum, oder eine leere Zeile.\n"},
    {"month",
     "Aufruf: dorvalen-cli month JAHR MONAT\nDie Monatsliste: jeder Datensatz, der in den Monat fällt.\n"},
    {"record",
     "Aufruf: dorvalen-cli record N [--format text|json]\n"
     "Die Werte von Datensatz N der Hauptdatei (oder --file), wie der Datensatzeditor sie zeigt; eine\n"
     "Nummer hinter dem letzten Datensatz gibt die Werte eines neuen Datensatzes.\n"},
    {"add", "Aufruf: dorvalen-cli add [DATENSATZ-OPTIONEN]\n"
            "%1"
            "Beginnt mit einem neuen Datensatz und fügt ihn an die Hauptdatei (oder --file) an.\n"},
    {"replace",
     "Aufruf: dorvalen-cli replace N [DATENSATZ-OPTIONEN]\n"
     "%1"
     "Beginnt mit Datensatz N, wie er geladen wird, und schreibt ihn an seine Stelle; ohne --text\n"
     "bleibt der Text.\n"},
    {"list",
     "Aufruf: dorvalen-cli list [--sort nr|text|date-year|date-month|date-day|color|lead|freq|group]\n"
     "                         [--format text|json]\n"
     "Die Datensätze von --file (Vorgabe: die Hauptdatei), einer je Zeile in der Reihenfolge der Liste:\n"
     "Nummer, Datum, Farbe, Vorlauftage, Häufigkeit, Gruppe und Vorschau (Zeilen mit \" | \" verbunden),\n"
     "durch TABs getrennt. JSON gibt Datum und Vorlauf wie geschrieben und die Zeilenhöhe in Twips.\n"},
    {"delete",
     "Aufruf: dorvalen-cli delete N\nLöscht Datensatz N (Reihenfolge der Datei) aus --file; die Datei, wie "
     "sie "
     "war,\nwird ihre Sicherungskopie.\n"},
    {"undo",
     "Aufruf: dorvalen-cli undo [--force]\nKopiert die Sicherungskopie von --file über die Datei, solange "
     "die Datei\n"
     "noch genau das enthält, was die letzte Änderung schrieb. Mit --force auch sonst; der\n"
     "Inhalt davor bleibt dann als DATEI.undo erhalten.\n"},
    {"auto-delete",
     "Aufruf: dorvalen-cli auto-delete\nVerschiebt die abgelaufenen einmaligen Datensätze von --file nach "
     "deleted.dvx im Datenordner.\n"},
    {"links", "Aufruf: dorvalen-cli links\nDie mit der Hauptdatei verbundenen Dateien, eine je Zeile, wie "
              "geschrieben.\n"},
    {"link",
     "Aufruf: dorvalen-cli link DATEI\nVerbindet DATEI (ein Name ohne Ordner liegt neben der Hauptdatei) "
     "und "
     "schreibt die Hauptdatei\nmit allen Verbindungen oben neu.\n"},
    {"unlink",
     "Aufruf: dorvalen-cli unlink DATEI\nEntfernt die Verbindung zu DATEI (geschrieben wie bei \"links\") "
     "und "
     "schreibt die Hauptdatei neu.\n"},
    {"strings",
     "Aufruf: dorvalen-cli strings [--lang de|en]\n"
     "Die Texte der Oberfläche, einer je Zeile: Nummer TAB Text. Deutsche Nummern 1-83 (Vorgabe),\n"
     "englische 1001-1083.\n"},
    {"add-birthday",
     "Aufruf: dorvalen-cli add-birthday --name TEXT --date D [--format K] [--lead N] [--color C]\n"
     "Fügt einen Geburtstag an die Hauptdatei an wie \"Speichern\" der Geburtstagseingabe. --format K ist\n"
     "das K-te Geburtstagsformat (Vorgabe das gemerkte), --lead der Vorlauf in Tagen wie geschrieben,\n"
     "--color ein Farbwert (Rot + 256 Grün + 65536 Blau); ein Datum ohne Jahr liegt in diesem Jahr.\n"},
    {"add-appointment",
     "Aufruf: dorvalen-cli add-appointment --text TEXT --date D [--format K] [--lead N] [--color C]\n"
     "Fügt einen einmaligen Termin an die Hauptdatei an, wie es die Termineingabe tut.\n"},
    {"import", "Aufruf: dorvalen-cli import CSV [--names 1|2] [--format K] [--lead N] [--color C]\n"
               "Übernimmt die Geburtstage einer Datei mit Kommas (\"Name, Datum\", oder mit --names 2\n"
               "\"Name1, Name2, Datum\") in die Hauptdatei und gibt den Stand am Ende aus.\n"},
    {"import-vcard",
     "Aufruf: dorvalen-cli import-vcard DATEI [--format K|json] [--lead N] [--color C] [--dry-run]\n"
     "Übernimmt die Geburtstage und Jahrestage einer vCard-Datei in die Hauptdatei, ohne die schon\n"
     "vorhandenen, und gibt die Zusammenfassung aus; unlesbare Karten stehen auf stderr. --dry-run\n"
     "zeigt die Datensätze, ohne zu schreiben, mit --format json als JSON.\n"},
    {"new-file",
     "Aufruf: dorvalen-cli new-file NAME [--link DATEI]... [--start] [--force]\n"
     "Legt eine Datendatei mit den Verbindungen (sortiert) an und gibt ihren Pfad aus. Ein Name ohne \"/\"\n"
     "kommt in den Datenordner; \".dvx\" wird angehängt. --start speichert sie als Startdatei;\n"
     "eine vorhandene Datei wird nur mit --force ersetzt.\n"},
    {"convert",
     "Aufruf: dorvalen-cli convert QUELLE ZIEL [--force]\n"
     "Kopiert eine ältere Datei mit Farbnamen nach ZIEL, mit Farbnummern; ein vorhandenes ZIEL wird nur\n"
     "mit --force ersetzt.\n"},
    {"formats",
     "Aufruf: dorvalen-cli formats birthday|appointment\n"
     "Die Formate der Schnelleingabe: Nummer und Bezeichnung, dann die Texte vor und nach dem Namen.\n"},
    {"calendar",
     "Aufruf: dorvalen-cli calendar JAHR MONAT [--format text|json]\n"
     "Der Übersichtskalender: die Tage des Monats, Montag zuerst, Tage mit Datensätzen mit \"*\" markiert;\n"
     "JSON fügt zu jedem Tag den Feiertag und die Texte hinzu.\n"},
    {"places",
     "Aufruf: dorvalen-cli places\n"
     "Die Orte aus orte.dat: Name, Länge, Breite, Unterschied zu GMT und Höhe, durch TAB getrennt.\n"},
    {"notify",
     "Aufruf: dorvalen-cli notify [--dry-run] [--format text|json]\n"
     "Schickt einmal die Benachrichtigung des Desktops über die heute neu fälligen Einträge (für einen\n"
     "Timer oder cron), nach Tagen ohne Lauf davor die der seither verpassten. --dry-run gibt sie\n"
     "stattdessen aus, mit --format json die fälligen als JSON. Ende 0, wenn sie geschickt wurden oder\n"
     "nichts fällig war, 1, wenn kein Benachrichtigungsdienst antwortet.\n"},
    {"export-ics",
     "Aufruf: dorvalen-cli export-ics [--from DATUM] [--days N] [--output DATEI]\n"
     "Jedes Ereignis der Hauptdatei und ihrer verbundenen Dateien von --from (Vorgabe: vor 30 Tagen) an\n"
     "für --days Tage (Vorgabe 761) als ganztägiger Termin mit dem Text der Anzeige, als iCalendar nach\n"
     "DATEI oder auf die Standardausgabe.\n"},
    {"sync-contacts",
     "Aufruf: dorvalen-cli sync-contacts --url URL|--folder ORDNER [--user NAME --password-file DATEI]\n"
     "           [--format K] [--lead N] [--color C]\n"
     "Schreibt die Geburtstage und Jahrestage des CardDAV-Adressbuchs URL (https://, oder http:// zu\n"
     "diesem Rechner) oder des Ordners von .vcf-Dateien nach adressbuch.dvx im Datenordner, die mit der\n"
     "Hauptdatei verbunden wird; Geburtstage, die die eigenen Dateien schon haben, bleiben draußen. Nur\n"
     "geänderte Karten werden geholt. Änderungen an adressbuch.dvx gelten bis zum nächsten Abgleich. Das\n"
     "Passwort ist die erste Zeile von DATEI, die nur ihr Besitzer lesen darf.\n"},
    {"publish",
     "Aufruf: dorvalen-cli publish --url URL [--user NAME] [--password-file DATEI] [--from DATUM] [--days "
     "N]\n"
     "Legt die Ereignisse des Exports einzeln in den CalDAV-Kalender URL (https://, oder http:// zu diesem\n"
     "Rechner), ändert geänderte und entfernt die früher veröffentlichten, die es nicht mehr gibt; Termine\n"
     "anderer Datenordner und Programme bleiben. Das Passwort ist die erste Zeile von DATEI, die nur Sie\n"
     "lesen dürfen (chmod 600).\n"},
};

} // namespace

// The text contains no placeholders, so no arguments are passed, unlike in command_help. The
// German constant is what the catalogue is asked with, whichever language is wanted.
std::string usage_text(Language language) { return text_in(language, kUsage); }

// Makes two lookups: the record options are put into the wanted language first, then the command's
// text, with the result filled in for "%1". The shared block thus needs one translation for both
// add and replace, and the translations of those two texts must keep "%1" or the options vanish
// from the help. For the other commands the argument is passed as well and finds no place to go.
// at() throws std::out_of_range for a name that is not in the map, so the caller has to pass a
// known command or handle the exception.
std::string command_help(const std::string& command, Language language) {
  return text_in(language, kCommandHelp.at(command), {text_in(language, kRecordOptions)});
}

} // namespace dv::cli
