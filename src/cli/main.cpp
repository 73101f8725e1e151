// dorvalen-cli: the terminal face of the reminder engine.
#include <QCoreApplication>
#include <functional>
#include <map>

#include "cli/commands.hpp"
#include "cli/options.hpp"
#include "cli/output.hpp"
#include "cli/session.hpp"
#include "core/base/date.hpp"
#include "core/engine/startup.hpp"
#include "core/strings/string_table.hpp"

namespace {

// Every help text of the command line, German and English: the interface language picks one.
struct HelpText {
  // Both texts are printed exactly as they stand, so each must carry its own line feeds, the last
  // one included.
  std::string german;
  // The initializers below are positional: German first, English second. Swapping the two fields
  // would swap the languages of every text without an error from the compiler.
  std::string english;
};

// The list of commands and common options, shown by main for help, for a missing or unknown
// command and for unparsable options. Adjacent string literals join into one, so the single comma
// after the German date line is what separates the languages; without it the English text would
// run on in the German one and english would stay empty. A new command needs a line in both
// halves, an entry in kCommandHelp and one in the table in main. The columns are aligned by hand
// with spaces.
const HelpText kUsage = {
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
    "Daten: JJJJ-MM-TT oder tt.mm.jjjj\n",
    "usage: dorvalen-cli COMMAND [OPTIONS]\n"
    "\n"
    "commands:\n"
    "  show [--days N] [--last-start DATE] [--format text|ansi|json]   the display of the day\n"
    "  missed --last-start DATE                 events expired since DATE\n"
    "  expand --date D [--event E] TEMPLATE     expand a template\n"
    "  sun --date D --longitude DEG[:MIN[:SEC]]O|W --latitude DEG[:MIN[:SEC]]N|S --gmt H [--dst]\n"
    "  moon --at \"YYYY-MM-DD HH:MM\" --gmt H [--dst]\n"
    "  holidays YEAR | church YEAR | holiday DATE\n"
    "  month YEAR MONTH                         the month list\n"
    "  record N [--format text|json]            record N as the record editor loads it\n"
    "  add [RECORD OPTIONS]                     append a record as the editor's \"Anfügen\"\n"
    "  replace N [RECORD OPTIONS]               rewrite record N as the editor's \"Speichern\"\n"
    "  list [--sort KEY] [--format text|json]   the records of the file, as the record list shows them\n"
    "  delete N | undo | auto-delete            delete, undo, move expired records\n"
    "  links | link FILE | unlink FILE          the linked files of the main file\n"
    "  strings [--lang de|en]                   the interface texts by number\n"
    "  add-birthday --name TEXT --date D [--format K] [--lead N] [--color C]\n"
    "  add-appointment --text TEXT --date D [--format K] [--lead N] [--color C]\n"
    "  import CSV [--names 1|2] [--format K] [--lead N] [--color C]   birthdays into the main file\n"
    "  import-vcard FILE [--format K|json] [--lead N] [--color C] [--dry-run]   birthdays from an address "
    "book\n"
    "  sync-contacts --url URL|--folder DIR [--user NAME --password-file FILE]   birthdays kept in step\n"
    "  new-file NAME [--link FILE]... [--start] [--force]   a new data file of linked files\n"
    "  convert SOURCE TARGET [--force]          colour names of an older file as numbers\n"
    "  formats birthday|appointment             the quick-entry formats\n"
    "  calendar YEAR MONTH [--format text|json] the overview calendar of a month\n"
    "  places                                   the places of orte.dat\n"
    "  notify [--dry-run] [--format text|json]  what is newly due, as a desktop notification\n"
    "  export-ics [--from DATE] [--days N] [--output FILE]   the events as iCalendar\n"
    "  publish --url URL [--user NAME] [--password-file FILE]   the events into a CalDAV calendar\n"
    "\n"
    "common options:\n"
    "  --home DIR          data folder (default $DORVALEN_HOME or ~/.local/share/dorvalen)\n"
    "  --today DATE        reference date (default today)\n"
    "  --locale de|en|system   names of days and months (default system); en: texts in English\n"
    "  --set NAME=VALUE    override one setting for this run (repeatable)\n"
    "  --file PATH         main record file\n"
    "  --version           print the version\n"
    "values also as --NAME=VALUE (up to the first \"=\"), such as --set=Groups=false\n"
    "dates: YYYY-MM-DD or dd.mm.yyyy\n"};

// The record options shared by the help of add and replace, kept once so that the two cannot
// differ. It must stay above kCommandHelp: objects in one source file are initialized in the order
// of their definition, and the map copies these strings while it is built. Placed below, it would
// be read before it is constructed. Each text ends in a line feed because the map's texts go
// straight on after it.
const HelpText kRecordOptions = {
    "  --kind always|yearly|once|periodic|monthly   zuerst angewandt; was sie abschaltet, bleibt unbeachtet\n"
    "  --date TEXT  --lead TEXT  --period TEXT  --day TEXT  --week TEXT  --weekday sunday..saturday\n"
    "  (--day ohne --weekday ist der Tag des Monats)\n"
    "  --color N  --group NAME  --text TEXT (ein Zeilenvorschub trennt Zeilen; - liest die "
    "Standardeingabe)\n",
    "  --kind always|yearly|once|periodic|monthly   applied first; boxes it disables ignore their options\n"
    "  --date TEXT  --lead TEXT  --period TEXT  --day TEXT  --week TEXT  --weekday sunday..saturday\n"
    "  (--day without --weekday is the day of the month)\n"
    "  --color N  --group NAME  --text TEXT (a line feed separates lines; - reads standard input)\n"};

// The detailed help, keyed by the command's name as typed. The keys must match those of the table
// in main one for one, since main reads them with at(): a command without an entry here would
// throw std::out_of_range on --help or on a usage error, at places where no handler catches it.
// Each entry holds the German text, then the English one. Names, defaults and limits in these
// texts are plain words tied to nothing: the sort keys of list, the 761 days of export-ics or the
// chmod 600 of publish have to be changed by hand together with the code.
const std::map<std::string, HelpText> kCommandHelp = {
    {"show",
     {"Aufruf: dorvalen-cli show [--days N] [--last-start DATUM] [--format text|ansi|json]\n"
      "Die Anzeige für das Bezugsdatum. --days N zeigt jeden Datensatz, der in den nächsten N Tagen\n"
      "fällig ist; --last-start setzt den vorigen Start für die Liste der abgelaufenen Ereignisse.\n",
      "usage: dorvalen-cli show [--days N] [--last-start DATE] [--format text|ansi|json]\n"
      "The main display for the reference date. --days N shows every record due within N days;\n"
      "--last-start sets the previous start date for the missed test.\n"}},
    {"missed",
     {"Aufruf: dorvalen-cli missed --last-start DATUM\n"
      "Die Ereignisse, deren Jahrestag nach DATUM und vor dem Bezugsdatum lag.\n",
      "usage: dorvalen-cli missed --last-start DATE\n"
      "The events whose yearly date fell after DATE and before the reference date.\n"}},
    {"expand",
     {"Aufruf: dorvalen-cli expand --date D [--event E] VORLAGE\n"
      "Setzt VORLAGE für das Datum D des Datensatzes ein; das Ereignisdatum ist ohne --event der\n"
      "nächste Jahrestag von D am oder nach dem Bezugsdatum.\n",
      "usage: dorvalen-cli expand --date D [--event E] TEMPLATE\n"
      "Expands TEMPLATE for the record date D; the event date defaults to the next anniversary\n"
      "of D on or after the reference date.\n"}},
    {"sun",
     {"Aufruf: dorvalen-cli sun --date D --longitude GRAD[:MIN[:SEK]]O|W --latitude GRAD[:MIN[:SEK]]N|S "
      "--gmt H [--dst]\n"
      "Sonnenaufgang, Sonnenuntergang, die drei Dämmerungen und die Tageslänge nach der Uhr des Orts.\n",
      "usage: dorvalen-cli sun --date D --longitude DEG[:MIN[:SEC]]O|W --latitude DEG[:MIN[:SEC]]N|S "
      "--gmt H [--dst]\n"
      "Sunrise, sunset, the three twilights and the day length on the place's clock.\n"}},
    {"moon",
     {"Aufruf: dorvalen-cli moon --at \"JJJJ-MM-TT HH:MM\" --gmt H [--dst]\n"
      "Alter, Phase und Bildnummer des Mondes zu einer Ortszeit.\n",
      "usage: dorvalen-cli moon --at \"YYYY-MM-DD HH:MM\" --gmt H [--dst]\n"
      "The moon's age, phase and picture number at a local moment.\n"}},
    {"holidays",
     {"Aufruf: dorvalen-cli holidays JAHR\nDie Feiertage eines Jahres (1901-2098).\n",
      "usage: dorvalen-cli holidays YEAR\nThe holidays of a year (1901-2098).\n"}},
    {"church",
     {"Aufruf: dorvalen-cli church JAHR\nDie Sonntage des Kirchenjahres (1901-2098).\n",
      "usage: dorvalen-cli church YEAR\nThe Sundays of the church year (1901-2098).\n"}},
    {"holiday",
     {"Aufruf: dorvalen-cli holiday DATUM\nDer Name des Feiertags an einem Datum, oder eine leere Zeile.\n",
      "usage: dorvalen-cli holiday DATE\nThe holiday name of a date, or an empty line.\n"}},
    {"month",
     {"Aufruf: dorvalen-cli month JAHR MONAT\nDie Monatsliste: jeder Datensatz, der in den Monat fällt.\n",
      "usage: dorvalen-cli month YEAR MONTH\nThe month list: every record falling in the month.\n"}},
    {"record",
     {"Aufruf: dorvalen-cli record N [--format text|json]\n"
      "Die Werte von Datensatz N der Hauptdatei (oder --file), wie der Datensatzeditor sie zeigt; eine\n"
      "Nummer hinter dem letzten Datensatz gibt die Werte eines neuen Datensatzes.\n",
      "usage: dorvalen-cli record N [--format text|json]\n"
      "The values of record N of the main file (or --file) as the record editor shows them; a number\n"
      "past the last record gives a new record's values.\n"}},
    {"add",
     {"Aufruf: dorvalen-cli add [DATENSATZ-OPTIONEN]\n" + kRecordOptions.german +
          "Beginnt mit einem neuen Datensatz und fügt ihn an die Hauptdatei (oder --file) an.\n",
      "usage: dorvalen-cli add [RECORD OPTIONS]\n" + kRecordOptions.english +
          "Starts from a new record and appends it to the main file (or --file).\n"}},
    {"replace",
     {"Aufruf: dorvalen-cli replace N [DATENSATZ-OPTIONEN]\n" + kRecordOptions.german +
          "Beginnt mit Datensatz N, wie er geladen wird, und schreibt ihn an seine Stelle; ohne --text\n"
          "bleibt der Text.\n",
      "usage: dorvalen-cli replace N [RECORD OPTIONS]\n" + kRecordOptions.english +
          "Starts from record N as loaded and writes it in its place; without --text the text stays.\n"}},
    {"list",
     {"Aufruf: dorvalen-cli list [--sort nr|text|date-year|date-month|date-day|color|lead|freq|group]\n"
      "                         [--format text|json]\n"
      "Die Datensätze von --file (Vorgabe: die Hauptdatei), einer je Zeile in der Reihenfolge der Liste:\n"
      "Nummer, Datum, Farbe, Vorlauftage, Häufigkeit, Gruppe und Vorschau (Zeilen mit \" | \" verbunden),\n"
      "durch TABs getrennt. JSON gibt Datum und Vorlauf wie geschrieben und die Zeilenhöhe in Twips.\n",
      "usage: dorvalen-cli list [--sort nr|text|date-year|date-month|date-day|color|lead|freq|group]\n"
      "                        [--format text|json]\n"
      "The records of --file (default: the main file), one per line in list order:\n"
      "record number, date, colour, lead days, frequency, group and preview (lines joined by \" | \"),\n"
      "separated by TABs. JSON gives date and lead as written and the row height in twips.\n"}},
    {"delete",
     {"Aufruf: dorvalen-cli delete N\nLöscht Datensatz N (Reihenfolge der Datei) aus --file; die Datei, wie "
      "sie "
      "war,\nwird ihre Sicherungskopie.\n",
      "usage: dorvalen-cli delete N\nDeletes record N (file order) from --file; the file as it was "
      "becomes its backup copy.\n"}},
    {"undo",
     {"Aufruf: dorvalen-cli undo [--force]\nKopiert die Sicherungskopie von --file über die Datei, solange "
      "die Datei\n"
      "noch genau das enthält, was die letzte Änderung schrieb. Mit --force auch sonst; der\n"
      "Inhalt davor bleibt dann als DATEI.undo erhalten.\n",
      "usage: dorvalen-cli undo [--force]\nCopies the backup copy of --file over it while the file still "
      "holds exactly\n"
      "what the last change wrote. With --force also otherwise; the content before is then kept\n"
      "as FILE.undo.\n"}},
    {"auto-delete",
     {"Aufruf: dorvalen-cli auto-delete\nVerschiebt die abgelaufenen einmaligen Datensätze von --file nach "
      "deleted.dvx im Datenordner.\n",
      "usage: dorvalen-cli auto-delete\nMoves the expired one-time records of --file to "
      "deleted.dvx in the data folder.\n"}},
    {"links",
     {"Aufruf: dorvalen-cli links\nDie mit der Hauptdatei verbundenen Dateien, eine je Zeile, wie "
      "geschrieben.\n",
      "usage: dorvalen-cli links\nThe files linked from the main file, one per line as written.\n"}},
    {"link",
     {"Aufruf: dorvalen-cli link DATEI\nVerbindet DATEI (ein Name ohne Ordner liegt neben der Hauptdatei) "
      "und "
      "schreibt die Hauptdatei\nmit allen Verbindungen oben neu.\n",
      "usage: dorvalen-cli link FILE\nLinks FILE (a relative name lies beside the main file) and "
      "rewrites the main file\nwith every link on top.\n"}},
    {"unlink",
     {"Aufruf: dorvalen-cli unlink DATEI\nEntfernt die Verbindung zu DATEI (geschrieben wie bei \"links\") "
      "und "
      "schreibt die Hauptdatei neu.\n",
      "usage: dorvalen-cli unlink FILE\nRemoves the link to FILE (written as in \"links\") and "
      "rewrites the main file.\n"}},
    {"strings",
     {"Aufruf: dorvalen-cli strings [--lang de|en]\n"
      "Die Texte der Oberfläche, einer je Zeile: Nummer TAB Text. Deutsche Nummern 1-83 (Vorgabe),\n"
      "englische 1001-1083.\n",
      "usage: dorvalen-cli strings [--lang de|en]\n"
      "The interface texts, one a line: number TAB text. German numbers 1-83 (default),\n"
      "English 1001-1083.\n"}},
    {"add-birthday",
     {"Aufruf: dorvalen-cli add-birthday --name TEXT --date D [--format K] [--lead N] [--color C]\n"
      "Fügt einen Geburtstag an die Hauptdatei an wie \"Speichern\" der Geburtstagseingabe. --format K ist\n"
      "das K-te Geburtstagsformat (Vorgabe das gemerkte), --lead der Vorlauf in Tagen wie geschrieben,\n"
      "--color ein Farbwert (Rot + 256 Grün + 65536 Blau); ein Datum ohne Jahr liegt in diesem Jahr.\n",
      "usage: dorvalen-cli add-birthday --name TEXT --date D [--format K] [--lead N] [--color C]\n"
      "Appends a birthday record to the main file, as \"Speichern\" of the birthday entry does. --format K\n"
      "is the K-th birthday format (default the remembered one), --lead the lead time in days as written,\n"
      "--color a colour value (red + 256 green + 65536 blue); a date without a year is in this year.\n"}},
    {"add-appointment",
     {"Aufruf: dorvalen-cli add-appointment --text TEXT --date D [--format K] [--lead N] [--color C]\n"
      "Fügt einen einmaligen Termin an die Hauptdatei an, wie es die Termineingabe tut.\n",
      "usage: dorvalen-cli add-appointment --text TEXT --date D [--format K] [--lead N] [--color C]\n"
      "Appends a one-time appointment record to the main file, as the appointment entry does.\n"}},
    {"import",
     {"Aufruf: dorvalen-cli import CSV [--names 1|2] [--format K] [--lead N] [--color C]\n"
      "Übernimmt die Geburtstage einer Datei mit Kommas (\"Name, Datum\", oder mit --names 2\n"
      "\"Name1, Name2, Datum\") in die Hauptdatei und gibt den Stand am Ende aus.\n",
      "usage: dorvalen-cli import CSV [--names 1|2] [--format K] [--lead N] [--color C]\n"
      "Imports the birthdays of a comma-separated file (\"Name, Datum\", or with --names 2\n"
      "\"Name1, Name2, Datum\") into the main file and prints the final status.\n"}},
    {"import-vcard",
     {"Aufruf: dorvalen-cli import-vcard DATEI [--format K|json] [--lead N] [--color C] [--dry-run]\n"
      "Übernimmt die Geburtstage und Jahrestage einer vCard-Datei in die Hauptdatei, ohne die schon\n"
      "vorhandenen, und gibt die Zusammenfassung aus; unlesbare Karten stehen auf stderr. --dry-run\n"
      "zeigt die Datensätze, ohne zu schreiben, mit --format json als JSON.\n",
      "usage: dorvalen-cli import-vcard FILE [--format K|json] [--lead N] [--color C] [--dry-run]\n"
      "Imports the birthdays and anniversaries of a vCard file into the main file, leaving out those\n"
      "already there, and prints the summary; unreadable cards go to stderr. --dry-run shows the\n"
      "records without writing, as JSON with --format json.\n"}},
    {"new-file",
     {"Aufruf: dorvalen-cli new-file NAME [--link DATEI]... [--start] [--force]\n"
      "Legt eine Datendatei mit den Verbindungen (sortiert) an und gibt ihren Pfad aus. Ein Name ohne \"/\"\n"
      "kommt in den Datenordner; \".dvx\" wird angehängt. --start speichert sie als Startdatei;\n"
      "eine vorhandene Datei wird nur mit --force ersetzt.\n",
      "usage: dorvalen-cli new-file NAME [--link FILE]... [--start] [--force]\n"
      "Creates a data file holding the links (sorted) and prints its path. A name without \"/\"\n"
      "goes into the data folder; \".dvx\" is appended. --start stores it as the start file;\n"
      "an existing file is replaced only with --force.\n"}},
    {"convert",
     {"Aufruf: dorvalen-cli convert QUELLE ZIEL [--force]\n"
      "Kopiert eine ältere Datei mit Farbnamen nach ZIEL, mit Farbnummern; ein vorhandenes ZIEL wird nur\n"
      "mit --force ersetzt.\n",
      "usage: dorvalen-cli convert SOURCE TARGET [--force]\n"
      "Copies an older record file with colour names into TARGET with colour numbers; an existing\n"
      "TARGET is replaced only with --force.\n"}},
    {"formats",
     {"Aufruf: dorvalen-cli formats birthday|appointment\n"
      "Die Formate der Schnelleingabe: Nummer und Bezeichnung, dann die Texte vor und nach dem Namen.\n",
      "usage: dorvalen-cli formats birthday|appointment\n"
      "The quick-entry formats: number and label, then the texts before and after the name.\n"}},
    {"calendar",
     {"Aufruf: dorvalen-cli calendar JAHR MONAT [--format text|json]\n"
      "Der Übersichtskalender: die Tage des Monats, Montag zuerst, Tage mit Datensätzen mit \"*\" markiert;\n"
      "JSON fügt zu jedem Tag den Feiertag und die Texte hinzu.\n",
      "usage: dorvalen-cli calendar YEAR MONTH [--format text|json]\n"
      "The overview calendar: the month's days Monday first, days with records marked \"*\";\n"
      "JSON adds each day's holiday and texts.\n"}},
    {"places",
     {"Aufruf: dorvalen-cli places\n"
      "Die Orte aus orte.dat: Name, Länge, Breite, Unterschied zu GMT und Höhe, durch TAB getrennt.\n",
      "usage: dorvalen-cli places\n"
      "The places of orte.dat: name, longitude, latitude, GMT difference and height, TAB-separated.\n"}},
    {"notify",
     {"Aufruf: dorvalen-cli notify [--dry-run] [--format text|json]\n"
      "Schickt einmal die Benachrichtigung des Desktops über die heute neu fälligen Einträge (für einen\n"
      "Timer oder cron), nach Tagen ohne Lauf davor die der seither verpassten. --dry-run gibt sie\n"
      "stattdessen aus, mit --format json die fälligen als JSON. Ende 0, wenn sie geschickt wurden oder\n"
      "nichts fällig war, 1, wenn kein Benachrichtigungsdienst antwortet.\n",
      "usage: dorvalen-cli notify [--dry-run] [--format text|json]\n"
      "Sends the desktop notification of the entries newly due today once (for a timer or cron), after\n"
      "days without a run first the one of what was missed since. --dry-run prints them instead, the\n"
      "due one as JSON with --format json. Exit 0 when they were sent or nothing was due, 1 when no\n"
      "notification service answers.\n"}},
    {"export-ics",
     {"Aufruf: dorvalen-cli export-ics [--from DATUM] [--days N] [--output DATEI]\n"
      "Jedes Ereignis der Hauptdatei und ihrer verbundenen Dateien von --from (Vorgabe: vor 30 Tagen) an\n"
      "für --days Tage (Vorgabe 761) als ganztägiger Termin mit dem Text der Anzeige, als iCalendar nach\n"
      "DATEI oder auf die Standardausgabe.\n",
      "usage: dorvalen-cli export-ics [--from DATE] [--days N] [--output FILE]\n"
      "Every event of the main file and its linked files from --from (default: 30 days ago) for --days\n"
      "days (default 761) as an all-day event with the display's text, as iCalendar into FILE or to\n"
      "standard output.\n"}},
    {"sync-contacts",
     {"Aufruf: dorvalen-cli sync-contacts --url URL|--folder ORDNER [--user NAME --password-file DATEI]\n"
      "           [--format K] [--lead N] [--color C]\n"
      "Schreibt die Geburtstage und Jahrestage des CardDAV-Adressbuchs URL (https://, oder http:// zu\n"
      "diesem Rechner) oder des Ordners von .vcf-Dateien nach adressbuch.dvx im Datenordner, die mit der\n"
      "Hauptdatei verbunden wird; Geburtstage, die die eigenen Dateien schon haben, bleiben draußen. Nur\n"
      "geänderte Karten werden geholt. Änderungen an adressbuch.dvx gelten bis zum nächsten Abgleich. Das\n"
      "Passwort ist die erste Zeile von DATEI, die nur ihr Besitzer lesen darf.\n",
      "usage: dorvalen-cli sync-contacts --url URL|--folder DIR [--user NAME --password-file FILE]\n"
      "           [--format K] [--lead N] [--color C]\n"
      "Writes the birthdays and anniversaries of the CardDAV address book URL (https://, or http:// to\n"
      "this machine) or of the folder of .vcf files to adressbuch.dvx in the data folder, linked from the\n"
      "main file; birthdays the user's own files have stay out. Only changed cards are fetched. Edits of\n"
      "adressbuch.dvx last until the next sync. The password is the first line of FILE, which only its\n"
      "owner may read.\n"}},
    {"publish",
     {"Aufruf: dorvalen-cli publish --url URL [--user NAME] [--password-file DATEI] [--from DATUM] [--days "
      "N]\n"
      "Legt die Ereignisse des Exports einzeln in den CalDAV-Kalender URL (https://, oder http:// zu diesem\n"
      "Rechner), ändert geänderte und entfernt die früher veröffentlichten, die es nicht mehr gibt; Termine\n"
      "anderer Datenordner und Programme bleiben. Das Passwort ist die erste Zeile von DATEI, die nur Sie\n"
      "lesen dürfen (chmod 600).\n",
      "usage: dorvalen-cli publish --url URL [--user NAME] [--password-file FILE] [--from DATE] [--days N]\n"
      "Puts the export's events one by one into the CalDAV calendar URL (https://, or http:// to this\n"
      "machine), changes changed ones and removes those published earlier that are gone; events of other\n"
      "data folders and programs stay. The password is the first line of FILE, which only you may read\n"
      "(chmod 600).\n"}},
};

// The names, without dashes, of the options that take a value, for all commands together;
// parse_options gets this set with the arguments. Plain switches such as force, dry-run, start,
// dst, help and version are left out on purpose. Being listed here does not make an option valid
// for a command: each command names its own in its check_options call, as export-ics does with
// from, days and output. So a new option with a value is entered in both places, and "day" and
// "days" are separate entries.
const std::set<std::string> kValuedOptions = {
    "home",  "today",     "locale",   "set",   "file", "days",          "last-start", "format", "date",
    "event", "longitude", "latitude", "gmt",   "at",   "kind",          "lead",       "period", "day",
    "week",  "weekday",   "color",    "group", "text", "sort",          "lang",       "name",   "names",
    "link",  "from",      "output",   "url",   "user", "password-file", "folder"};

} // namespace

// Runs one command per call and turns its result into the exit status: 0 for success, 1 for a
// command that failed, 2 for a wrong call. The order of the steps matters: the options are parsed
// first, then the language is taken from them, then version and general help are answered, and
// only then is the command looked up, its help shown or the command run. Each step may rely on
// those before it, so the code after the lookup knows that the command exists and has a help text.
int main(int argc, char** argv) {
  // Qt expects one application object to exist before parts that depend on it are used, such as
  // anything that runs an event loop. As a local of main it outlives every command, since the
  // commands run and return below.
  QCoreApplication app(argc, argv);
  using namespace dv::cli;
  // The commands by name. Each function takes the parsed options and returns the exit status, and
  // throws UsageError for a wrong call. "help" has no entry because it is answered before the
  // lookup; a command of that name added here would never be reached.
  const std::map<std::string, std::function<int(const Options&)>> commands = {
      {"show", command_show},
      {"missed", command_missed},
      {"expand", command_expand},
      {"sun", command_sun},
      {"moon", command_moon},
      {"holidays", command_holidays},
      {"church", command_church},
      {"holiday", command_holiday},
      {"month", command_month},
      {"record", command_record},
      {"add", command_add},
      {"replace", command_replace},
      {"list", command_list},
      {"delete", command_delete},
      {"undo", command_undo},
      {"auto-delete", command_auto_delete},
      {"links", command_links},
      {"link", command_link},
      {"unlink", command_unlink},
      {"strings", command_strings},
      {"add-birthday", command_add_birthday},
      {"add-appointment", command_add_appointment},
      {"import", command_import},
      {"import-vcard", command_import_vcard},
      {"sync-contacts", command_sync_contacts},
      {"new-file", command_new_file},
      {"convert", command_convert},
      {"formats", command_formats},
      {"calendar", command_calendar},
      {"places", command_places},
      {"notify", command_notify},
      {"export-ics", command_export_ics},
      {"publish", command_publish}};

  // The program's own name, argv[0], is left out: a call with list --sort text gives "list",
  // "--sort", "text". Built after the QCoreApplication, which takes argc by reference and may
  // remove arguments meant for Qt itself.
  std::vector<std::string> args(argv + 1, argv + argc);
  // Declared outside the try block because everything after it reads the options.
  Options options;
  try {
    // Only a UsageError is expected here and handled on its own, since the handler further down
    // needs a known command and a known language, and neither exists yet.
    options = parse_options(args, kValuedOptions);
  } catch (const UsageError& e) {
    // Without parsed options the language is the default one.
    write_to(stderr, "dorvalen-cli: " + std::string(e.what()) + "\n\n" + kUsage.german);
    // The program must stop here: the assignment did not take place, so options is still empty and
    // would look like a call without a command.
    return 2;
  }
  // Decided once for all help texts below. The commands get their language from their own Session,
  // built from the same options.
  const bool english = interface_language(options) == dv::Language::English;
  // Picks the language of any help text, the usage as well as a command's. It captures the flag by
  // value and returns a copy, so the result does not depend on the HelpText passed in.
  const auto text = [english](const HelpText& help) {
    return std::string(english ? help.english : help.german);
  };
  // Answered only without a command: with one, as in list --version, the option stays with that
  // command. It also stands before the test for a missing command, which would otherwise take the
  // same call and print the usage with status 2.
  if (options.command.empty() && options.has("version")) {
    print("dorvalen-cli " + dv::dotted_version() + "\n");
    return 0;
  }
  // Two cases share the usage text: no command at all, and the word "help" in the command's place.
  // Further words after "help" are not looked at, so the help of a single command comes from
  // --help behind its name.
  if (options.command.empty() || options.command == "help") {
    // Separates a request for help from an incomplete call. "--help" alone or "help" counts as
    // asked; a bare call, or one with nothing but other options such as --home, does not.
    const bool asked = options.has("help") || options.command == "help";
    // Help that was asked for is the program's output and goes to stdout, where it can be piped
    // into a pager. Unasked, it is an error message and goes to stderr, so a script reading stdout
    // gets no help text as data.
    write_to(asked ? stdout : stderr, text(kUsage));
    // The status follows the same split, so a script that forgot the command sees a failure.
    return asked ? 0 : 2;
  }
  // The name must match exactly, in case and in full: "List" or "lis" finds nothing.
  const auto command = commands.find(options.command);
  if (command == commands.end()) {
    // The name is repeated as typed, so that a misspelling shows, and the whole usage follows
    // because there is no single command whose help would fit.
    write_to(stderr, "dorvalen-cli: unknown command " + options.command + "\n\n" + text(kUsage));
    // The same status as for unparsable options: the call was wrong and no command has run.
    return 2;
  }
  // Stands after the lookup, so the name is known to have a help text, and before the call, so the
  // command's own checks do not run: delete --help works without the record number that delete
  // requires.
  if (options.has("help")) {
    // at() is needed because the map is const and has no operator[]; it is also why every command
    // must have an entry there.
    print(text(kCommandHelp.at(options.command)));
    return 0;
  }
  // Commands report failure in two ways: by returning 1 after they have shown their own message,
  // or by throwing. Only the second kind needs text from here. Each command's Session is a local
  // of its function, so it is already destroyed when a handler below runs.
  try {
    // The command's return value becomes the exit status unchanged, so a command must return 0
    // only when its work was done.
    return command->second(options);
  } catch (const UsageError& e) {
    // This handler stands before the general one because handlers are tried in order, and only
    // here does the command's help follow the message. For example, publish without --url prints
    // "publish needs --url" after the program and command names, then an empty line and the help
    // of publish.
    write_to(stderr, "dorvalen-cli " + options.command + ": " + e.what() + "\n\n" +
                         text(kCommandHelp.at(options.command)));
    // Distinct from the 1 below, so a caller can tell a call that must be corrected from one that
    // may succeed when repeated.
    return 2;
  } catch (const std::exception& e) {
    // Failures at run time get one line without the help, since the call itself was well formed.
    // An unreadable password file, for instance, arrives here as "cannot read" and its path,
    // thrown by password_of_file. Only types derived from std::exception are caught; throwing
    // anything else from a command would end the program without a message from here.
    write_to(stderr, "dorvalen-cli " + options.command + ": " + e.what() + "\n");
    // The same status that commands return for failures they have reported themselves, so callers
    // need not tell the two apart.
    return 1;
  }
}
