<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>dv::AboutBox</name>
    <message>
        <source>Klicken um Mail zu schicken</source>
        <translation>Click to send a mail</translation>
    </message>
    <message>
        <source>Klicken um Browser zu starten</source>
        <translation>Click to open the browser</translation>
    </message>
</context>
<context>
    <name>dv::AstronomyDialog</name>
    <message>
        <source>Sobald ein gültiges Datum eingegeben wird, werden die Daten neu berechnet</source>
        <translation>As soon as a valid date is typed the values are calculated again</translation>
    </message>
    <message>
        <source>Datum per Kalender eingeben</source>
        <translation>Pick the date from a calendar</translation>
    </message>
</context>
<context>
    <name>dv::BirthdayImportWindow</name>
    <message>
        <source>Alle Dateien (*.*)|*.*|Kommabegrenzte Text Datei (*.csv)|*.csv|Text Dateien (*.txt)|*.txt</source>
        <translation>All files (*.*)|*.*|Comma-separated text file (*.csv)|*.csv|Text files (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)|*.*|Dorvalen Dateien (*.dvx)|*.dvx|Text Dateien (*.txt)|*.txt</source>
        <translation>All files (*.*)|*.*|Dorvalen files (*.dvx)|*.dvx|Text files (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Datei suchen...</source>
        <translation>Find file...</translation>
    </message>
    <message>
        <source>Geburtstage Importieren</source>
        <translation>Import birthdays</translation>
    </message>
    <message>
        <source>Datensatz Format</source>
        <translation>Record format</translation>
    </message>
    <message>
        <source>Gibt das Format an in dem die Geburtstage später erscheinen</source>
        <translation>The format the birthdays will appear in</translation>
    </message>
    <message>
        <source>Import Dateiformat</source>
        <translation>Import file format</translation>
    </message>
    <message>
        <source>Name, Datum</source>
        <translation>Name, date</translation>
    </message>
    <message>
        <source>Name1, Name2, Datum</source>
        <translation>Name1, Name2, date</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Import - Datei</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>Dorvalen - Datei</source>
        <translation>Dorvalen file</translation>
    </message>
    <message>
        <source>Vorlauf:</source>
        <translation>Lead:</translation>
    </message>
</context>
<context>
    <name>dv::CalendarOptionsPage</name>
    <message>
        <source>Passwort…</source>
        <translation>Password…</translation>
    </message>
    <message>
        <source>nach jeder Änderung und täglich veröffentlichen</source>
        <translation>publish after each change and daily</translation>
    </message>
    <message>
        <source>Kalender-URL:</source>
        <translation>Calendar URL:</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Kalender-URL: </source>
        <translation>Calendar URL: </translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Passwort des Kalenders:</source>
        <translation>Password of the calendar:</translation>
    </message>
    <message>
        <source>Das Passwort konnte nicht gespeichert werden.</source>
        <translation>The password could not be stored.</translation>
    </message>
    <message>
        <source>Das Passwort liegt im Schlüsselbund des Desktops.</source>
        <translation>The password is kept in the desktop&apos;s keyring.</translation>
    </message>
    <message>
        <source>Das Passwort liegt in einer nur für Sie lesbaren Datei: %1</source>
        <translation>The password is kept in a file only you can read: %1</translation>
    </message>
    <message>
        <source>Das Passwort wird mit OK gespeichert.</source>
        <translation>The password is stored when you press OK.</translation>
    </message>
    <message>
        <source>Kein Passwort gespeichert.</source>
        <translation>No password stored.</translation>
    </message>
</context>
<context>
    <name>dv::CalendarPublishing</name>
    <message>
        <source>Kalender wird veröffentlicht…</source>
        <translation>Publishing the calendar…</translation>
    </message>
    <message>
        <source>Kalender veröffentlicht: %1</source>
        <translation>Calendar published: %1</translation>
    </message>
    <message>
        <source>Kalender nicht veröffentlicht: %1</source>
        <translation>Calendar not published: %1</translation>
    </message>
    <message>
        <source>Kalender nicht veröffentlicht: Der Datenordner ist nicht beschreibbar</source>
        <translation>Calendar not published: the data folder cannot be written</translation>
    </message>
</context>
<context>
    <name>dv::ContactSyncing</name>
    <message>
        <source>Adressbuch: Abgleich läuft…</source>
        <translation>Address book: syncing…</translation>
    </message>
</context>
<context>
    <name>dv::ContactsOptionsPage</name>
    <message>
        <source>https://… oder ein Ordner mit .vcf-Dateien</source>
        <translation>https://… or a folder of .vcf files</translation>
    </message>
    <message>
        <source>Passwort…</source>
        <translation>Password…</translation>
    </message>
    <message>
        <source>Geburtstage aus dem Adressbuch übernehmen</source>
        <translation>Take the birthdays from the address book</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Jetzt abgleichen</source>
        <translation>Sync now</translation>
    </message>
    <message>
        <source>Der Abgleich schreibt diese Datei jedes Mal neu: Änderungen darin gelten bis zum nächsten Abgleich. Geburtstage, die Ihre eigenen Dateien schon haben, bleiben draußen.</source>
        <translation>Each sync writes this file anew: edits in it last until the next sync. Birthdays your own files already have stay out.</translation>
    </message>
    <message>
        <source>Adressbuch:</source>
        <translation>Address book:</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Vorlauf:</source>
        <translation>Lead:</translation>
    </message>
    <message>
        <source>Adressbuch</source>
        <translation>Address book</translation>
    </message>
    <message>
        <source>Adressbuch: </source>
        <translation>Address book: </translation>
    </message>
    <message>
        <source>Ordner nicht gefunden: </source>
        <translation>Folder not found: </translation>
    </message>
    <message>
        <source>Das Passwort konnte nicht gespeichert werden.</source>
        <translation>The password could not be stored.</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Passwort des Adressbuchs:</source>
        <translation>Password of the address book:</translation>
    </message>
</context>
<context>
    <name>dv::DateSortDialog</name>
    <message>
        <source>Sortierung für Datum auswählen</source>
        <translation>Choose how dates sort</translation>
    </message>
    <message>
        <source>Sortierung nach</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Aufwärts</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Abwärts</source>
        <translation>Descending</translation>
    </message>
</context>
<context>
    <name>dv::CatchUpWindow</name>
    <message>
        <source>Verpasst und fällig</source>
        <translation>Missed and due</translation>
    </message>
    <message>
        <source>Nichts</source>
        <translation>Nothing</translation>
    </message>
    <message>
        <source>Verpasst</source>
        <translation>Missed</translation>
    </message>
    <message>
        <source>Heute fällig</source>
        <translation>Due today</translation>
    </message>
    <message>
        <source>Abhaken, was erledigt ist:</source>
        <translation>Tick what is done:</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dv::DaysAheadDialog</name>
    <message>
        <source>Tage</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
</context>
<context>
    <name>dv::HelpBrowser</name>
    <message>
        <source>Dorvalen - Hilfe</source>
        <translation>Dorvalen - Help</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Dorvalen - Hilfe: %1</source>
        <translation>Dorvalen - Help: %1</translation>
    </message>
</context>
<context>
    <name>dv::MainWindow</name>
    <message>
        <source>&amp;Stand By</source>
        <translation>&amp;Stand By</translation>
    </message>
    <message>
        <source>Kirchliche &amp;Sonntage berechnen</source>
        <translation>Church &amp;Sundays</translation>
    </message>
    <message>
        <source>Geburtstage aus Adressbuch importieren…</source>
        <translation>Import birthdays from address book…</translation>
    </message>
    <message>
        <source>Als Kalender exportieren…</source>
        <translation>Export as calendar…</translation>
    </message>
    <message>
        <source>Verpasst und fällig…</source>
        <translation>Missed and due…</translation>
    </message>
    <message>
        <source>Als Kalender exportieren</source>
        <translation>Export as calendar</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Hauptfenster exportieren</source>
        <translation>Export main window</translation>
    </message>
    <message>
        <source>Hauptfenster drucken</source>
        <translation>Print main window</translation>
    </message>
    <message>
        <source>Geburtstage importieren</source>
        <translation>Import birthdays</translation>
    </message>
    <message>
        <source>Geburtstage eingeben</source>
        <translation>Add birthdays</translation>
    </message>
    <message>
        <source>Termin eingeben</source>
        <translation>Add appointment</translation>
    </message>
    <message>
        <source>Datensatz eingeben</source>
        <translation>Edit record</translation>
    </message>
    <message>
        <source>Datensatzliste aufrufen</source>
        <translation>Open the record list</translation>
    </message>
    <message>
        <source>Feiertage berechnen</source>
        <translation>Calculate holidays</translation>
    </message>
    <message>
        <source>astronomischen Berechnungen</source>
        <translation>Astronomical calculations</translation>
    </message>
    <message>
        <source>Daten der nächsten xx Tage anzeigen</source>
        <translation>Show the next xx days</translation>
    </message>
    <message>
        <source>Optionen und Einstellungen</source>
        <translation>Options and settings</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Editor auswählen</source>
        <translation>Choose the editor</translation>
    </message>
    <message>
        <source>Programme|*</source>
        <translation>Programs|*</translation>
    </message>
    <message>
        <source>Text Dateien (*.txt)|*.txt|All Files (*.*)|*.*|RTF-Files (*.rtf)|*.rtf</source>
        <translation>Text files (*.txt)|*.txt|All Files (*.*)|*.*|RTF files (*.rtf)|*.rtf</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Anzeige einmalig für die nächsten %1 Tage: %2</source>
        <translation>Shown once for the next %1 days: %2</translation>
    </message>
    <message>
        <source>%1. Tag</source>
        <translation>Day %1</translation>
    </message>
    <message>
        <source>%1. Woche</source>
        <translation>Week %1</translation>
    </message>
    <message>
        <source>%1. Quartal</source>
        <translation>Quarter %1</translation>
    </message>
    <message>
        <source>Der Datenordner ist nicht beschreibbar.</source>
        <translation>The data folder cannot be written.</translation>
    </message>
</context>
<context>
    <name>dv::MessagePrompts</name>
    <message>
        <source>Als PDF-Datei drucken</source>
        <translation>Print to a PDF file</translation>
    </message>
</context>
<context>
    <name>dv::MissedEventsDialog</name>
    <message>
        <source>Seit dem letzten Start (%1) abgelaufen...</source>
        <translation>Expired since the last start (%1)...</translation>
    </message>
</context>
<context>
    <name>dv::MonthListWindow</name>
    <message>
        <source>linker Rand (mm):</source>
        <translation>Left margin (mm):</translation>
    </message>
    <message>
        <source>Oberer Rand (mm):</source>
        <translation>Top margin (mm):</translation>
    </message>
    <message>
        <source>Ausdruck Höhe (mm):</source>
        <translation>Print height (mm):</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Schriftart für den Ausdruck</source>
        <translation>Font of the printout</translation>
    </message>
    <message>
        <source>Monatsliste %1</source>
        <translation>Monthly list %1</translation>
    </message>
    <message>
        <source>Die Zahl ist zu groß: %1</source>
        <translation>The number is too large: %1</translation>
    </message>
    <message>
        <source>Der Drucker kann nicht benutzt werden.</source>
        <translation>The printer cannot be used.</translation>
    </message>
    <message>
        <source>Der Drucker kann keine neue Seite beginnen.</source>
        <translation>The printer cannot start a new page.</translation>
    </message>
    <message>
        <source>Der Ausdruck ist fehlgeschlagen.</source>
        <translation>The printout failed.</translation>
    </message>
</context>
<context>
    <name>dv::OptionsDialog</name>
    <message>
        <source>Durchsucht die Verzeichnisse</source>
        <translation>Browses the folders</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Astronomisches</source>
        <translation>Astronomy</translation>
    </message>
    <message>
        <source>Diverses</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Datei die beim Start von Dorvalen geladen werden soll</source>
        <translation>File loaded when Dorvalen starts</translation>
    </message>
    <message>
        <source>Editor Dateiname, der mit der dem Menüpunkt Texteditor starten gestartet wird</source>
        <translation>File name of the editor that the menu entry Start text editor runs</translation>
    </message>
    <message>
        <source>Gibt die Standard Datei mit den Einfügtexten an</source>
        <translation>The default file of insertion texts</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Start Daten Datei</source>
        <translation>Start data file</translation>
    </message>
    <message>
        <source>Standard Text Editor</source>
        <translation>Default text editor</translation>
    </message>
    <message>
        <source>Programme (*)|*</source>
        <translation>Programs (*)|*</translation>
    </message>
    <message>
        <source>Einfüg Text Datei</source>
        <translation>Insertion text file</translation>
    </message>
    <message>
        <source>Start Daten Datei:</source>
        <translation>Start data file:</translation>
    </message>
    <message>
        <source>Standard Text Editor:</source>
        <translation>Default text editor:</translation>
    </message>
    <message>
        <source>Einfüg Text Datei:</source>
        <translation>Insertion text file:</translation>
    </message>
    <message>
        <source>Sound Effekte</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>Sound Datei</source>
        <translation>Sound file</translation>
    </message>
    <message>
        <source>Sound Dateien (*.wav *.ogg *.oga)|*.wav *.ogg *.oga</source>
        <translation>Sound files (*.wav *.ogg *.oga)|*.wav *.ogg *.oga</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Gibt den Ort an der für Berechnungen im Anzeigefenster benutzt wird</source>
        <translation>The place used for the calculations in the display</translation>
    </message>
    <message>
        <source>Längengrad:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Breitengrad:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Ort:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Unterschied zur GMT: (Zeitzone)</source>
        <translation>Difference to GMT: (time zone)</translation>
    </message>
    <message>
        <source>Höhe über NN:</source>
        <translation>Height above sea level:</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Auswahl von Schriftart und -größe für das Anzeigefenster </source>
        <translation>Choose the font and size of the display </translation>
    </message>
    <message>
        <source>keine Leerzeilen </source>
        <translation>no blank lines </translation>
    </message>
    <message>
        <source>keine Leerzeilen zwischen den Datensätzen anzeigen</source>
        <translation>show no blank lines between the records</translation>
    </message>
    <message>
        <source>abgelaufene Termine anzeigen</source>
        <translation>show expired appointments</translation>
    </message>
    <message>
        <source>Gruppen ausschalten</source>
        <translation>switch groups off</translation>
    </message>
    <message>
        <source>Stand By Modus</source>
        <translation>Stand By mode</translation>
    </message>
    <message>
        <source>Benachrichtigungen des Desktops</source>
        <translation>Desktop notifications</translation>
    </message>
    <message>
        <source>am Tag des Ereignisses</source>
        <translation>on the day of the event</translation>
    </message>
    <message>
        <source>am Tag des Ereignisses und am Tag davor</source>
        <translation>on the day of the event and the day before</translation>
    </message>
    <message>
        <source>ab Beginn der Vorlaufzeit</source>
        <translation>from the start of the lead time</translation>
    </message>
    <message>
        <source>1. März</source>
        <translation>1 March</translation>
    </message>
    <message>
        <source>28. Februar</source>
        <translation>28 February</translation>
    </message>
    <message>
        <source>Dorvalen beim Anmelden am Desktop starten</source>
        <translation>Start Dorvalen when logging in to the desktop</translation>
    </message>
    <message>
        <source>nur beim 1. Start am Tag</source>
        <translation>only at the first start of the day</translation>
    </message>
    <message>
        <source>nur Benachrichtigung</source>
        <translation>notification only</translation>
    </message>
    <message>
        <source>Beim Anmelden nur die Benachrichtigung des Desktops, ohne das Fenster</source>
        <translation>At login only the desktop notification, without the window</translation>
    </message>
    <message>
        <source>Light Version starten</source>
        <translation>Start the Light edition</translation>
    </message>
    <message>
        <source>Auf diesem System gibt es keine Light-Version</source>
        <translation>There is no Light edition on this system</translation>
    </message>
    <message>
        <source>Standard Text Farbe:</source>
        <translation>Default text colour:</translation>
    </message>
    <message>
        <source>Standard Hintergrund:</source>
        <translation>Default background:</translation>
    </message>
    <message>
        <source>Minuten nach dem Dorvalen aktualisiert wird</source>
        <translation>minutes after which Dorvalen refreshes</translation>
    </message>
    <message>
        <source>Geburtstage am 29. Februar in anderen Jahren am:</source>
        <translation>Birthdays on 29 February in other years on:</translation>
    </message>
    <message>
        <source>deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Fehler bei der Soundausgabe</source>
        <translation>Error playing the sound</translation>
    </message>
</context>
<context>
    <name>dv::OverviewCalendar</name>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Übersichtskalender</source>
        <translation>Overview calendar</translation>
    </message>
</context>
<context>
    <name>dv::QuickEntryWindow</name>
    <message>
        <source>Alle Datein (*.*)|*.*|Dorvalen Dateien (*.dvx)|*.dvx|Text Dateien (*.txt)|*.txt</source>
        <translation>All files (*.*)|*.*|Dorvalen files (*.dvx)|*.dvx|Text files (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Geburtstag eingeben</source>
        <translation>Add birthday</translation>
    </message>
    <message>
        <source>Termin eingeben</source>
        <translation>Add appointment</translation>
    </message>
    <message>
        <source>Datum per Kalender eingeben</source>
        <translation>Pick the date from a calendar</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern + Zurück</source>
        <translation>Save + back</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Dorvalen - Datei:</source>
        <translation>Dorvalen file:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Vorlauf:</source>
        <translation>Lead:</translation>
    </message>
    <message>
        <source>Dorvalen - Datei</source>
        <translation>Dorvalen file</translation>
    </message>
</context>
<context>
    <name>dv::RecordEditorWindow</name>
    <message>
        <source>immer</source>
        <translation>always</translation>
    </message>
    <message>
        <source>Ereignis wird immer angezeigt</source>
        <translation>The event is always shown</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>yearly</translation>
    </message>
    <message>
        <source>Ereignis wird jährlich angezeigt</source>
        <translation>The event is shown every year</translation>
    </message>
    <message>
        <source>einmal</source>
        <translation>once</translation>
    </message>
    <message>
        <source>Ereignis wird nur zum Datum (und entsprechend Vorlaufzeit davor) angezeigt</source>
        <translation>The event is shown only on its date (and the lead days before)</translation>
    </message>
    <message>
        <source>periodisch</source>
        <translation>periodic</translation>
    </message>
    <message>
        <source>Ereignis wird in einem festen Abstand von Tagen angezeigt</source>
        <translation>The event is shown at a fixed interval of days</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>monthly</translation>
    </message>
    <message>
        <source>Ereignis wird monatlich wiederholt (z.B. 15. des Monats oder 2.Sonntag im Monat)</source>
        <translation>The event repeats monthly (e.g. the 15th of the month or the 2nd Sunday of the month)</translation>
    </message>
    <message>
        <source>Datensatzeditor</source>
        <translation>Record editor</translation>
    </message>
    <message>
        <source>Rechtsklick für Einfügemenü</source>
        <translation>Right-click for the insertion menu</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichert die Änderungen und kehrt zur Liste zurück</source>
        <translation>Saves the changes and goes back to the list</translation>
    </message>
    <message>
        <source>Anfügen</source>
        <translation>Append</translation>
    </message>
    <message>
        <source>Änderungen werden als neuer Datensatz angefügt</source>
        <translation>The changes are appended as a new record</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Änderungen werden nicht gespeichert</source>
        <translation>The changes are not saved</translation>
    </message>
    <message>
        <source>Vorschau:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>Einstellungen des Datensatz</source>
        <translation>Record settings</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Datum per Kalender eingeben</source>
        <translation>Pick the date from a calendar</translation>
    </message>
    <message>
        <source>Vorlaufzeit (Tage):</source>
        <translation>Lead time (days):</translation>
    </message>
    <message>
        <source>Periode (Tage):</source>
        <translation>Period (days):</translation>
    </message>
    <message>
        <source>Wievielter im Monat:</source>
        <translation>Day of the month:</translation>
    </message>
    <message>
        <source>Gruppe:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Gruppierung für Anzeige</source>
        <translation>Grouping in the display</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Einfügemenü (Umschalt+F10)</source>
        <translation>Insertion menu (Shift+F10)</translation>
    </message>
    <message>
        <source>Einfügemenü</source>
        <translation>Insertion menu</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Weekday</translation>
    </message>
</context>
<context>
    <name>dv::RecordListWindow</name>
    <message>
        <source>Die Änderungen der verbundenen Dateien sind noch nicht gespeichert.<byte value="xd"/>
Jetzt speichern?</source>
        <translation>The changes to the linked files are not saved yet.<byte value="xd"/>
Save them now?</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Verbindung mit %1 löschen?</source>
        <translation>Remove the link to %1?</translation>
    </message>
    <message>
        <source>Datensatz Liste</source>
        <translation>Record list</translation>
    </message>
    <message>
        <source>aktuelle Datei</source>
        <translation>current file</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Text, Datum oder Gruppe (Strg+F)</source>
        <translation>Text, date or group (Ctrl+F)</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Öffnet eine neue Datei</source>
        <translation>Opens another file</translation>
    </message>
    <message>
        <source>Speichert die Datei unter neuem Namen</source>
        <translation>Saves the file under a new name</translation>
    </message>
    <message>
        <source>Angezeigt wird:</source>
        <translation>Shown:</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Zeigt Hauptdatei an</source>
        <translation>Shows the main file</translation>
    </message>
    <message>
        <source>Verbundene Dateien:</source>
        <translation>Linked files:</translation>
    </message>
    <message>
        <source>Zeigt verbundene Datei an</source>
        <translation>Shows the linked file</translation>
    </message>
    <message>
        <source>Verbindet neue Datei mit Hauptdatei</source>
        <translation>Links another file to the main file</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Unlink</translation>
    </message>
    <message>
        <source>Trennt verbunden Datei von Hauptdatei</source>
        <translation>Unlinks the file from the main file</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Zum Bearbeiten auf die 1. Spalte, zum Sortieren auf die Kopfzeile klicken</source>
        <translation>Click the first column to edit, the header to sort</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>macht letzte Aktion rückgängig</source>
        <translation>undoes the last action</translation>
    </message>
    <message>
        <source>Schliesst das Fenster</source>
        <translation>Closes the window</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>erstellt einen neuen Datensatz</source>
        <translation>creates a new record</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Löscht markierten Datensatz, bzw. letzten Datensatz falls keiner markiert</source>
        <translation>Deletes the selected record, or the last one if none is selected</translation>
    </message>
    <message>
        <source>Auto Löschen</source>
        <translation>Auto delete</translation>
    </message>
    <message>
        <source>Löscht automatisch abgelaufen Datensätze </source>
        <translation>Deletes expired records automatically </translation>
    </message>
    <message>
        <source>Farbe:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Datensätze</source>
        <translation>Records</translation>
    </message>
</context>
<context>
    <name>dv::RecordTableModel</name>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Textvorschau (nicht immer exakt, v.a. bei monatl. und period. Datensätzen)</source>
        <translation>Text preview (not always exact, especially for monthly and periodic records)</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Vorl.</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>wie oft</source>
        <translation>How often</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>yearly</translation>
    </message>
    <message>
        <source>immer</source>
        <translation>always</translation>
    </message>
    <message>
        <source>einmal</source>
        <translation>once</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>monthly</translation>
    </message>
</context>
<context>
    <name>dv::ReminderStagesPage</name>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Tage vorher</source>
        <translation>Days before</translation>
    </message>
    <message>
        <source>alle anderen</source>
        <translation>all others</translation>
    </message>
    <message>
        <source>zum Beispiel 14, 7, 1, 0</source>
        <translation>for example 14, 7, 1, 0</translation>
    </message>
    <message>
        <source>Tage vor dem Ereignis, an denen der Desktop benachrichtigt wird. Leer: wie unter Diverses eingestellt; &quot;-&quot;: nie.</source>
        <translation>Days before the event on which the desktop is notified. Empty: as set under Miscellaneous; &quot;-&quot;: never.</translation>
    </message>
    <message>
        <source>Erinnerungen</source>
        <translation>Reminders</translation>
    </message>
</context>
<context>
    <name>dv::RepeatsBox</name>
    <message>
        <source>Wiederholungen anzeigen</source>
        <translation>Show repetitions</translation>
    </message>
    <message>
        <source>Jeden Tag zeigen, auf den ein Datensatz fällt, nicht nur seinen Jahrestag</source>
        <translation>Show every day a record falls on, not only its anniversary</translation>
    </message>
</context>
<context>
    <name>dv::SplashScreen</name>
    <message>
        <source>Ihr persönlicher Erinnerungskalender</source>
        <translation>Your personal reminder calendar</translation>
    </message>
</context>
<context>
    <name>dv::TrayIcon</name>
    <message>
        <source>Dorvalen anzeigen</source>
        <translation>Show Dorvalen</translation>
    </message>
    <message>
        <source>Dorvalen beenden</source>
        <translation>Quit Dorvalen</translation>
    </message>
</context>
<context>
    <name>dv::VcardImportWindow</name>
    <message>
        <source>vCard Dateien (*.vcf)|*.vcf|Alle Dateien (*.*)|*.*</source>
        <translation>vCard files (*.vcf)|*.vcf|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Dorvalen Dateien (*.dvx)|*.dvx|Alle Dateien (*.*)|*.*</source>
        <translation>Dorvalen files (*.dvx)|*.dvx|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Datei suchen...</source>
        <translation>Find file...</translation>
    </message>
    <message>
        <source>Geburtstage aus Adressbuch importieren</source>
        <translation>Import birthdays from address book</translation>
    </message>
    <message>
        <source>Gibt das Format an in dem die Geburtstage später erscheinen</source>
        <translation>The format the birthdays will appear in</translation>
    </message>
    <message>
        <source>Steht hinter dem Namen; Rechtsklick für Einfügemenü</source>
        <translation>Follows the name; right-click for the insertion menu</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Unlesbare Karten</source>
        <translation>Unreadable cards</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>vCard - Datei</source>
        <translation>vCard file</translation>
    </message>
    <message>
        <source>Dorvalen - Datei</source>
        <translation>Dorvalen file</translation>
    </message>
    <message>
        <source>Datensatz Format</source>
        <translation>Record format</translation>
    </message>
    <message>
        <source>Text ohne Geburtsjahr</source>
        <translation>Text without year of birth</translation>
    </message>
    <message>
        <source>Vorlauf:</source>
        <translation>Lead:</translation>
    </message>
    <message>
        <source>Gefundene Daten (abgehakte werden importiert):</source>
        <translation>Dates found (the ticked ones are imported):</translation>
    </message>
    <message>
        <source>%1 neue Daten gefunden, %2 schon vorhanden</source>
        <translation>%1 new dates found, %2 already there</translation>
    </message>
    <message>
        <source>Text für Hochzeitstage</source>
        <translation>Text for wedding anniversaries</translation>
    </message>
    <message>
        <source>Steht hinter „Name: “; Rechtsklick für Einfügemenü</source>
        <translation>Follows “Name: ”; right-click for the insertion menu</translation>
    </message>
</context>
<context>
    <name>dv::YearListWindow</name>
    <message>
        <source>Berechnung von Feiertagen 1901-2098</source>
        <translation>Holidays 1901-2098</translation>
    </message>
    <message>
        <source>Kirchliche Sonn- und Feiertage berechnen (evang.)</source>
        <translation>Church Sundays and holidays (Protestant)</translation>
    </message>
    <message>
        <source>Bei Eingabe eines Jahres zwischen 1900 und 2099 erfolgt automatische Berechnung</source>
        <translation>Typing a year between 1900 and 2099 calculates it at once</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
</context>
</TS>
