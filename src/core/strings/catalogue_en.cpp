// English entries of the core's catalogue, keyed by the German text.
#include "core/strings/catalogue.hpp"

namespace dv {

// A key has to equal the German text at its place of use byte for byte, including "&", trailing
// blanks, punctuation and line breaks; "heute" and "Heute" are two entries. When a German text
// changes elsewhere, its key must change too, since a failed lookup shows German without any
// error. Both sides of an entry use the same placeholder numbers, but the English may order them
// differently, as in "from 0 to %2 for %1". A number that occurs only on the English side would be
// shown as it stands.
const Catalogue& english_catalogue() {
  // Built once, on the first call, and shared from then on; C++ guarantees that this happens once
  // even if several threads arrive together. The map sorts by key, so the grouping below helps the
  // reader but affects neither lookup nor the order in which patterns are tried. A German text
  // listed twice raises no error and leaves a single entry, so search for an existing key before
  // adding one. Keys with "%1" also serve as patterns for finished messages: "%1.%2 Uhr" turns
  // "14.30 Uhr" into "14:30".
  static const Catalogue entries = {
      // The numbered strings of the language switch.
      {"&Datei", "&File"},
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
      {"Anregungen und Fehler bitte an", "Send suggestions and errors to"},
      // Notifications of due records.
      {"Dorvalen – heute", "Dorvalen – today"},
      {"Dorvalen – demnächst", "Dorvalen – coming up"},
      {"… und %1 weitere", "… and %1 more"},
      {"Anzeigen", "Show"},
      {"Erledigt", "Done"},
      // The catch-up of missed events.
      {"gestern", "yesterday"},
      {"am %1", "on %1"},
      {"Seit dem %1 verpasst: 1 Ereignis", "Missed since %1: 1 event"},
      {"Seit dem %1 verpasst: %2 Ereignisse", "Missed since %1: %2 events"},
      {"Liste anzeigen", "Show the list"},
      // Calendar publishing.
      {"Nur https://-Adressen oder http:// zu diesem Rechner",
       "Only https:// addresses, or http:// to this machine"},
      {"%1 neu, %2 geändert, %3 entfernt", "%1 new, %2 changed, %3 removed"},
      {"1 Datensatz ohne gültiges Datum ausgelassen", "1 record without a valid date left out"},
      {"%1 Datensätze ohne gültiges Datum ausgelassen", "%1 records without a valid date left out"},
      // Quick entry.
      {"Termin „%1“ eingetragen", "Appointment “%1” entered"},
      {"Jahrestag von %1 eingetragen", "Anniversary of %1 entered"},
      {"Geburtstag von %1 eingetragen", "Birthday of %1 entered"},
      // Calendar server replies.
      {"Anmeldung abgelehnt", "Login refused"},
      {"Kalender nicht gefunden", "Calendar not found"},
      {"Der Kalenderserver antwortet nicht", "The calendar server does not answer"},
      {"Fehler des Kalenderservers: %1", "Calendar server error: %1"},
      // The editor's insertion menu.
      {"&Einfügen", "&Insert"},
      {"Texte", "Texts"},
      {"Tag", "Day"},
      {"Datum", "Date"},
      {"Ereignis", "Event"},
      {"Tag im Monat(1-31)", "Day of the month (1-31)"},
      {"Tag im Monat (01-31)", "Day of the month (01-31)"},
      {"Wochentag (So=1, Sa=7)", "Weekday (Su=1, Sa=7)"},
      {"Wochentag (So-Sa)", "Weekday (Su-Sa)"},
      {"Wochentag (Sonntag,...)", "Weekday (Sunday,...)"},
      {"Tag im Jahr (1-366)", "Day of the year (1-366)"},
      {"Woche", "Week"},
      {"Woche (1-53)", "Week (1-53)"},
      {"Monat", "Month"},
      {"Monat (1-12)", "Month (1-12)"},
      {"Monat (01-12)", "Month (01-12)"},
      {"Monat (Jan-Dez)", "Month (Jan-Dec)"},
      {"Monat (Januar...)", "Month (January...)"},
      {"Quartal (1-4)", "Quarter (1-4)"},
      {"Jahr", "Year"},
      {"Jahr (00-99)", "Year (00-99)"},
      {"Jahr (z.b. 1972)", "Year (e.g. 1972)"},
      {"Jahr (z.B. 1998)", "Year (e.g. 1998)"},
      {"Kombiniert", "Combined"},
      {"Datum (z.B. 4.1.97)", "Date (e.g. 4.1.97)"},
      {"Ereignis (z.B. 4.Jan 97)", "Event (e.g. 4.Jan 97)"},
      {"4. Januar", "4. January"},
      {"4. Januar 97", "4. January 97"},
      {"4. Januar 1997", "4. January 1997"},
      {"Berechnungen", "Calculations"},
      {"Tage vor Datum", "Days before the date"},
      {"Wochen vor Datum", "Weeks before the date"},
      {"Monate vor Datum", "Months before the date"},
      {"Jahre vor Datum", "Years before the date"},
      {"Tage nach Datum", "Days after the date"},
      {"Wochen nach Datum", "Weeks after the date"},
      {"Monate nach Datum", "Months after the date"},
      {"Ganze Jahre nach Datum (beginnt bei 0)", "Whole years after the date (from 0)"},
      {"Jahre nach Datum (beginnt bei 1)", "Years after the date (from 1)"},
      {"Tage vor Ereignis", "Days before the event"},
      {"Wochen vor Ereignis", "Weeks before the event"},
      {"Monate vor Ereignis", "Months before the event"},
      {"Astronomisches", "Astronomy"},
      {"Morgendämmerung Beginn z.B. 05:10", "Dawn begins e.g. 05:10"},
      {"Sonnenaufgang z.B. 06:32", "Sunrise e.g. 06:32"},
      {"Sonnenuntergang z.B. 20:10", "Sunset e.g. 20:10"},
      {"Abendämmerung Ende z.B. 21:00", "Dusk ends e.g. 21:00"},
      {"Tageslänge", "Length of day"},
      {"z.B. 16 Stunden 10 Minuten", "e.g. 16 hours 10 minutes"},
      {"z.B. 16 h 10 m", "e.g. 16 h 10 m"},
      {"z.B. 16:10", "e.g. 16:10"},
      // The display's fixed words.
      {"heute", "today"},
      {"morgen", "tomorrow"},
      {"Morgen", "Tomorrow"},
      {"in%1 Tagen", "in%1 days"},
      {"In%1 Tagen", "In%1 days"},
      {" Stunden ", " hours "},
      {" Minuten", " minutes"},
      {"Hi, ich (der Autor des Programms)", "Hi, it's me (the program's author)"},
      {"habe heute Geburtstag!", "have my birthday today!"},
      {"habe morgen Geburtstag!", "have my birthday tomorrow!"},
      {"habe übermorgen Geburtstag!", "have my birthday the day after tomorrow!"},
      {"Bitte schreibt mir doch eine Postkarte aus eurer Stadt", "Please send me a postcard from your town"},
      {"ein Erinnerungsprogramm für den Linux-Desktop", "a reminder program for the Linux desktop"},
      {"erstmals erschienen am 16. Dezember", "first released on 16 December"},
      {"Grüße gern an die Entwickler des Projekts", "Greetings are welcome to the project's developers"},
      {"Danke, dass ihr Dorvalen benutzt!", "Thank you for using Dorvalen!"},
      // The label of the anniversary format of the shipped birthday formats.
      {"Jahrestag", "Anniversary"},
      // The vCard import's text for birthdays without a year.
      {"hat <days_before_event_text> Geburtstag", "has a birthday <days_before_event_text>"},
      // Times of day in the display.
      {"%1.%2 Uhr", "%1:%2"},
      // The record editor's entry for no group.
      {"keine", "none"},
      // The weekday choices of the record editor.
      {"des Monats", "of the month"},
      {"Sonntag", "Sunday"},
      {"Montag", "Monday"},
      {"Dienstag", "Tuesday"},
      {"Mittwoch", "Wednesday"},
      {"Donnerstag", "Thursday"},
      {"Freitag", "Friday"},
      {"Samstag", "Saturday"},
      // Messages, looked up when shown (translated_message): "%1" stands for a file name, a count.
      {"Fehler in %1 bitte Autor benachrichtigen", "Error in %1, please tell the author"},
      {"Fehler read_registry bitte Autor benachrichtigen", "Error in read_registry, please tell the author"},
      {"Falsches Datum in einem Datensatz, bitte korrigieren", "Wrong date in a record, please correct it"},
      {"Datei nicht gefunden", "File not found"},
      {"Datei nicht gefunden\r\n%1", "File not found\r\n%1"},
      {"*** Datensatz hat falsches Datum ***", "*** Record has a wrong date ***"},
      {"Fehler beim Lesen der Datei\r\n%1\r\nZeile %2", "Error reading the file\r\n%1\r\nline %2"},
      {"Datensatz %1 gibt es nicht in %2", "There is no record %1 in %2"},
      {"Falscher Dateiname!", "Wrong file name!"},
      {"Die Datei konnte nicht geschrieben werden:\n%1\n%2", "The file could not be written:\n%1\n%2"},
      {"Die Datei wurde inzwischen geändert:\n%1", "The file has been changed in the meantime:\n%1"},
      {"Keine Sicherungskopie %1 vorhanden, %2 bleibt unverändert", "No backup copy %1, %2 stays unchanged"},
      {"Die Datei wurde nach der letzten Änderung weiter geändert; Rückgängig würde diese Änderungen "
       "verlieren:\n%1\n%2 bleibt unverändert",
       "The file was changed again after the last change; undo would lose those changes:\n%1\n%2 stays "
       "unchanged"},
      {"Datei kann nicht mit sich selbst verbunden werden!", "A file cannot be linked to itself!"},
      {"Datei nicht gefunden: %1", "File not found: %1"},
      {"Ungültiger Dateiname: %1", "Invalid file name: %1"},
      {"Die Datei ist schon verbunden:\n%1", "The file is linked already:\n%1"},
      {"Höchstens %1 verbundene Dateien möglich!", "At most %1 linked files are possible!"},
      {"%1 nicht gefunden!\r\n%2", "%1 not found!\r\n%2"},
      {"Geburtstage eingeben und importieren deaktiviert!", "Adding and importing birthdays switched off!"},
      {"Termine eingeben deaktiviert!", "Adding appointments switched off!"},
      {"Diese Textzeile würde den Aufbau der Datei zerstören und wird nicht gespeichert:\r\n%1",
       "This line of text would break the file's structure and is not saved:\r\n%1"},
      {"Kein oder Falsches Datum", "No date or a wrong one"},
      {"Kein Name!", "No name!"},
      {"Kein Text!", "No text!"},
      {"Fehler beim Import", "Error while importing"},
      {"Fehler beim Import! %1 Datensätze importiert", "Error while importing! %1 records imported"},
      {"%1 Datensätze erfolgreich importiert", "%1 records imported"},
      {"Nullzeichen in Zeile %1 der Importdatei: das Feld endet dort",
       "Null character in line %1 of the import file: the field ends there"},
      {"%1 importiert, %2 schon vorhanden, %3 ohne Datum",
       "%1 imported, %2 already there, %3 without a date"},
      {"%1 importiert, %2 schon vorhanden, %3 ohne Datum, %4 unlesbar",
       "%1 imported, %2 already there, %3 without a date, %4 unreadable"},
      {"1 Geburtstag", "1 birthday"},
      {"%1 Geburtstage", "%1 birthdays"},
      {"1 Karte", "1 card"},
      {"%1 Karten", "%1 cards"},
      {"(ohne Namen)", "(no name)"},
      {" %1 gelöschter Datensatz in Datei deleted.dvx bewegt",
       " %1 deleted record moved to the file deleted.dvx"},
      {" %1 gelöschte Datensätze in Datei deleted.dvx bewegt",
       " %1 deleted records moved to the file deleted.dvx"},
      {"Bitte bei %1 eine ganze Zahl von 0 bis %2 eingeben.",
       "Please enter a whole number from 0 to %2 for %1."},
      {"Berechnet werden die Jahre %1 bis %2", "The years %1 to %2 are calculated"},
      {"Falscher Längengrad", "Wrong longitude"},
      {"Falscher Breitengrad", "Wrong latitude"},
      {"Falsches Datum", "Wrong date"},
      {"Falsche Stunden", "Wrong hours"},
      {"Falsche Minuten", "Wrong minutes"},
      {"%1: %2 ist keine Zahl", "%1: %2 is no number"},
      // Holidays and the church year: the display's headline names and the year lists' lines.
      {"Aschermittwoch", "Ash Wednesday"},
      {"Neujahr", "New Year's Day"},
      {"Dreikönigstag", "Epiphany"},
      {"Maifeiertag", "May Day"},
      {"Maria Himmelfahrt", "Assumption Day"},
      {"1. Advent", "1st Sunday of Advent"},
      {"2. Advent", "2nd Sunday of Advent"},
      {"3. Advent", "3rd Sunday of Advent"},
      {"4. Advent", "4th Sunday of Advent"},
      {"Heiliger Abend", "Christmas Eve"},
      {"Buss und Bettag", "Day of Repentance and Prayer"},
      {"Sylvester", "New Year's Eve"},
      {"Allerheiligen", "All Saints' Day"},
      {"Tag der deutschen Einheit", "German Unity Day"},
      {"Valentinstag", "Valentine's Day"},
      {"Palmsonntag", "Palm Sunday"},
      {"Karfreitag", "Good Friday"},
      {"Ostersonntag", "Easter Sunday"},
      {"Ostermontag", "Easter Monday"},
      {"Weisser Sonntag", "White Sunday"},
      {"Christi Himmelfahrt", "Ascension Day"},
      {"Pfingstsonntag", "Whit Sunday"},
      {"Pfingstmontag", "Whit Monday"},
      {"Fronleichnam", "Corpus Christi"},
      {"1. Weihnachtsfeiertag", "Christmas Day"},
      {"2. Weihnachtsfeiertag", "Boxing Day"},
      {"Nikolaustag", "St Nicholas' Day"},
      {"Neujahr: %1", "New Year's Day: %1"},
      {"Hl. 3 Könige: %1", "Epiphany: %1"},
      {"Valentinstag: %1", "Valentine's Day: %1"},
      {"Aschermittwoch: %1", "Ash Wednesday: %1"},
      {"Palmsonntag: %1", "Palm Sunday: %1"},
      {"Gründonnerstag: %1", "Maundy Thursday: %1"},
      {"Karfreitag: %1", "Good Friday: %1"},
      {"Ostersonntag: %1", "Easter Sunday: %1"},
      {"Ostermontag: %1", "Easter Monday: %1"},
      {"Weißer Sonntag: %1", "White Sunday: %1"},
      {"Maifeiertag: %1", "May Day: %1"},
      {"Christi Himmelfahrt: %1", "Ascension Day: %1"},
      {"Pfingstsonntag: %1", "Whit Sunday: %1"},
      {"Pfingstmontag: %1", "Whit Monday: %1"},
      {"Fronleichnam: %1", "Corpus Christi: %1"},
      {"Maria Himmelfahrt: %1", "Assumption Day: %1"},
      {"Erntedank: %1", "Harvest Festival: %1"},
      {"Tag der dt. Einheit: %1", "German Unity Day: %1"},
      {"Allerheiligen: %1", "All Saints' Day: %1"},
      {"Buß- und Bettag: %1", "Day of Repentance and Prayer: %1"},
      {"1. Advent: %1", "1st Sunday of Advent: %1"},
      {"2. Advent: %1", "2nd Sunday of Advent: %1"},
      {"3. Advent: %1", "3rd Sunday of Advent: %1"},
      {"4. Advent: %1", "4th Sunday of Advent: %1"},
      {"Hl. Abend: %1", "Christmas Eve: %1"},
      {"1. Weihnachtstfeiertag: %1", "Christmas Day: %1"},
      {"2. Weihnachtstfeiertag: %1", "Boxing Day: %1"},
      {"Sylvester: %1", "New Year's Eve: %1"},
      {"zweiter Sonntag nach Weihnachten: %1", "Second Sunday after Christmas: %1"},
      {"Epiphanias (Hl. 3 Könige): %1", "Epiphany: %1"},
      {"%1. Sonntag nach Epiphanias: %2", "Sunday %1 after Epiphany: %2"},
      {"Letzter Sonntag nach Epiphanias: %1", "Last Sunday after Epiphany: %1"},
      {"Trinitatis: %1", "Trinity Sunday: %1"},
      {"%1. Sonntag nach Trinitatis: %2", "Sunday %1 after Trinity: %2"},
      {"Drittletzter Sonntag im Kirchenjahr: %1", "Third-last Sunday of the church year: %1"},
      {"Vorletzter Sonntag im Kirchenjahr: %1", "Second-last Sunday of the church year: %1"},
      {"Ewigkeitssonntag: %1", "Sunday of Eternity: %1"},
      {"erster Sonntag nach Weihnachten: %1", "First Sunday after Christmas: %1"},
      {"Feiertage und kirchliche Sonntage werden nur für die Jahre 1901 bis 2098 berechnet",
       "Holidays and church Sundays are calculated for the years 1901 to 2098 only"},
      {"1 Datensatz ohne Text ausgelassen", "1 record without text left out"},
      {"%1 Datensätze ohne Text ausgelassen", "%1 records without text left out"},
      {"%1 Datensätze erfolgreich importiert, %2 schon vorhanden", "%1 records imported, %2 already there"},
      {"Fehler beim Import! %1 Datensätze importiert, %2 schon vorhanden",
       "Error while importing! %1 records imported, %2 already there"},
      {"Importiere Datensatz %1", "Importing record %1"},
      {"%1 ist nicht mit %2 verbunden", "%1 is not linked to %2"},
      // The calendar server and its HTTP layer.
      {"Der Server antwortet nicht", "The server does not answer"},
      {"Der Server braucht zu lange", "The server took too long"},
      {"Die Antwort des Servers ist zu groß", "The server's answer is too large"},
      {"Abgebrochen", "Stopped"},
      {"Eine Adresse außerhalb der Sammlung", "An address outside the collection"},
      {"Fehler des Servers: ", "Server error: "},
      {"Der Server verweigert den Zugriff", "The server refused access"},
      {"Nicht gefunden", "Not found"},
      {"Fehler des Servers: HTTP ", "Server error: HTTP "},
      {"Der Server verweigert den Zugriff auf diesen Kalender", "The server refused access to this calendar"},
      {"Fehler des Kalenderservers: ", "Calendar server error: "},
      {" ist kein Kalender für Termine", " is not a calendar for events"},
      {"Die Liste des Kalenders ist nicht lesbar", "The calendar's listing cannot be read"},
      {"1 fremde Adresse übergangen", "1 foreign address skipped"},
      {"%1 fremde Adressen übergangen", "%1 foreign addresses skipped"},
      // The command line's own texts.
      {"Datensatz %1 in %2 geschrieben", "record %1 written to %2"},
      {"%1 hat keinen Datensatz %2", "%1 has no record %2"},
      {"Die Passwortdatei %1 ist für andere lesbar (chmod 600)",
       "the password file %1 can be read by others (chmod 600)"},
      {"Der Desktop hat keinen Infobereich für das Symbol von Dorvalen. Im Stand By bleibt das Fenster "
       "deshalb "
       "minimiert in der Taskleiste, statt sich zu verstecken.",
       "The desktop has no notification area for Dorvalen's icon. In Stand By the window therefore stays "
       "minimised in the taskbar instead of hiding."},
      // The desktop program's switches.
      {"dorvalen: unbekannte Option \"%1\"; dorvalen --help zeigt die Schalter",
       "dorvalen: unknown option \"%1\"; dorvalen --help shows the switches"},
      {"Aufruf: dorvalen [SCHALTER] [DATEI]\n"
       "Zeigt, was aus den Datendateien heute und in den nächsten Tagen fällig ist.\n"
       "\n"
       "  DATEI, /file=DATEI  die Hauptdatei dieses Laufs (ein Name ohne Ordner liegt im\n"
       "                      Datenordner)\n"
       "  /no_logo            ohne Startbild\n"
       "  /once               nur einmal am Tag: ein weiterer Start am selben Tag endet sofort\n"
       "  /no_events          endet, wenn nichts fällig ist\n"
       "  /unload=SEKUNDEN    schließt das Fenster nach SEKUNDEN Sekunden\n"
       "  --help              gibt diese Hilfe aus und endet\n"
       "  --version           gibt die Version aus und endet\n"
       "\n"
       "Jeder Schalter ist ein ganzes Argument, mit oder ohne \"/\" (außer /file= und /unload=).\n",
       "usage: dorvalen [SWITCHES] [FILE]\n"
       "Shows what the data files have due today and in the next days.\n"
       "\n"
       "  FILE, /file=FILE    the main file of this run (a name without a folder is in the\n"
       "                      data folder)\n"
       "  /no_logo            no splash screen\n"
       "  /once               once a day only: another start on the same day ends at once\n"
       "  /no_events          ends when nothing is due\n"
       "  /unload=SECONDS     closes the window after SECONDS seconds\n"
       "  --help              prints this help and ends\n"
       "  --version           prints the version and ends\n"
       "\n"
       "Each switch is a whole argument, with or without \"/\" (except /file= and /unload=).\n"},
      // Reminder stages.
      {"andere Gruppen", "other groups"},
      {"Erinnerungen für %1: Tage vor dem Ereignis von 0 bis 365, durch Kommas getrennt",
       "Reminders for %1: days before the event from 0 to 365, separated by commas"},
      // The address book.
      {"Adressbuch: %1", "Address book: %1"},
      {"Die Liste des Adressbuchs ist nicht lesbar", "The address book's listing cannot be read"},
      {"Nur https-Adressen, oder http zu diesem Rechner", "Only https addresses, or http to this machine"},
      {"%1 ist kein Adressbuch", "%1 is not an address book"},
      {"<years_after_date>. Hochzeitstag am <event_dddd>, <event_d.mmmm> - <days_before_event_text>",
       "wedding anniversary number <years_after_date> on <event_dddd>, <event_d.mmmm> - "
       "<days_before_event_text>"},
      // The languages as the options offer them.
      {"deutsch", "German"},
      {"englisch", "English"},
      // The command line's record command.
      {"Art: %1\nDatum: %2\nVorlauf: %3\nPeriode: %4\nTag: %5\nWochentag: %6\nFarbe: %7\nGruppe: %8\nneu: "
       "%9\nText:\n",
       "kind: %1\ndate: %2\nlead: %3\nperiod: %4\nday: %5\nweekday: %6\ncolor: %7\ngroup: %8\nnew: "
       "%9\ntext:\n"},
      {"ja", "yes"},
      {"nein", "no"},
      // The command line's help texts.
      {"Aufruf: dorvalen-cli BEFEHL [OPTIONEN]\n"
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
       "  list [--sort KEY] [--format text|json]   die Datensätze der Datei, wie die Datensatzliste sie "
       "zeigt\n"
       "  delete N | undo | auto-delete            löschen, rückgängig, abgelaufene verschieben\n"
       "  links | link DATEI | unlink DATEI        die verbundenen Dateien der Hauptdatei\n"
       "  strings [--lang de|en]                   die Texte der Oberfläche nach Nummer\n"
       "  add-birthday --name TEXT --date D [--format K] [--lead N] [--color C]\n"
       "  add-appointment --text TEXT --date D [--format K] [--lead N] [--color C]\n"
       "  import CSV [--names 1|2] [--format K] [--lead N] [--color C]   Geburtstage in die Hauptdatei\n"
       "  import-vcard DATEI [--format K|json] [--lead N] [--color C] [--dry-run]   Geburtstage aus "
       "Adressbuch\n"
       "  sync-contacts --url URL|--folder ORDNER [--user NAME --password-file DATEI]   Geburtstage "
       "abgleichen\n"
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
       "dates: YYYY-MM-DD or dd.mm.yyyy\n"},
      {"  --kind always|yearly|once|periodic|monthly   zuerst angewandt; was sie abschaltet, bleibt "
       "unbeachtet\n"
       "  --date TEXT  --lead TEXT  --period TEXT  --day TEXT  --week TEXT  --weekday sunday..saturday\n"
       "  (--day ohne --weekday ist der Tag des Monats)\n"
       "  --color N  --group NAME  --text TEXT (ein Zeilenvorschub trennt Zeilen; - liest die "
       "Standardeingabe)\n",
       "  --kind always|yearly|once|periodic|monthly   applied first; boxes it disables ignore their "
       "options\n"
       "  --date TEXT  --lead TEXT  --period TEXT  --day TEXT  --week TEXT  --weekday sunday..saturday\n"
       "  (--day without --weekday is the day of the month)\n"
       "  --color N  --group NAME  --text TEXT (a line feed separates lines; - reads standard input)\n"},
      {"Aufruf: dorvalen-cli show [--days N] [--last-start DATUM] [--format text|ansi|json]\n"
       "Die Anzeige für das Bezugsdatum. --days N zeigt jeden Datensatz, der in den nächsten N Tagen\n"
       "fällig ist; --last-start setzt den vorigen Start für die Liste der abgelaufenen Ereignisse.\n",
       "usage: dorvalen-cli show [--days N] [--last-start DATE] [--format text|ansi|json]\n"
       "The main display for the reference date. --days N shows every record due within N days;\n"
       "--last-start sets the previous start date for the missed test.\n"},
      {"Aufruf: dorvalen-cli missed --last-start DATUM\n"
       "Die Ereignisse, deren Jahrestag nach DATUM und vor dem Bezugsdatum lag.\n",
       "usage: dorvalen-cli missed --last-start DATE\n"
       "The events whose yearly date fell after DATE and before the reference date.\n"},
      {"Aufruf: dorvalen-cli expand --date D [--event E] VORLAGE\n"
       "Setzt VORLAGE für das Datum D des Datensatzes ein; das Ereignisdatum ist ohne --event der\n"
       "nächste Jahrestag von D am oder nach dem Bezugsdatum.\n",
       "usage: dorvalen-cli expand --date D [--event E] TEMPLATE\n"
       "Expands TEMPLATE for the record date D; the event date defaults to the next anniversary\n"
       "of D on or after the reference date.\n"},
      {"Aufruf: dorvalen-cli sun --date D --longitude GRAD[:MIN[:SEK]]O|W --latitude GRAD[:MIN[:SEK]]N|S "
       "--gmt H [--dst]\n"
       "Sonnenaufgang, Sonnenuntergang, die drei Dämmerungen und die Tageslänge nach der Uhr des Orts.\n",
       "usage: dorvalen-cli sun --date D --longitude DEG[:MIN[:SEC]]O|W --latitude DEG[:MIN[:SEC]]N|S "
       "--gmt H [--dst]\n"
       "Sunrise, sunset, the three twilights and the day length on the place's clock.\n"},
      {"Aufruf: dorvalen-cli moon --at \"JJJJ-MM-TT HH:MM\" --gmt H [--dst]\n"
       "Alter, Phase und Bildnummer des Mondes zu einer Ortszeit.\n",
       "usage: dorvalen-cli moon --at \"YYYY-MM-DD HH:MM\" --gmt H [--dst]\n"
       "The moon's age, phase and picture number at a local moment.\n"},
      {"Aufruf: dorvalen-cli holidays JAHR\nDie Feiertage eines Jahres (1901-2098).\n",
       "usage: dorvalen-cli holidays YEAR\nThe holidays of a year (1901-2098).\n"},
      {"Aufruf: dorvalen-cli church JAHR\nDie Sonntage des Kirchenjahres (1901-2098).\n",
       "usage: dorvalen-cli church YEAR\nThe Sundays of the church year (1901-2098).\n"},
      {"Aufruf: dorvalen-cli holiday DATUM\nDer Name des Feiertags an einem Datum, oder eine leere Zeile.\n",
       "usage: dorvalen-cli holiday DATE\nThe holiday name of a date, or an empty line.\n"},
      {"Aufruf: dorvalen-cli month JAHR MONAT\nDie Monatsliste: jeder Datensatz, der in den Monat fällt.\n",
       "usage: dorvalen-cli month YEAR MONTH\nThe month list: every record falling in the month.\n"},
      {"Aufruf: dorvalen-cli record N [--format text|json]\n"
       "Die Werte von Datensatz N der Hauptdatei (oder --file), wie der Datensatzeditor sie zeigt; eine\n"
       "Nummer hinter dem letzten Datensatz gibt die Werte eines neuen Datensatzes.\n",
       "usage: dorvalen-cli record N [--format text|json]\n"
       "The values of record N of the main file (or --file) as the record editor shows them; a number\n"
       "past the last record gives a new record's values.\n"},
      {"Aufruf: dorvalen-cli add [DATENSATZ-OPTIONEN]\n"
       "%1"
       "Beginnt mit einem neuen Datensatz und fügt ihn an die Hauptdatei (oder --file) an.\n",
       "usage: dorvalen-cli add [RECORD OPTIONS]\n"
       "%1"
       "Starts from a new record and appends it to the main file (or --file).\n"},
      {"Aufruf: dorvalen-cli replace N [DATENSATZ-OPTIONEN]\n"
       "%1"
       "Beginnt mit Datensatz N, wie er geladen wird, und schreibt ihn an seine Stelle; ohne --text\n"
       "bleibt der Text.\n",
       "usage: dorvalen-cli replace N [RECORD OPTIONS]\n"
       "%1"
       "Starts from record N as loaded and writes it in its place; without --text the text stays.\n"},
      {"Aufruf: dorvalen-cli list [--sort nr|text|date-year|date-month|date-day|color|lead|freq|group]\n"
       "                         [--format text|json]\n"
       "Die Datensätze von --file (Vorgabe: die Hauptdatei), einer je Zeile in der Reihenfolge der Liste:\n"
       "Nummer, Datum, Farbe, Vorlauftage, Häufigkeit, Gruppe und Vorschau (Zeilen mit \" | \" verbunden),\n"
       "durch TABs getrennt. JSON gibt Datum und Vorlauf wie geschrieben und die Zeilenhöhe in Twips.\n",
       "usage: dorvalen-cli list [--sort nr|text|date-year|date-month|date-day|color|lead|freq|group]\n"
       "                        [--format text|json]\n"
       "The records of --file (default: the main file), one per line in list order:\n"
       "record number, date, colour, lead days, frequency, group and preview (lines joined by \" | \"),\n"
       "separated by TABs. JSON gives date and lead as written and the row height in twips.\n"},
      {"Aufruf: dorvalen-cli delete N\nLöscht Datensatz N (Reihenfolge der Datei) aus --file; die Datei, wie "
       "sie "
       "war,\nwird ihre Sicherungskopie.\n",
       "usage: dorvalen-cli delete N\nDeletes record N (file order) from --file; the file as it was "
       "becomes its backup copy.\n"},
      {"Aufruf: dorvalen-cli undo [--force]\nKopiert die Sicherungskopie von --file über die Datei, solange "
       "die Datei\n"
       "noch genau das enthält, was die letzte Änderung schrieb. Mit --force auch sonst; der\n"
       "Inhalt davor bleibt dann als DATEI.undo erhalten.\n",
       "usage: dorvalen-cli undo [--force]\nCopies the backup copy of --file over it while the file still "
       "holds exactly\n"
       "what the last change wrote. With --force also otherwise; the content before is then kept\n"
       "as FILE.undo.\n"},
      {"Aufruf: dorvalen-cli auto-delete\nVerschiebt die abgelaufenen einmaligen Datensätze von --file nach "
       "deleted.dvx im Datenordner.\n",
       "usage: dorvalen-cli auto-delete\nMoves the expired one-time records of --file to "
       "deleted.dvx in the data folder.\n"},
      {"Aufruf: dorvalen-cli links\nDie mit der Hauptdatei verbundenen Dateien, eine je Zeile, wie "
       "geschrieben.\n",
       "usage: dorvalen-cli links\nThe files linked from the main file, one per line as written.\n"},
      {"Aufruf: dorvalen-cli link DATEI\nVerbindet DATEI (ein Name ohne Ordner liegt neben der Hauptdatei) "
       "und "
       "schreibt die Hauptdatei\nmit allen Verbindungen oben neu.\n",
       "usage: dorvalen-cli link FILE\nLinks FILE (a relative name lies beside the main file) and "
       "rewrites the main file\nwith every link on top.\n"},
      {"Aufruf: dorvalen-cli unlink DATEI\nEntfernt die Verbindung zu DATEI (geschrieben wie bei \"links\") "
       "und "
       "schreibt die Hauptdatei neu.\n",
       "usage: dorvalen-cli unlink FILE\nRemoves the link to FILE (written as in \"links\") and "
       "rewrites the main file.\n"},
      {"Aufruf: dorvalen-cli strings [--lang de|en]\n"
       "Die Texte der Oberfläche, einer je Zeile: Nummer TAB Text. Deutsche Nummern 1-83 (Vorgabe),\n"
       "englische 1001-1083.\n",
       "usage: dorvalen-cli strings [--lang de|en]\n"
       "The interface texts, one a line: number TAB text. German numbers 1-83 (default),\n"
       "English 1001-1083.\n"},
      {"Aufruf: dorvalen-cli add-birthday --name TEXT --date D [--format K] [--lead N] [--color C]\n"
       "Fügt einen Geburtstag an die Hauptdatei an wie \"Speichern\" der Geburtstagseingabe. --format K ist\n"
       "das K-te Geburtstagsformat (Vorgabe das gemerkte), --lead der Vorlauf in Tagen wie geschrieben,\n"
       "--color ein Farbwert (Rot + 256 Grün + 65536 Blau); ein Datum ohne Jahr liegt in diesem Jahr.\n",
       "usage: dorvalen-cli add-birthday --name TEXT --date D [--format K] [--lead N] [--color C]\n"
       "Appends a birthday record to the main file, as \"Speichern\" of the birthday entry does. --format K\n"
       "is the K-th birthday format (default the remembered one), --lead the lead time in days as written,\n"
       "--color a colour value (red + 256 green + 65536 blue); a date without a year is in this year.\n"},
      {"Aufruf: dorvalen-cli add-appointment --text TEXT --date D [--format K] [--lead N] [--color C]\n"
       "Fügt einen einmaligen Termin an die Hauptdatei an, wie es die Termineingabe tut.\n",
       "usage: dorvalen-cli add-appointment --text TEXT --date D [--format K] [--lead N] [--color C]\n"
       "Appends a one-time appointment record to the main file, as the appointment entry does.\n"},
      {"Aufruf: dorvalen-cli import CSV [--names 1|2] [--format K] [--lead N] [--color C]\n"
       "Übernimmt die Geburtstage einer Datei mit Kommas (\"Name, Datum\", oder mit --names 2\n"
       "\"Name1, Name2, Datum\") in die Hauptdatei und gibt den Stand am Ende aus.\n",
       "usage: dorvalen-cli import CSV [--names 1|2] [--format K] [--lead N] [--color C]\n"
       "Imports the birthdays of a comma-separated file (\"Name, Datum\", or with --names 2\n"
       "\"Name1, Name2, Datum\") into the main file and prints the final status.\n"},
      {"Aufruf: dorvalen-cli import-vcard DATEI [--format K|json] [--lead N] [--color C] [--dry-run]\n"
       "Übernimmt die Geburtstage und Jahrestage einer vCard-Datei in die Hauptdatei, ohne die schon\n"
       "vorhandenen, und gibt die Zusammenfassung aus; unlesbare Karten stehen auf stderr. --dry-run\n"
       "zeigt die Datensätze, ohne zu schreiben, mit --format json als JSON.\n",
       "usage: dorvalen-cli import-vcard FILE [--format K|json] [--lead N] [--color C] [--dry-run]\n"
       "Imports the birthdays and anniversaries of a vCard file into the main file, leaving out those\n"
       "already there, and prints the summary; unreadable cards go to stderr. --dry-run shows the\n"
       "records without writing, as JSON with --format json.\n"},
      {"Aufruf: dorvalen-cli new-file NAME [--link DATEI]... [--start] [--force]\n"
       "Legt eine Datendatei mit den Verbindungen (sortiert) an und gibt ihren Pfad aus. Ein Name ohne "
       "\"/\"\n"
       "kommt in den Datenordner; \".dvx\" wird angehängt. --start speichert sie als Startdatei;\n"
       "eine vorhandene Datei wird nur mit --force ersetzt.\n",
       "usage: dorvalen-cli new-file NAME [--link FILE]... [--start] [--force]\n"
       "Creates a data file holding the links (sorted) and prints its path. A name without \"/\"\n"
       "goes into the data folder; \".dvx\" is appended. --start stores it as the start file;\n"
       "an existing file is replaced only with --force.\n"},
      {"Aufruf: dorvalen-cli convert QUELLE ZIEL [--force]\n"
       "Kopiert eine ältere Datei mit Farbnamen nach ZIEL, mit Farbnummern; ein vorhandenes ZIEL wird nur\n"
       "mit --force ersetzt.\n",
       "usage: dorvalen-cli convert SOURCE TARGET [--force]\n"
       "Copies an older record file with colour names into TARGET with colour numbers; an existing\n"
       "TARGET is replaced only with --force.\n"},
      {"Aufruf: dorvalen-cli formats birthday|appointment\n"
       "Die Formate der Schnelleingabe: Nummer und Bezeichnung, dann die Texte vor und nach dem Namen.\n",
       "usage: dorvalen-cli formats birthday|appointment\n"
       "The quick-entry formats: number and label, then the texts before and after the name.\n"},
      {"Aufruf: dorvalen-cli calendar JAHR MONAT [--format text|json]\n"
       "Der Übersichtskalender: die Tage des Monats, Montag zuerst, Tage mit Datensätzen mit \"*\" "
       "markiert;\n"
       "JSON fügt zu jedem Tag den Feiertag und die Texte hinzu.\n",
       "usage: dorvalen-cli calendar YEAR MONTH [--format text|json]\n"
       "The overview calendar: the month's days Monday first, days with records marked \"*\";\n"
       "JSON adds each day's holiday and texts.\n"},
      {"Aufruf: dorvalen-cli places\n"
       "Die Orte aus orte.dat: Name, Länge, Breite, Unterschied zu GMT und Höhe, durch TAB getrennt.\n",
       "usage: dorvalen-cli places\n"
       "The places of orte.dat: name, longitude, latitude, GMT difference and height, TAB-separated.\n"},
      {"Aufruf: dorvalen-cli notify [--dry-run] [--format text|json]\n"
       "Schickt einmal die Benachrichtigung des Desktops über die heute neu fälligen Einträge (für einen\n"
       "Timer oder cron), nach Tagen ohne Lauf davor die der seither verpassten. --dry-run gibt sie\n"
       "stattdessen aus, mit --format json die fälligen als JSON. Ende 0, wenn sie geschickt wurden oder\n"
       "nichts fällig war, 1, wenn kein Benachrichtigungsdienst antwortet.\n",
       "usage: dorvalen-cli notify [--dry-run] [--format text|json]\n"
       "Sends the desktop notification of the entries newly due today once (for a timer or cron), after\n"
       "days without a run first the one of what was missed since. --dry-run prints them instead, the\n"
       "due one as JSON with --format json. Exit 0 when they were sent or nothing was due, 1 when no\n"
       "notification service answers.\n"},
      {"Aufruf: dorvalen-cli export-ics [--from DATUM] [--days N] [--output DATEI]\n"
       "Jedes Ereignis der Hauptdatei und ihrer verbundenen Dateien von --from (Vorgabe: vor 30 Tagen) an\n"
       "für --days Tage (Vorgabe 761) als ganztägiger Termin mit dem Text der Anzeige, als iCalendar nach\n"
       "DATEI oder auf die Standardausgabe.\n",
       "usage: dorvalen-cli export-ics [--from DATE] [--days N] [--output FILE]\n"
       "Every event of the main file and its linked files from --from (default: 30 days ago) for --days\n"
       "days (default 761) as an all-day event with the display's text, as iCalendar into FILE or to\n"
       "standard output.\n"},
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
       "owner may read.\n"},
      {"Aufruf: dorvalen-cli publish --url URL [--user NAME] [--password-file DATEI] [--from DATUM] [--days "
       "N]\n"
       "Legt die Ereignisse des Exports einzeln in den CalDAV-Kalender URL (https://, oder http:// zu "
       "diesem\n"
       "Rechner), ändert geänderte und entfernt die früher veröffentlichten, die es nicht mehr gibt; "
       "Termine\n"
       "anderer Datenordner und Programme bleiben. Das Passwort ist die erste Zeile von DATEI, die nur Sie\n"
       "lesen dürfen (chmod 600).\n",
       "usage: dorvalen-cli publish --url URL [--user NAME] [--password-file FILE] [--from DATE] [--days N]\n"
       "Puts the export's events one by one into the CalDAV calendar URL (https://, or http:// to this\n"
       "machine), changes changed ones and removes those published earlier that are gone; events of other\n"
       "data folders and programs stay. The password is the first line of FILE, which only you may read\n"
       "(chmod 600).\n"},
  };
  // The reference points to the static map, not to a copy, so iterators and entries found in it
  // stay valid after the call for as long as the program's static objects exist.
  return entries;
}

} // namespace dv
