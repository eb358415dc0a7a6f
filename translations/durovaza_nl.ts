<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>line logic alone</source>
        <translation>alleen lijnlogica</translation>
    </message>
    <message>
        <source>needs probing</source>
        <translation>vraagt uitproberen</translation>
    </message>
    <message>
        <source>needs search</source>
        <translation>vraagt zoeken</translation>
    </message>
</context>
<context>
    <name>TAutoCompleteCommand</name>
    <message>
        <source>Auto complete</source>
        <translation>Automatisch aanvullen</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconden</translation>
    </message>
    <message>
        <source>Stopped after 1 pass</source>
        <translation>Gestopt na 1 ronde</translation>
    </message>
    <message>
        <source>Stopped after %1 passes</source>
        <translation>Gestopt na %1 rondes</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Paused
P goes on</source>
        <translation>Gepauzeerd
P gaat verder</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Opgelost!</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tekenen</translation>
    </message>
</context>
<context>
    <name>TDocumentCommands</name>
    <message>
        <source>&lt;no name&gt;</source>
        <translation>&lt;geen naam&gt;</translation>
    </message>
    <message>
        <source>Save ZY document</source>
        <translation>ZY-document opslaan</translation>
    </message>
    <message>
        <source>Du Rovaza %1 %2</source>
        <translation>Du Rovaza %1 %2</translation>
    </message>
    <message>
        <source>Save changes to puzzle %1 first?</source>
        <translation>Eerst de wijzigingen in puzzel %1 opslaan?</translation>
    </message>
    <message>
        <source>Still save as template?</source>
        <translation>Toch als sjabloon opslaan?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Fout bij het opslaan van bestand %1</translation>
    </message>
    <message>
        <source>Error opening file %1</source>
        <translation>Fout bij het openen van bestand %1</translation>
    </message>
    <message>
        <source>A ZY document keeps the title only: the author, copyright and catalogue entry are lost. Export as .non to keep them.</source>
        <translation>Een ZY-document bewaart alleen de titel: de auteur, het copyright en de catalogusvermelding gaan verloren. Exporteer als .non om ze te bewaren.</translation>
    </message>
</context>
<context>
    <name>TDrawingMode</name>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>Use as puzzle</source>
        <translation>Gebruiken als puzzel</translation>
    </message>
    <message>
        <source>Leave the drawing? The picture is lost unless you use it as the puzzle first.</source>
        <translation>De tekening verlaten? Het plaatje gaat verloren, tenzij je het eerst als puzzel gebruikt.</translation>
    </message>
    <message>
        <source>Make unique</source>
        <translation>Uniek maken</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Lijn toevoegen</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Lijn verwijderen</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Plaatje veranderen</translation>
    </message>
    <message>
        <source>Looking for the puzzle&apos;s picture...</source>
        <translation>Het plaatje van de puzzel wordt gezocht...</translation>
    </message>
</context>
<context>
    <name>TExchangeCommands</name>
    <message>
        <source>Puzzles and pictures (*.non *.xml *.png *.jpg *.jpeg *.bmp *.pbm)</source>
        <translation>Puzzels en afbeeldingen (*.non *.xml *.png *.jpg *.jpeg *.bmp *.pbm)</translation>
    </message>
    <message>
        <source>Nonogram text (*.non)</source>
        <translation>Nonogramtekst (*.non)</translation>
    </message>
    <message>
        <source>webpbn puzzle (*.xml)</source>
        <translation>webpbn-puzzel (*.xml)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.pbm)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp *.pbm)</translation>
    </message>
    <message>
        <source>All (*)</source>
        <translation>Alle (*)</translation>
    </message>
    <message>
        <source>Board as PNG picture (*.png)</source>
        <translation>Bord als PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>Empty puzzle as PDF for printing (*.pdf)</source>
        <translation>Lege puzzel als PDF om af te drukken (*.pdf)</translation>
    </message>
    <message>
        <source>Import puzzle or picture</source>
        <translation>Puzzel of afbeelding importeren</translation>
    </message>
    <message>
        <source>Export puzzle</source>
        <translation>Puzzel exporteren</translation>
    </message>
    <message>
        <source>Error opening file %1</source>
        <translation>Fout bij het openen van bestand %1</translation>
    </message>
    <message>
        <source>Not a puzzle or a picture: </source>
        <translation>Geen puzzel en geen afbeelding: </translation>
    </message>
    <message>
        <source>Error exporting file %1</source>
        <translation>Fout bij het exporteren van bestand %1</translation>
    </message>
</context>
<context>
    <name>TLiveVerdictRunner</name>
    <message>
        <source>Unique: line logic alone</source>
        <translation>Eenduidig: alleen lijnlogica</translation>
    </message>
    <message>
        <source>Unique: needs probing</source>
        <translation>Eenduidig: vraagt uitproberen</translation>
    </message>
    <message>
        <source>Unique: needs search</source>
        <translation>Eenduidig: vraagt zoeken</translation>
    </message>
    <message>
        <source>Not unique: %1 cells could be otherwise</source>
        <translation>Niet eenduidig: %1 cellen kunnen anders</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Geen oplossing</translation>
    </message>
    <message>
        <source>Not decided: </source>
        <translation>Niet beslist: </translation>
    </message>
    <message>
        <source>Not decided in %1 s: Game | Check puzzle goes on</source>
        <translation>Niet beslist in %1 s: Spel | Puzzel controleren gaat verder</translation>
    </message>
</context>
<context>
    <name>TMakeUniqueProposal</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The picture&apos;s clues have one solution already: nothing to change.</source>
        <translation>De aanwijzingen van het plaatje hebben al één oplossing: er valt niets te veranderen.</translation>
    </message>
    <message>
        <source>No change of up to %1 cells makes the picture&apos;s clues unique.</source>
        <translation>Geen verandering van hoogstens %1 cellen maakt de aanwijzingen van het plaatje eenduidig.</translation>
    </message>
    <message>
        <source>Make unique: change 1 cell</source>
        <translation>Uniek maken: 1 cel veranderen</translation>
    </message>
    <message>
        <source>Make unique: change %1 cells</source>
        <translation>Uniek maken: %1 cellen veranderen</translation>
    </message>
    <message>
        <source>Change the framed cells and the clues have one solution: %1.</source>
        <translation>Verander de omkaderde cellen en de aanwijzingen hebben één oplossing: %1.</translation>
    </message>
    <message>
        <source>Looking for the fewest cells to change…</source>
        <translation>Zoeken naar zo weinig mogelijk cellen om te veranderen…</translation>
    </message>
    <message>
        <source>Make unique stopped: it took too long.</source>
        <translation>Uniek maken gestopt: het duurde te lang.</translation>
    </message>
</context>
<context>
    <name>TPlayRecords</name>
    <message>
        <source>The record of solved puzzles %1 could not be read, nor set aside; it is left as it is and a new record starts.</source>
        <translation>De lijst van opgeloste puzzels %1 kon niet worden gelezen en ook niet opzij worden gezet; hij blijft zoals hij is en er begint een nieuwe lijst.</translation>
    </message>
    <message>
        <source>The record of solved puzzles could not be read: it was set aside as %1 and a new record starts.</source>
        <translation>De lijst van opgeloste puzzels kon niet worden gelezen: hij is opzij gezet als %1 en er begint een nieuwe lijst.</translation>
    </message>
</context>
<context>
    <name>TPlayRuns</name>
    <message>
        <source>: %1 cells</source>
        <translation>: %1 cellen</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Paint by key</source>
        <translation>Kleuren met toets</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Onthullen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all cells in the game?</source>
        <translation>Weet je zeker dat je alle cellen van het spel wilt wissen?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rij %1, kolom %2</translation>
    </message>
</context>
<context>
    <name>TPlaySession</name>
    <message>
        <source>Making a puzzle...</source>
        <translation>Een puzzel maken...</translation>
    </message>
    <message>
        <source>No puzzle made: cancelled</source>
        <translation>Geen puzzel gemaakt: geannuleerd</translation>
    </message>
    <message>
        <source>No puzzle made in time; try a smaller one</source>
        <translation>Niet op tijd een puzzel gemaakt; probeer een kleinere</translation>
    </message>
    <message>
        <source>Time spent on this puzzle since the first cell was painted</source>
        <translation>Tijd besteed aan deze puzzel sinds de eerste cel werd gekleurd</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (gepauzeerd)</translation>
    </message>
    <message>
        <source>Paused: press P to go on</source>
        <translation>Gepauzeerd: druk op P om verder te gaan</translation>
    </message>
    <message>
        <source>; your time %1</source>
        <translation>; je tijd %1</translation>
    </message>
    <message>
        <source>, a new best</source>
        <translation>, een nieuw record</translation>
    </message>
    <message>
        <source>, best %1 on %2</source>
        <translation>, beste %1 op %2</translation>
    </message>
    <message>
        <source> (not recorded: %1)</source>
        <translation> (niet bewaard: %1)</translation>
    </message>
    <message>
        <source>, 1 hint</source>
        <translation>, 1 hint</translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation>, %1 hints</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source> (Hint again paints it)</source>
        <translation> (nog eens Hint kleurt hem)</translation>
    </message>
    <message>
        <source>Checking your cells...</source>
        <translation>Je cellen worden gecontroleerd...</translation>
    </message>
    <message>
        <source>This puzzle has no solution: there is nothing to check your cells against.</source>
        <translation>Deze puzzel heeft geen oplossing: er is niets om je cellen mee te vergelijken.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>De controle is geannuleerd.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: your cells were checked against the %1 cells all of them share. </source>
        <translation>Deze puzzel heeft meer dan één oplossing: je cellen zijn vergeleken met de %1 cellen die ze allemaal gemeen hebben. </translation>
    </message>
    <message>
        <source>No painted cell is wrong.</source>
        <translation>Geen enkele gekleurde cel is fout.</translation>
    </message>
    <message>
        <source>1 painted cell wrong, marked with a red cross.</source>
        <translation>1 gekleurde cel fout, gemarkeerd met een rood kruis.</translation>
    </message>
    <message>
        <source>%1 painted cells wrong, marked with a red cross.</source>
        <translation>%1 gekleurde cellen fout, gemarkeerd met een rood kruis.</translation>
    </message>
    <message>
        <source>line logic alone</source>
        <translation>alleen lijnlogica</translation>
    </message>
    <message>
        <source>needs probing</source>
        <translation>vraagt uitproberen</translation>
    </message>
    <message>
        <source>needs search</source>
        <translation>vraagt zoeken</translation>
    </message>
    <message>
        <source>Random %1 x %2, %3, seed %4</source>
        <translation>Willekeurig %1 x %2, %3, startgetal %4</translation>
    </message>
</context>
<context>
    <name>TRecentFiles</name>
    <message>
        <source>%1 (no longer there)</source>
        <translation>%1 (bestaat niet meer)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Lijst &amp;wissen</translation>
    </message>
    <message>
        <source>Forget the files opened lately</source>
        <translation>De onlangs geopende bestanden vergeten</translation>
    </message>
    <message>
        <source>%1
The file no longer exists; it is taken off the list of recent files.</source>
        <translation>%1
Het bestand bestaat niet meer; het wordt van de lijst van recente bestanden gehaald.</translation>
    </message>
</context>
<context>
    <name>TSolveCommands</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconden</translation>
    </message>
    <message>
        <source>Line logic alone solves it: every cell follows from its row or its column.</source>
        <translation>Lijnlogica alleen lost hem op: elke cel volgt uit zijn rij of zijn kolom.</translation>
    </message>
    <message>
        <source>It needs probing: some cells only follow from trying them both ways.</source>
        <translation>Er moet uitgeprobeerd worden: sommige cellen volgen pas als je beide kleuren probeert.</translation>
    </message>
    <message>
        <source>It needs search: guessing and going back.</source>
        <translation>Er moet gezocht worden: gokken en teruggaan.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>lijnlogica</translation>
    </message>
    <message>
        <source>probing</source>
        <translation>uitproberen</translation>
    </message>
    <message>
        <source>search</source>
        <translation>zoeken</translation>
    </message>
    <message>
        <source>This puzzle has exactly one solution. </source>
        <translation>Deze puzzel heeft precies één oplossing. </translation>
    </message>
    <message>
        <source>This puzzle has more than one solution. The cells in which two of them differ are marked on the board.</source>
        <translation>Deze puzzel heeft meer dan één oplossing. De cellen waarin twee ervan verschillen, zijn op het bord gemarkeerd.</translation>
    </message>
    <message>
        <source>This puzzle has no solution: no picture shows all its clues.</source>
        <translation>Deze puzzel heeft geen oplossing: geen enkel plaatje past bij alle aanwijzingen.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Solving the puzzle...</source>
        <translation>De puzzel wordt opgelost...</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Oplossen</translation>
    </message>
    <message>
        <source>Solved (%1) in %2</source>
        <translation>Opgelost (%1) in %2</translation>
    </message>
    <message>
        <source>More than one solution: the cells where two differ are marked</source>
        <translation>Meer dan één oplossing: de cellen waarin twee verschillen, zijn gemarkeerd</translation>
    </message>
    <message>
        <source>This puzzle has no solution.</source>
        <translation>Deze puzzel heeft geen oplossing.</translation>
    </message>
    <message>
        <source>No solution agrees with the painted cells.</source>
        <translation>Geen enkele oplossing klopt met de gekleurde cellen.</translation>
    </message>
    <message>
        <source>Checking the puzzle...</source>
        <translation>De puzzel wordt gecontroleerd...</translation>
    </message>
</context>
<context>
    <name>TSolveJob</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>TStatusMessages</name>
    <message>
        <source>Solved! %1 since the puzzle was opened</source>
        <translation>Opgelost! %1 sinds de puzzel werd geopend</translation>
    </message>
    <message>
        <source>Solved! %1</source>
        <translation>Opgelost! %1</translation>
    </message>
</context>
<context>
    <name>TTranslatedHintWords</name>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot en met %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>cel %1</translation>
    </message>
    <message>
        <source>cells %1</source>
        <translation>cellen %1</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>the first %1</source>
        <translation>de eerste %1</translation>
    </message>
    <message>
        <source>the second %1</source>
        <translation>de tweede %1</translation>
    </message>
    <message>
        <source>the third %1</source>
        <translation>de derde %1</translation>
    </message>
    <message>
        <source>the fourth %1</source>
        <translation>de vierde %1</translation>
    </message>
    <message>
        <source>the fifth %1</source>
        <translation>de vijfde %1</translation>
    </message>
    <message>
        <source>the sixth %1</source>
        <translation>de zesde %1</translation>
    </message>
    <message>
        <source>the seventh %1</source>
        <translation>de zevende %1</translation>
    </message>
    <message>
        <source>the eighth %1</source>
        <translation>de achtste %1</translation>
    </message>
    <message>
        <source>the ninth %1</source>
        <translation>de negende %1</translation>
    </message>
    <message>
        <source>the tenth %1</source>
        <translation>de tiende %1</translation>
    </message>
    <message>
        <source>the %1 numbered %2</source>
        <translation>de %1 met nummer %2</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>there is no block, so %1 is white</source>
        <translation>er is geen blok, dus %1 is wit</translation>
    </message>
    <message>
        <source>there is no block, so %1 are white</source>
        <translation>er is geen blok, dus %1 zijn wit</translation>
    </message>
    <message>
        <source>no block can reach %1</source>
        <translation>geen blok kan %1 bereiken</translation>
    </message>
    <message>
        <source>%1 lies between %2 and %3 wherever they lie</source>
        <translation>%1 ligt tussen %2 en %3, waar die ook liggen</translation>
    </message>
    <message>
        <source>%1 lie between %2 and %3 wherever they lie</source>
        <translation>%1 liggen tussen %2 en %3, waar die ook liggen</translation>
    </message>
    <message>
        <source>%1 must cover %2 wherever it lies</source>
        <translation>%1 moet %2 bedekken, waar die ook ligt</translation>
    </message>
    <message>
        <source>every way %1 can lie among the painted cells makes %2 %3</source>
        <translation>elke ligging van %1 tussen de gekleurde cellen maakt %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: its painted cells fit no way of an empty clue; some cell there is wrong</source>
        <translation>%1: de gekleurde cellen passen bij geen enkele ligging van een lege aanwijzing; een cel daar is fout</translation>
    </message>
    <message>
        <source>%1: its painted cells fit no way the clue %2 can lie; some cell there is wrong</source>
        <translation>%1: de gekleurde cellen passen bij geen enkele ligging van de aanwijzing %2; een cel daar is fout</translation>
    </message>
    <message>
        <source>Every cell is painted and every line agrees with its clues</source>
        <translation>Elke cel is gekleurd en elke lijn klopt met haar aanwijzingen</translation>
    </message>
    <message>
        <source>No row or column forces a cell now, and no single cell tried either way breaks a line: the next step needs a guess</source>
        <translation>Geen rij of kolom legt nu een cel vast, en geen enkele cel die op beide manieren wordt geprobeerd breekt een lijn: de volgende stap vraagt om een gok</translation>
    </message>
    <message>
        <source>No line forces a cell now. If cell (%1, %2) were %3, %4 would break; so it is %5</source>
        <translation>Geen lijn legt nu een cel vast. Als cel (%1, %2) %3 was, zou %4 breken; dus is ze %5</translation>
    </message>
</context>
<context>
    <name>TZyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>TZyClueTable</name>
    <message>
        <source>Error in row data: </source>
        <translation>Fout in de rijgegevens: </translation>
    </message>
    <message>
        <source>Error in column data: </source>
        <translation>Fout in de kolomgegevens: </translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Aanwijzingen</translation>
    </message>
</context>
<context>
    <name>TZyFileDialog</name>
    <message>
        <source>
Path does not exist.
Check the path and try again.</source>
        <translation>
Het pad bestaat niet.
Controleer het pad en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>
This file is set to read-only.
Try again with a different file name.</source>
        <translation>
Dit bestand is alleen-lezen.
Probeer het opnieuw met een andere bestandsnaam.</translation>
    </message>
    <message>
        <source>
You don&apos;t have permission to save in this location.
Choose another folder.</source>
        <translation>
Je hebt geen toestemming om op deze plek op te slaan.
Kies een andere map.</translation>
    </message>
    <message>
        <source>ZY document (*.zyd)</source>
        <translation>ZY-document (*.zyd)</translation>
    </message>
    <message>
        <source>ZY template (*.zyt)</source>
        <translation>ZY-sjabloon (*.zyt)</translation>
    </message>
    <message>
        <source>All (*)</source>
        <translation>Alle (*)</translation>
    </message>
</context>
<context>
    <name>TfrmDuRovaza</name>
    <message>
        <source>Print puzzle</source>
        <translation>Puzzel afdrukken</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Open and save puzzles</source>
        <translation>Puzzels openen en opslaan</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Start a new puzzle</source>
        <translation>Een nieuwe puzzel beginnen</translation>
    </message>
    <message>
        <source>Based on &amp;template</source>
        <translation>Op basis van &amp;sjabloon</translation>
    </message>
    <message>
        <source>Start a new puzzle from a .zyt template file</source>
        <translation>Een nieuwe puzzel beginnen vanuit een .zyt-sjabloonbestand</translation>
    </message>
    <message>
        <source>Design with &amp;wizard</source>
        <translation>Ontwerpen met &amp;wizard</translation>
    </message>
    <message>
        <source>Design a new puzzle</source>
        <translation>Een nieuwe puzzel ontwerpen</translation>
    </message>
    <message>
        <source>&amp;Draw picture</source>
        <translation>Plaatje &amp;tekenen</translation>
    </message>
    <message>
        <source>Draw a picture; its clues and whether they have one solution show as you draw</source>
        <translation>Een plaatje tekenen; de aanwijzingen en of ze één oplossing hebben, verschijnen terwijl je tekent</translation>
    </message>
    <message>
        <source>&amp;Random puzzle…</source>
        <translation>Wille&amp;keurige puzzel…</translation>
    </message>
    <message>
        <source>Make a puzzle of a chosen size and difficulty that has exactly one solution</source>
        <translation>Een puzzel van gekozen grootte en moeilijkheid maken die precies één oplossing heeft</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Open an existing puzzle</source>
        <translation>Een bestaande puzzel openen</translation>
    </message>
    <message>
        <source>Open r&amp;ecent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>Open a puzzle opened, imported or saved lately</source>
        <translation>Een puzzel openen die onlangs is geopend, geïmporteerd of opgeslagen</translation>
    </message>
    <message>
        <source>&amp;Redesign</source>
        <translation>Opnieuw ont&amp;werpen</translation>
    </message>
    <message>
        <source>Redesign current puzzle with wizard</source>
        <translation>De huidige puzzel opnieuw ontwerpen met de wizard</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save the current puzzle</source>
        <translation>De huidige puzzel opslaan</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Opslaan &amp;als</translation>
    </message>
    <message>
        <source>Save the current puzzle under a new name</source>
        <translation>De huidige puzzel onder een nieuwe naam opslaan</translation>
    </message>
    <message>
        <source>P&amp;uzzles…</source>
        <translation>P&amp;uzzels…</translation>
    </message>
    <message>
        <source>Choose a puzzle of the collection or of your own folders to play</source>
        <translation>Een puzzel uit de verzameling of uit je eigen mappen kiezen om te spelen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Exit DU rovaza</source>
        <translation>DU rovaza afsluiten</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importeren…</translation>
    </message>
    <message>
        <source>Read a puzzle from a .non or webpbn .xml file, or make one from a picture</source>
        <translation>Een puzzel lezen uit een .non- of webpbn-.xml-bestand, of er een maken van een afbeelding</translation>
    </message>
    <message>
        <source>Write the puzzle as .non, the board as PNG or the empty puzzle as PDF</source>
        <translation>De puzzel als .non, het bord als PNG of de lege puzzel als PDF schrijven</translation>
    </message>
    <message>
        <source>Pri&amp;nt…</source>
        <translation>Af&amp;drukken…</translation>
    </message>
    <message>
        <source>Print the empty puzzle: title, clues and grid</source>
        <translation>De lege puzzel afdrukken: titel, aanwijzingen en rooster</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>Tools for solving the puzzle</source>
        <translation>Hulpmiddelen om de puzzel op te lossen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>Clear all cells of the puzzle</source>
        <translation>Alle cellen van de puzzel wissen</translation>
    </message>
    <message>
        <source>Flag &amp;errors</source>
        <translation>&amp;Fouten aangeven</translation>
    </message>
    <message>
        <source>Show red light when a row/column has an error</source>
        <translation>Rood lampje tonen als een rij/kolom een fout bevat</translation>
    </message>
    <message>
        <source>Flag &amp;fix points</source>
        <translation>&amp;Vaste punten aangeven</translation>
    </message>
    <message>
        <source>Show yellow light when row/column has fixed points</source>
        <translation>Geel lampje tonen als een rij/kolom vaste punten heeft</translation>
    </message>
    <message>
        <source>&amp;Reveal fix points</source>
        <translation>Vaste punten &amp;onthullen</translation>
    </message>
    <message>
        <source>Determine how many cells a click on a yellow light reveals</source>
        <translation>Bepalen hoeveel cellen een klik op een geel lampje onthult</translation>
    </message>
    <message>
        <source>Per &amp;cell</source>
        <translation>Per &amp;cel</translation>
    </message>
    <message>
        <source>A click on a yellow light reveals a single fixed point</source>
        <translation>Een klik op een geel lampje onthult één vast punt</translation>
    </message>
    <message>
        <source>Per &amp;row/column</source>
        <translation>Per &amp;rij/kolom</translation>
    </message>
    <message>
        <source>A click on a yellow light reveals all fixed points in row/column</source>
        <translation>Een klik op een geel lampje onthult alle vaste punten in de rij/kolom</translation>
    </message>
    <message>
        <source>&amp;Auto complete</source>
        <translation>&amp;Automatisch aanvullen</translation>
    </message>
    <message>
        <source>Continues completing the puzzle as long as there are fixed points</source>
        <translation>Vult de puzzel verder aan zolang er vaste punten zijn</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Plaatje</translation>
    </message>
    <message>
        <source>Draw the puzzle as a picture</source>
        <translation>De puzzel als plaatje tekenen</translation>
    </message>
    <message>
        <source>&amp;Edit picture</source>
        <translation>Plaatje &amp;bewerken</translation>
    </message>
    <message>
        <source>Draw the open puzzle&apos;s picture; the clues follow it</source>
        <translation>Het plaatje van de open puzzel tekenen; de aanwijzingen volgen het</translation>
    </message>
    <message>
        <source>&amp;Use as puzzle</source>
        <translation>&amp;Gebruiken als puzzel</translation>
    </message>
    <message>
        <source>Take the picture&apos;s clues as the puzzle and clear the board</source>
        <translation>De aanwijzingen van het plaatje als puzzel nemen en het bord wissen</translation>
    </message>
    <message>
        <source>&amp;Cancel drawing</source>
        <translation>Tekenen &amp;annuleren</translation>
    </message>
    <message>
        <source>Leave the drawing and bring back the puzzle as it was</source>
        <translation>De tekening verlaten en de puzzel terugzetten zoals hij was</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Omkeren</translation>
    </message>
    <message>
        <source>Turn black cells white and white cells black</source>
        <translation>Zwarte cellen wit en witte cellen zwart maken</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Naar &amp;links</translation>
    </message>
    <message>
        <source>Move the picture one cell to the left</source>
        <translation>Het plaatje één cel naar links schuiven</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Naar &amp;rechts</translation>
    </message>
    <message>
        <source>Move the picture one cell to the right</source>
        <translation>Het plaatje één cel naar rechts schuiven</translation>
    </message>
    <message>
        <source>Shift u&amp;p</source>
        <translation>Naar bo&amp;ven</translation>
    </message>
    <message>
        <source>Move the picture one cell up</source>
        <translation>Het plaatje één cel omhoog schuiven</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Naar o&amp;nder</translation>
    </message>
    <message>
        <source>Move the picture one cell down</source>
        <translation>Het plaatje één cel omlaag schuiven</translation>
    </message>
    <message>
        <source>Add row at &amp;top</source>
        <translation>Rij &amp;toevoegen bovenaan</translation>
    </message>
    <message>
        <source>Add a white row above the picture</source>
        <translation>Een witte rij boven het plaatje toevoegen</translation>
    </message>
    <message>
        <source>Add row at &amp;bottom</source>
        <translation>Rij toevoegen on&amp;deraan</translation>
    </message>
    <message>
        <source>Add a white row below the picture</source>
        <translation>Een witte rij onder het plaatje toevoegen</translation>
    </message>
    <message>
        <source>Add column at le&amp;ft</source>
        <translation>Kolom toevoegen lin&amp;ks</translation>
    </message>
    <message>
        <source>Add a white column left of the picture</source>
        <translation>Een witte kolom links van het plaatje toevoegen</translation>
    </message>
    <message>
        <source>Add column at ri&amp;ght</source>
        <translation>Kolom toevoegen r&amp;echts</translation>
    </message>
    <message>
        <source>Add a white column right of the picture</source>
        <translation>Een witte kolom rechts van het plaatje toevoegen</translation>
    </message>
    <message>
        <source>Remove top ro&amp;w</source>
        <translation>Bovenste rij verw&amp;ijderen</translation>
    </message>
    <message>
        <source>Remove the picture&apos;s top row</source>
        <translation>De bovenste rij van het plaatje verwijderen</translation>
    </message>
    <message>
        <source>Remove bottom r&amp;ow</source>
        <translation>Onder&amp;ste rij verwijderen</translation>
    </message>
    <message>
        <source>Remove the picture&apos;s bottom row</source>
        <translation>De onderste rij van het plaatje verwijderen</translation>
    </message>
    <message>
        <source>Remove left colu&amp;mn</source>
        <translation>Linker kolo&amp;m verwijderen</translation>
    </message>
    <message>
        <source>Remove the picture&apos;s left column</source>
        <translation>De linker kolom van het plaatje verwijderen</translation>
    </message>
    <message>
        <source>Remove right colum&amp;n</source>
        <translation>Rec&amp;hter kolom verwijderen</translation>
    </message>
    <message>
        <source>Remove the picture&apos;s right column</source>
        <translation>De rechter kolom van het plaatje verwijderen</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Op&amp;lossen</translation>
    </message>
    <message>
        <source>Solves the puzzle completely, taking the painted cells as given</source>
        <translation>Lost de puzzel volledig op, met de gekleurde cellen als gegeven</translation>
    </message>
    <message>
        <source>Tells whether the puzzle has exactly one solution and how hard it is</source>
        <translation>Vertelt of de puzzel precies één oplossing heeft en hoe moeilijk hij is</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Show the next step logic allows and why; Hint again paints it</source>
        <translation>De volgende stap tonen die de logica toestaat, en waarom; nog eens Hint kleurt hem</translation>
    </message>
    <message>
        <source>Check &amp;my cells</source>
        <translation>&amp;Mijn cellen controleren</translation>
    </message>
    <message>
        <source>Mark the painted cells that disagree with the solution</source>
        <translation>De gekleurde cellen markeren die niet met de oplossing overeenkomen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Determine view parameters</source>
        <translation>Weergave-instellingen bepalen</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normaal</translation>
    </message>
    <message>
        <source>Normal cell size, font size and grid lines</source>
        <translation>Normale celgrootte, lettergrootte en rasterlijnen</translation>
    </message>
    <message>
        <source>&amp;Tiny</source>
        <translation>Piep&amp;klein</translation>
    </message>
    <message>
        <source>Tiny cell size, font size and grid lines</source>
        <translation>Piepkleine celgrootte, lettergrootte en rasterlijnen</translation>
    </message>
    <message>
        <source>&amp;Cell size</source>
        <translation>&amp;Celgrootte</translation>
    </message>
    <message>
        <source>Select cell size</source>
        <translation>Celgrootte kiezen</translation>
    </message>
    <message>
        <source>Minimal square &amp;cells</source>
        <translation>Minimale vierkante &amp;cellen</translation>
    </message>
    <message>
        <source>Set cells to smallest squares</source>
        <translation>Cellen zo klein mogelijk en vierkant maken</translation>
    </message>
    <message>
        <source>&amp;Minimal cells</source>
        <translation>&amp;Minimale cellen</translation>
    </message>
    <message>
        <source>Set cells to smallest rectangles</source>
        <translation>Cellen zo klein mogelijk rechthoekig maken</translation>
    </message>
    <message>
        <source>S&amp;quare cells</source>
        <translation>&amp;Vierkante cellen</translation>
    </message>
    <message>
        <source>Squarify current rectangles</source>
        <translation>De huidige rechthoeken vierkant maken</translation>
    </message>
    <message>
        <source>&amp;Font size</source>
        <translation>&amp;Lettergrootte</translation>
    </message>
    <message>
        <source>Select font size</source>
        <translation>Lettergrootte kiezen</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Klein</translation>
    </message>
    <message>
        <source>Select small font</source>
        <translation>Kleine letters kiezen</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Middel</translation>
    </message>
    <message>
        <source>Select medium font</source>
        <translation>Middelgrote letters kiezen</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Groot</translation>
    </message>
    <message>
        <source>Select large font</source>
        <translation>Grote letters kiezen</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>Select grid lines</source>
        <translation>Rasterlijnen kiezen</translation>
    </message>
    <message>
        <source>M&amp;inor grid</source>
        <translation>&amp;Fijn raster</translation>
    </message>
    <message>
        <source>M&amp;ajor grid</source>
        <translation>&amp;Grof raster</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Larger cells and board font</source>
        <translation>Grotere cellen en bordletters</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Smaller cells and board font</source>
        <translation>Kleinere cellen en bordletters</translation>
    </message>
    <message>
        <source>&amp;Default zoom</source>
        <translation>&amp;Standaardzoom</translation>
    </message>
    <message>
        <source>Cells and board font of the normal size</source>
        <translation>Cellen en bordletters van normale grootte</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>Stop the timer and hide the board until Pause is chosen again</source>
        <translation>De klok stoppen en het bord verbergen tot Pauze opnieuw wordt gekozen</translation>
    </message>
    <message>
        <source>Mark &amp;white cells with a dot</source>
        <translation>&amp;Witte cellen met een stip markeren</translation>
    </message>
    <message>
        <source>Draw a small dot in every white cell</source>
        <translation>Een stipje in elke witte cel tekenen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help on &quot;Japanse puzzels&quot; and DU rovaza</source>
        <translation>Hulp bij &quot;Japanse puzzels&quot; en DU rovaza</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Puzzel</translation>
    </message>
    <message>
        <source>Help on the rules for &quot;Japanse Puzzel&quot;</source>
        <translation>Hulp bij de regels van de &quot;Japanse Puzzel&quot;</translation>
    </message>
    <message>
        <source>ZY &amp;studio</source>
        <translation>ZY &amp;studio</translation>
    </message>
    <message>
        <source>Help on DU rovaza</source>
        <translation>Hulp bij DU rovaza</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Name, version and author of DU Rovaza</source>
        <translation>Naam, versie en auteur van DU Rovaza</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Take back changes of the board and do them again</source>
        <translation>Wijzigingen van het bord terugnemen en opnieuw doen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Take back the last change of the board</source>
        <translation>De laatste wijziging van het bord terugnemen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Op&amp;nieuw</translation>
    </message>
    <message>
        <source>Do again the change that Undo took back</source>
        <translation>De wijziging die Ongedaan maken terugnam opnieuw doen</translation>
    </message>
    <message>
        <source>Ma&amp;ke unique</source>
        <translation>&amp;Uniek maken</translation>
    </message>
    <message>
        <source>Find the fewest cells to change so that the picture&apos;s clues have one solution</source>
        <translation>Zo weinig mogelijk cellen vinden om te veranderen zodat de aanwijzingen van het plaatje één oplossing hebben</translation>
    </message>
    <message>
        <source>Propertie&amp;s…</source>
        <translation>Eigenscha&amp;ppen…</translation>
    </message>
    <message>
        <source>Set the title, author and copyright of the puzzle</source>
        <translation>De titel, auteur en het copyright van de puzzel instellen</translation>
    </message>
    <message>
        <source>Expor&amp;t…</source>
        <translation>E&amp;xporteren…</translation>
    </message>
    <message>
        <source>Chec&amp;k puzzle</source>
        <translation>Puzzel &amp;controleren</translation>
    </message>
    <message>
        <source>&amp;Zoom to fit</source>
        <translation>Passend &amp;zoomen</translation>
    </message>
    <message>
        <source>The largest cells and board font with which the whole board fits the screen</source>
        <translation>De grootste cellen en bordletters waarmee het hele bord op het scherm past</translation>
    </message>
</context>
<context>
    <name>TfrmImageImport</name>
    <message>
        <source>Import picture</source>
        <translation>Afbeelding importeren</translation>
    </message>
    <message>
        <source>&amp;Width (columns):</source>
        <translation>&amp;Breedte (kolommen):</translation>
    </message>
    <message>
        <source>&amp;Threshold:</source>
        <translation>&amp;Drempel:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
</context>
<context>
    <name>TfrmPictureSize</name>
    <message>
        <source>Draw picture</source>
        <translation>Plaatje tekenen</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Rijen:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Kolommen:</translation>
    </message>
</context>
<context>
    <name>TfrmProperties</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>A ZY document keeps the title only; export as .non to keep the author, copyright and catalogue entry too.</source>
        <translation>Een ZY-document bewaart alleen de titel; exporteer als .non om ook de auteur, het copyright en de catalogusvermelding te bewaren.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Auteur:</translation>
    </message>
    <message>
        <source>&amp;Copyright:</source>
        <translation>&amp;Copyright:</translation>
    </message>
    <message>
        <source>Cata&amp;logue:</source>
        <translation>Cata&amp;logus:</translation>
    </message>
</context>
<context>
    <name>TfrmPuzzles</name>
    <message>
        <source>line logic alone</source>
        <translation>alleen lijnlogica</translation>
    </message>
    <message>
        <source>needs probing</source>
        <translation>vraagt uitproberen</translation>
    </message>
    <message>
        <source>needs search</source>
        <translation>vraagt zoeken</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>meerdere oplossingen</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>geen oplossing</translation>
    </message>
    <message>
        <source>hard to judge</source>
        <translation>moeilijk te beoordelen</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Puzzels</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Beste tijd</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation>&amp;Map toevoegen…</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <source>Add a folder of puzzles</source>
        <translation>Een map met puzzels toevoegen</translation>
    </message>
</context>
<context>
    <name>TfrmRandomPuzzle</name>
    <message>
        <source>Random puzzle</source>
        <translation>Willekeurige puzzel</translation>
    </message>
    <message>
        <source>Line logic alone</source>
        <translation>Alleen lijnlogica</translation>
    </message>
    <message>
        <source>Needs probing</source>
        <translation>Vraagt uitproberen</translation>
    </message>
    <message>
        <source>Needs search</source>
        <translation>Vraagt zoeken</translation>
    </message>
    <message>
        <source>any</source>
        <translation>willekeurig</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breedte:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hoogte:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Moeilijkheid:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Startgetal:</translation>
    </message>
</context>
<context>
    <name>TfrmZyAbout</name>
    <message>
        <source>ZY About</source>
        <translation>Over ZY</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Versie 1.1</translation>
    </message>
    <message>
        <source>© 2026 the DU Rovaza developers</source>
        <translation>© 2026 de ontwikkelaars van DU Rovaza</translation>
    </message>
    <message>
        <source>Released under the MIT License</source>
        <translation>Uitgebracht onder de MIT-licentie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>TfrmZyHelp</name>
    <message>
        <source>ZY help</source>
        <translation>ZY-hulp</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>About &quot;Japanse Puzzels&quot;</source>
        <translation>Over &quot;Japanse Puzzels&quot;</translation>
    </message>
    <message>
        <source>The aim of a Japanese puzzle is to paint the cells of a grid black
and white according to some rules. The result is an image.</source>
        <translation>Het doel van een Japanse puzzel is de cellen van een rooster zwart
en wit te kleuren volgens enkele regels. Het resultaat is een plaatje.</translation>
    </message>
    <message>
        <source>The rules for painting</source>
        <translation>De regels voor het kleuren</translation>
    </message>
    <message>
        <source>Numbers are given to the left of the rows and above the columns
of a grid. The numbers indicate how many clusters of black cells
there are and how many black cells there are in each cluster. For
example, &quot;3 4&quot; above a column means that the column starts with
zero or more white cells, followed by a cluster of 3 black cells,
followed by one or more white cells, followed by a cluster of 4
black cells, followed by zero or more white cells.</source>
        <translation>Links van de rijen en boven de kolommen van een rooster staan
getallen. Die geven aan hoeveel blokken zwarte cellen er zijn en
hoeveel zwarte cellen elk blok telt. Zo betekent &quot;3 4&quot; boven een
kolom dat de kolom begint met nul of meer witte cellen, gevolgd
door een blok van 3 zwarte cellen, gevolgd door een of meer witte
cellen, gevolgd door een blok van 4 zwarte cellen, gevolgd door
nul of meer witte cellen.</translation>
    </message>
    <message>
        <source>Tip for solving a puzzle</source>
        <translation>Tip voor het oplossen van een puzzel</translation>
    </message>
    <message>
        <source>When a row has 8 cells and it clusters are &quot;4 1&quot; we may deduce
two fix points. The cluster of four blacks has as left-most position
cells 1..4 and as right-most position cells 3..6 (because that leaves
cell 7 as white and cell 8 for the second cluster of one black).
consequently cells 3 and 4 must be black. This information usually
restricts the possibilties for columns 3 and 4 leading to fix points
in those columns.</source>
        <translation>Heeft een rij 8 cellen en zijn de blokken &quot;4 1&quot;, dan kunnen we twee
vaste punten afleiden. Het blok van vier zwarte heeft als meest linkse
positie de cellen 1..4 en als meest rechtse de cellen 3..6 (want dan
blijft cel 7 wit en cel 8 voor het tweede blok van één zwarte).
Dus moeten de cellen 3 en 4 zwart zijn. Dit beperkt meestal de
mogelijkheden voor de kolommen 3 en 4, wat tot vaste punten in die
kolommen leidt.</translation>
    </message>
    <message>
        <source>About DU Rovaza</source>
        <translation>Over DU Rovaza</translation>
    </message>
    <message>
        <source>DU Rovaza is an editor and solver for so-called &quot;Japanse Puzzels&quot;.
Written in 2026 by the DU Rovaza developers with C++ and Qt 6.</source>
        <translation>DU Rovaza is een editor en oplosser voor zogeheten &quot;Japanse Puzzels&quot;.
In 2026 geschreven door de ontwikkelaars van DU Rovaza met C++ en Qt 6.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>DU Rovaza will always have one document open. This document is
a puzzle. A puzzle has a size (rows and columns) a title, a grid
of cells to be painted and for each row and column the clusters.
A puzzle can be saved; completely blank, or partially or completely
solved. Blank puzzles are typically saved as template (.zyt).
A new puzzle can be designed with a wizard (File|New|Wizard),
and the wizard can be used to change an existing puzzle
(File|Redesign).</source>
        <translation>DU Rovaza heeft altijd één document open. Dit document is een
puzzel. Een puzzel heeft een grootte (rijen en kolommen), een titel,
een rooster van te kleuren cellen en voor elke rij en kolom de blokken.
Een puzzel kan worden opgeslagen: helemaal leeg, of gedeeltelijk of
helemaal opgelost. Lege puzzels worden meestal als sjabloon (.zyt)
opgeslagen. Een nieuwe puzzel kan met een wizard worden ontworpen
(Bestand|Nieuw|Wizard), en met de wizard kan een bestaande puzzel
worden veranderd (Bestand|Opnieuw ontwerpen).</translation>
    </message>
    <message>
        <source>Game solving</source>
        <translation>Een spel oplossen</translation>
    </message>
    <message>
        <source>To solve a game, simply click on a cell: left for black, right for
white (and another clivk to change back to gray again). The most
exciting features are found in the Game menu. By checking
&quot;Flag errors&quot; a light is added to each row/column that turns
red when the painted black and white cells do not match the
given clusters. By checking &quot;Flag fix points&quot; the light turns yellow
when a row/column has a fixed point. A fixed point is a gray cell
whose color can be determined from the other cells in the
row/column and the clusters for that row/column. Note that yellow
lights can be clicked, revealing the fixed points. The automatic
completion option in the Game menu is like clicking yellow lights
until there are no more, effectively solving the puzzle.</source>
        <translation>Om een spel op te lossen klik je gewoon op een cel: links voor zwart,
rechts voor wit (en nog een klik maakt hem weer grijs). De mooiste
mogelijkheden staan in het menu Spel. Met &quot;Fouten aangeven&quot; krijgt
elke rij/kolom een lampje dat rood wordt als de gekleurde zwarte en
witte cellen niet bij de gegeven blokken passen. Met &quot;Vaste punten
aangeven&quot; wordt het lampje geel als een rij/kolom een vast punt heeft.
Een vast punt is een grijze cel waarvan de kleur volgt uit de andere
cellen van de rij/kolom en de blokken van die rij/kolom. Op gele
lampjes kun je klikken; dat onthult de vaste punten. Automatisch
aanvullen in het menu Spel werkt als klikken op gele lampjes tot er
geen meer zijn, en lost zo in feite de puzzel op.</translation>
    </message>
</context>
<context>
    <name>TfrmZyWizard</name>
    <message>
        <source>ZY Wizard</source>
        <translation>ZY-wizard</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Inleiding</translation>
    </message>
    <message>
        <source>Welcome to the ZY Wizard.</source>
        <translation>Welkom bij de ZY-wizard.</translation>
    </message>
    <message>
        <source>It helps in setting up a &quot;Japanse puzzel&quot;.</source>
        <translation>Hij helpt bij een &quot;Japanse puzzel&quot;.</translation>
    </message>
    <message>
        <source>Press &quot;Next&gt;&quot; to start.</source>
        <translation>Druk op &quot;Verder&gt;&quot; om te beginnen.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>Number of &amp;rows</source>
        <translation>Aantal &amp;rijen</translation>
    </message>
    <message>
        <source>Number of &amp;columns</source>
        <translation>Aantal &amp;kolommen</translation>
    </message>
    <message>
        <source>Row data</source>
        <translation>Rijgegevens</translation>
    </message>
    <message>
        <source>Column data</source>
        <translation>Kolomgegevens</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Number of black cells in rows</source>
        <translation>Aantal zwarte cellen in rijen</translation>
    </message>
    <message>
        <source>Number of black cells in columns</source>
        <translation>Aantal zwarte cellen in kolommen</translation>
    </message>
    <message>
        <source>Press Finish</source>
        <translation>Druk op Voltooien</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; T&amp;erug</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Verder &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Voltooien</translation>
    </message>
    <message>
        <source>&quot;Number of rows&quot;</source>
        <translation>&quot;Aantal rijen&quot;</translation>
    </message>
    <message>
        <source>&quot;Number of columns&quot;</source>
        <translation>&quot;Aantal kolommen&quot;</translation>
    </message>
    <message>
        <source>%1 must be a valid (integral) number.</source>
        <translation>%1 moet een geldig (geheel) getal zijn.</translation>
    </message>
    <message>
        <source>%1 must be at least 2.</source>
        <translation>%1 moet minstens 2 zijn.</translation>
    </message>
    <message>
        <source>%1 must be at most %2.</source>
        <translation>%1 mag hoogstens %2 zijn.</translation>
    </message>
    <message>
        <source>Error: row and column data differs. Click &quot;Back&quot; now.</source>
        <translation>Fout: rij- en kolomgegevens verschillen. Klik nu op &quot;Terug&quot;.</translation>
    </message>
    <message>
        <source>Row and column data matches. Click &quot;Finish&quot; now.</source>
        <translation>Rij- en kolomgegevens kloppen. Klik nu op &quot;Voltooien&quot;.</translation>
    </message>
    <message>
        <source>Counting the solutions...</source>
        <translation>De oplossingen worden geteld...</translation>
    </message>
    <message>
        <source>The puzzle has one solution; </source>
        <translation>De puzzel heeft één oplossing; </translation>
    </message>
    <message>
        <source>line logic alone solves it.</source>
        <translation>lijnlogica alleen lost hem op.</translation>
    </message>
    <message>
        <source>it needs probing (trying cells both ways).</source>
        <translation>hij vraagt uitproberen (beide kleuren proberen).</translation>
    </message>
    <message>
        <source>it needs search (guessing).</source>
        <translation>hij vraagt zoeken (gokken).</translation>
    </message>
    <message>
        <source>The puzzle has several solutions. You may finish it anyway and work on it later.</source>
        <translation>De puzzel heeft meerdere oplossingen. Je kunt hem toch voltooien en er later aan werken.</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>De puzzel heeft geen oplossing.</translation>
    </message>
    <message>
        <source>Error: the clues of row %1 do not fit: %2</source>
        <translation>Fout: de aanwijzingen van rij %1 passen niet: %2</translation>
    </message>
    <message>
        <source>Error: the clues of column %1 do not fit: %2</source>
        <translation>Fout: de aanwijzingen van kolom %1 passen niet: %2</translation>
    </message>
    <message>
        <source>Let the wizard help you set up a new puzzle.</source>
        <translation>Laat de wizard je helpen een nieuwe puzzel op te zetten.</translation>
    </message>
    <message>
        <source>Let the wizard help you change your puzzle.</source>
        <translation>Laat de wizard je helpen je puzzel te veranderen.</translation>
    </message>
    <message>
        <source>&amp;All lines</source>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>Show every line in a table, or five at a time</source>
        <translation>Alle lijnen in een tabel tonen, of vijf tegelijk</translation>
    </message>
</context>
<context>
    <name>ZyMessageBox</name>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>ZySolving</name>
    <message>
        <source>%1 s, %2 nodes searched</source>
        <translation>%1 s, %2 knopen doorzocht</translation>
    </message>
</context>
<context>
    <name>durovaza</name>
    <message>
        <source>Try &apos;durovaza --help&apos; for more information.</source>
        <translation>Probeer &apos;durovaza --help&apos; voor meer informatie.</translation>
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
    <message>
        <source>DU Rovaza, an editor and solver for nonograms (&quot;Japanse puzzels&quot;).
Opens FILE, a puzzle document (.zyd) or template (.zyt), or a .non or webpbn .xml puzzle as File | Import reads it, or else the built-in Demo puzzle.</source>
        <translation>DU Rovaza, een editor en oplosser voor nonogrammen (&quot;Japanse puzzels&quot;).
Opent BESTAND, een puzzeldocument (.zyd) of sjabloon (.zyt), of een .non- of webpbn-.xml-puzzel zoals Bestand | Importeren die leest, of anders de ingebouwde Demo-puzzel.</translation>
    </message>
</context>
</TS>
