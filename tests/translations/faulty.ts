<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TfrmDuRovaza</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %1</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle has one solution; </source>
        <translation>De puzzel heeft één oplossing;</translation>
    </message>
    <message>
        <source>Paused
P goes on</source>
        <translation>Gepauzeerd, P gaat verder</translation>
    </message>
</context>
</TS>
