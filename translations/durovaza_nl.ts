<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>durovaza</name>
    <message>
        <source>Try 'durovaza --help' for more information.</source>
        <translation>Probeer 'durovaza --help' voor meer informatie.</translation>
    </message>
    <message>
        <source>DU Rovaza, an editor and solver for nonograms ("Japanse puzzels").
Opens FILE, a puzzle document (.zyd) or template (.zyt), or else the built-in Demo puzzle.</source>
        <translation>DU Rovaza, een editor en oplosser voor nonogrammen ("Japanse puzzels").
Opent BESTAND, een puzzeldocument (.zyd) of sjabloon (.zyt), of anders de ingebouwde Demo-puzzel.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en stoppen.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en stoppen.</translation>
    </message>
    <message>
        <source>The puzzle to open; a template opens as a new puzzle without a name.</source>
        <translation>De puzzel om te openen; een sjabloon opent als een nieuwe puzzel zonder naam.</translation>
    </message>
    <message>
        <source>one FILE at most, %1 given</source>
        <translation>hoogstens één BESTAND, %1 gegeven</translation>
    </message>
    <message>
        <source>no display found; set DISPLAY or run under Xvfb</source>
        <translation>geen beeldscherm gevonden; zet DISPLAY of start onder Xvfb</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[BESTAND]</translation>
    </message>
</context>
</TS>
