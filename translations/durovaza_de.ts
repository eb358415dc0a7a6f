<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>durovaza</name>
    <message>
        <source>Try 'durovaza --help' for more information.</source>
        <translation>Mehr Informationen mit 'durovaza --help'.</translation>
    </message>
    <message>
        <source>DU Rovaza, an editor and solver for nonograms ("Japanse puzzels").
Opens FILE, a puzzle document (.zyd) or template (.zyt), or else the built-in Demo puzzle.</source>
        <translation>DU Rovaza, ein Editor und Löser für Nonogramme ("Japanse puzzels").
Öffnet DATEI, ein Rätseldokument (.zyd) oder eine Vorlage (.zyt), sonst das eingebaute Demo-Rätsel.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>The puzzle to open; a template opens as a new puzzle without a name.</source>
        <translation>Das zu öffnende Rätsel; eine Vorlage öffnet sich als neues Rätsel ohne Namen.</translation>
    </message>
    <message>
        <source>one FILE at most, %1 given</source>
        <translation>höchstens eine DATEI, %1 angegeben</translation>
    </message>
    <message>
        <source>no display found; set DISPLAY or run under Xvfb</source>
        <translation>kein Bildschirm gefunden; DISPLAY setzen oder unter Xvfb starten</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
</context>
</TS>
