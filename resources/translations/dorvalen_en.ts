<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
</context>
</TS>
