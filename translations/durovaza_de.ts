<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>line logic alone</source>
        <translation>nur Zeilenlogik</translation>
    </message>
    <message>
        <source>needs probing</source>
        <translation>braucht Ausprobieren</translation>
    </message>
    <message>
        <source>needs search</source>
        <translation>braucht Suche</translation>
    </message>
</context>
<context>
    <name>TAutoCompleteCommand</name>
    <message>
        <source>Auto complete</source>
        <translation>Automatisch vervollständigen</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Stopped after 1 pass</source>
        <translation>Nach 1 Durchgang angehalten</translation>
    </message>
    <message>
        <source>Stopped after %1 passes</source>
        <translation>Nach %1 Durchgängen angehalten</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Paused
P goes on</source>
        <translation>Pause
P macht weiter</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Gelöst!</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnen</translation>
    </message>
</context>
<context>
    <name>TDocumentCommands</name>
    <message>
        <source>&lt;no name&gt;</source>
        <translation>&lt;kein Name&gt;</translation>
    </message>
    <message>
        <source>Save ZY document</source>
        <translation>ZY-Dokument speichern</translation>
    </message>
    <message>
        <source>Du Rovaza %1 %2</source>
        <translation>Du Rovaza %1 %2</translation>
    </message>
    <message>
        <source>Save changes to puzzle %1 first?</source>
        <translation>Zuerst die Änderungen an Rätsel %1 speichern?</translation>
    </message>
    <message>
        <source>Still save as template?</source>
        <translation>Trotzdem als Vorlage speichern?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation>Fehler beim Speichern der Datei %1</translation>
    </message>
    <message>
        <source>Error opening file %1</source>
        <translation>Fehler beim Öffnen der Datei %1</translation>
    </message>
    <message>
        <source>A ZY document keeps the title only: the author, copyright and catalogue entry are lost. Export as .non to keep them.</source>
        <translation>Ein ZY-Dokument bewahrt nur den Titel: Autor, Copyright und Katalogeintrag gehen verloren. Exportieren Sie als .non, um sie zu behalten.</translation>
    </message>
</context>
<context>
    <name>TDrawingMode</name>
    <message>
        <source>Checking…</source>
        <translation>Prüfe…</translation>
    </message>
    <message>
        <source>Use as puzzle</source>
        <translation>Als Rätsel verwenden</translation>
    </message>
    <message>
        <source>Leave the drawing? The picture is lost unless you use it as the puzzle first.</source>
        <translation>Die Zeichnung verlassen? Das Bild geht verloren, wenn Sie es nicht zuerst als Rätsel verwenden.</translation>
    </message>
    <message>
        <source>Make unique</source>
        <translation>Eindeutig machen</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Linie einfügen</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Linie entfernen</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>Looking for the puzzle&apos;s picture...</source>
        <translation>Das Bild des Rätsels wird gesucht...</translation>
    </message>
</context>
<context>
    <name>TExchangeCommands</name>
    <message>
        <source>Puzzles and pictures (*.non *.xml *.png *.jpg *.jpeg *.bmp *.pbm)</source>
        <translation>Rätsel und Bilder (*.non *.xml *.png *.jpg *.jpeg *.bmp *.pbm)</translation>
    </message>
    <message>
        <source>Nonogram text (*.non)</source>
        <translation>Nonogramm-Text (*.non)</translation>
    </message>
    <message>
        <source>webpbn puzzle (*.xml)</source>
        <translation>webpbn-Rätsel (*.xml)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.pbm)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.pbm)</translation>
    </message>
    <message>
        <source>All (*)</source>
        <translation>Alle (*)</translation>
    </message>
    <message>
        <source>Board as PNG picture (*.png)</source>
        <translation>Spielfeld als PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Empty puzzle as PDF for printing (*.pdf)</source>
        <translation>Leeres Rätsel als PDF zum Drucken (*.pdf)</translation>
    </message>
    <message>
        <source>Import puzzle or picture</source>
        <translation>Rätsel oder Bild importieren</translation>
    </message>
    <message>
        <source>Export puzzle</source>
        <translation>Rätsel exportieren</translation>
    </message>
    <message>
        <source>Error opening file %1</source>
        <translation>Fehler beim Öffnen der Datei %1</translation>
    </message>
    <message>
        <source>Not a puzzle or a picture: </source>
        <translation>Weder ein Rätsel noch ein Bild: </translation>
    </message>
    <message>
        <source>Error exporting file %1</source>
        <translation>Fehler beim Exportieren der Datei %1</translation>
    </message>
</context>
<context>
    <name>TLiveVerdictRunner</name>
    <message>
        <source>Unique: line logic alone</source>
        <translation>Eindeutig: nur Zeilenlogik</translation>
    </message>
    <message>
        <source>Unique: needs probing</source>
        <translation>Eindeutig: braucht Ausprobieren</translation>
    </message>
    <message>
        <source>Unique: needs search</source>
        <translation>Eindeutig: braucht Suche</translation>
    </message>
    <message>
        <source>Not unique: %1 cells could be otherwise</source>
        <translation>Nicht eindeutig: %1 Zellen könnten anders sein</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Keine Lösung</translation>
    </message>
    <message>
        <source>Not decided: </source>
        <translation>Nicht entschieden: </translation>
    </message>
    <message>
        <source>Not decided in %1 s: Game | Check puzzle goes on</source>
        <translation>In %1 s nicht entschieden: Spiel | Rätsel prüfen macht weiter</translation>
    </message>
</context>
<context>
    <name>TMakeUniqueProposal</name>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The picture&apos;s clues have one solution already: nothing to change.</source>
        <translation>Die Hinweise des Bildes haben schon eine einzige Lösung: nichts zu ändern.</translation>
    </message>
    <message>
        <source>No change of up to %1 cells makes the picture&apos;s clues unique.</source>
        <translation>Keine Änderung von bis zu %1 Zellen macht die Hinweise des Bildes eindeutig.</translation>
    </message>
    <message>
        <source>Make unique: change 1 cell</source>
        <translation>Eindeutig machen: 1 Zelle ändern</translation>
    </message>
    <message>
        <source>Make unique: change %1 cells</source>
        <translation>Eindeutig machen: %1 Zellen ändern</translation>
    </message>
    <message>
        <source>Change the framed cells and the clues have one solution: %1.</source>
        <translation>Ändern Sie die umrahmten Zellen, und die Hinweise haben eine einzige Lösung: %1.</translation>
    </message>
    <message>
        <source>Looking for the fewest cells to change…</source>
        <translation>Suche nach den wenigsten zu ändernden Zellen…</translation>
    </message>
    <message>
        <source>Make unique stopped: it took too long.</source>
        <translation>Eindeutig machen angehalten: es dauerte zu lange.</translation>
    </message>
</context>
<context>
    <name>TPlayRecords</name>
    <message>
        <source>The record of solved puzzles %1 could not be read, nor set aside; it is left as it is and a new record starts.</source>
        <translation>Die Liste gelöster Rätsel %1 konnte weder gelesen noch beiseitegelegt werden; sie bleibt, wie sie ist, und eine neue Liste beginnt.</translation>
    </message>
    <message>
        <source>The record of solved puzzles could not be read: it was set aside as %1 and a new record starts.</source>
        <translation>Die Liste gelöster Rätsel konnte nicht gelesen werden: sie wurde als %1 beiseitegelegt, und eine neue Liste beginnt.</translation>
    </message>
</context>
<context>
    <name>TPlayRuns</name>
    <message>
        <source>: %1 cells</source>
        <translation>: %1 Zellen</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Paint by key</source>
        <translation>Malen per Taste</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Aufdecken</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all cells in the game?</source>
        <translation>Möchten Sie wirklich alle Zellen des Spiels leeren?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
</context>
<context>
    <name>TPlaySession</name>
    <message>
        <source>Making a puzzle...</source>
        <translation>Ein Rätsel wird erzeugt...</translation>
    </message>
    <message>
        <source>No puzzle made: cancelled</source>
        <translation>Kein Rätsel erzeugt: abgebrochen</translation>
    </message>
    <message>
        <source>No puzzle made in time; try a smaller one</source>
        <translation>Kein Rätsel rechtzeitig erzeugt; versuchen Sie ein kleineres</translation>
    </message>
    <message>
        <source>Time spent on this puzzle since the first cell was painted</source>
        <translation>Zeit für dieses Rätsel, seit die erste Zelle bemalt wurde</translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (pausiert)</translation>
    </message>
    <message>
        <source>Paused: press P to go on</source>
        <translation>Pausiert: P drücken, um weiterzumachen</translation>
    </message>
    <message>
        <source>; your time %1</source>
        <translation>; Ihre Zeit %1</translation>
    </message>
    <message>
        <source>, a new best</source>
        <translation>, eine neue Bestzeit</translation>
    </message>
    <message>
        <source>, best %1 on %2</source>
        <translation>, beste %1 am %2</translation>
    </message>
    <message>
        <source> (not recorded: %1)</source>
        <translation> (nicht gespeichert: %1)</translation>
    </message>
    <message>
        <source>, 1 hint</source>
        <translation>, 1 Tipp</translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation>, %1 Tipps</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source> (Hint again paints it)</source>
        <translation> (nochmals Tipp malt ihn)</translation>
    </message>
    <message>
        <source>Checking your cells...</source>
        <translation>Ihre Zellen werden geprüft...</translation>
    </message>
    <message>
        <source>This puzzle has no solution: there is nothing to check your cells against.</source>
        <translation>Dieses Rätsel hat keine Lösung: es gibt nichts, womit Ihre Zellen verglichen werden könnten.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Die Prüfung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: your cells were checked against the %1 cells all of them share. </source>
        <translation>Dieses Rätsel hat mehr als eine Lösung: Ihre Zellen wurden mit den %1 Zellen verglichen, die alle Lösungen gemeinsam haben. </translation>
    </message>
    <message>
        <source>No painted cell is wrong.</source>
        <translation>Keine bemalte Zelle ist falsch.</translation>
    </message>
    <message>
        <source>1 painted cell wrong, marked with a red cross.</source>
        <translation>1 bemalte Zelle falsch, mit einem roten Kreuz markiert.</translation>
    </message>
    <message>
        <source>%1 painted cells wrong, marked with a red cross.</source>
        <translation>%1 bemalte Zellen falsch, mit einem roten Kreuz markiert.</translation>
    </message>
    <message>
        <source>line logic alone</source>
        <translation>nur Zeilenlogik</translation>
    </message>
    <message>
        <source>needs probing</source>
        <translation>braucht Ausprobieren</translation>
    </message>
    <message>
        <source>needs search</source>
        <translation>braucht Suche</translation>
    </message>
    <message>
        <source>Random %1 x %2, %3, seed %4</source>
        <translation>Zufällig %1 x %2, %3, Startwert %4</translation>
    </message>
</context>
<context>
    <name>TRecentFiles</name>
    <message>
        <source>%1 (no longer there)</source>
        <translation>%1 (nicht mehr vorhanden)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Forget the files opened lately</source>
        <translation>Die zuletzt geöffneten Dateien vergessen</translation>
    </message>
    <message>
        <source>%1
The file no longer exists; it is taken off the list of recent files.</source>
        <translation>%1
Die Datei existiert nicht mehr; sie wird aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
</context>
<context>
    <name>TSolveCommands</name>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Line logic alone solves it: every cell follows from its row or its column.</source>
        <translation>Zeilenlogik allein löst es: jede Zelle folgt aus ihrer Zeile oder Spalte.</translation>
    </message>
    <message>
        <source>It needs probing: some cells only follow from trying them both ways.</source>
        <translation>Es braucht Ausprobieren: manche Zellen folgen erst, wenn man beide Farben versucht.</translation>
    </message>
    <message>
        <source>It needs search: guessing and going back.</source>
        <translation>Es braucht Suche: raten und zurückgehen.</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Zeilenlogik</translation>
    </message>
    <message>
        <source>probing</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>This puzzle has exactly one solution. </source>
        <translation>Dieses Rätsel hat genau eine Lösung. </translation>
    </message>
    <message>
        <source>This puzzle has more than one solution. The cells in which two of them differ are marked on the board.</source>
        <translation>Dieses Rätsel hat mehr als eine Lösung. Die Zellen, in denen sich zwei davon unterscheiden, sind auf dem Spielfeld markiert.</translation>
    </message>
    <message>
        <source>This puzzle has no solution: no picture shows all its clues.</source>
        <translation>Dieses Rätsel hat keine Lösung: kein Bild erfüllt alle seine Hinweise.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Solving the puzzle...</source>
        <translation>Das Rätsel wird gelöst...</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Solved (%1) in %2</source>
        <translation>Gelöst (%1) in %2</translation>
    </message>
    <message>
        <source>More than one solution: the cells where two differ are marked</source>
        <translation>Mehr als eine Lösung: die Zellen, in denen sich zwei unterscheiden, sind markiert</translation>
    </message>
    <message>
        <source>This puzzle has no solution.</source>
        <translation>Dieses Rätsel hat keine Lösung.</translation>
    </message>
    <message>
        <source>No solution agrees with the painted cells.</source>
        <translation>Keine Lösung passt zu den bemalten Zellen.</translation>
    </message>
    <message>
        <source>Checking the puzzle...</source>
        <translation>Das Rätsel wird geprüft...</translation>
    </message>
</context>
<context>
    <name>TSolveJob</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TStatusMessages</name>
    <message>
        <source>Solved! %1 since the puzzle was opened</source>
        <translation>Gelöst! %1 seit dem Öffnen des Rätsels</translation>
    </message>
    <message>
        <source>Solved! %1</source>
        <translation>Gelöst! %1</translation>
    </message>
</context>
<context>
    <name>TTranslatedHintWords</name>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>cell %1</source>
        <translation>Zelle %1</translation>
    </message>
    <message>
        <source>cells %1</source>
        <translation>Zellen %1</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>die %1</translation>
    </message>
    <message>
        <source>the first %1</source>
        <translation>die erste %1</translation>
    </message>
    <message>
        <source>the second %1</source>
        <translation>die zweite %1</translation>
    </message>
    <message>
        <source>the third %1</source>
        <translation>die dritte %1</translation>
    </message>
    <message>
        <source>the fourth %1</source>
        <translation>die vierte %1</translation>
    </message>
    <message>
        <source>the fifth %1</source>
        <translation>die fünfte %1</translation>
    </message>
    <message>
        <source>the sixth %1</source>
        <translation>die sechste %1</translation>
    </message>
    <message>
        <source>the seventh %1</source>
        <translation>die siebte %1</translation>
    </message>
    <message>
        <source>the eighth %1</source>
        <translation>die achte %1</translation>
    </message>
    <message>
        <source>the ninth %1</source>
        <translation>die neunte %1</translation>
    </message>
    <message>
        <source>the tenth %1</source>
        <translation>die zehnte %1</translation>
    </message>
    <message>
        <source>the %1 numbered %2</source>
        <translation>die %1 mit der Nummer %2</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>there is no block, so %1 is white</source>
        <translation>es gibt keinen Block, also ist %1 weiß</translation>
    </message>
    <message>
        <source>there is no block, so %1 are white</source>
        <translation>es gibt keinen Block, also sind %1 weiß</translation>
    </message>
    <message>
        <source>no block can reach %1</source>
        <translation>kein Block kann %1 erreichen</translation>
    </message>
    <message>
        <source>%1 lies between %2 and %3 wherever they lie</source>
        <translation>%1 liegt zwischen %2 und %3, wo diese auch liegen</translation>
    </message>
    <message>
        <source>%1 lie between %2 and %3 wherever they lie</source>
        <translation>%1 liegen zwischen %2 und %3, wo diese auch liegen</translation>
    </message>
    <message>
        <source>%1 must cover %2 wherever it lies</source>
        <translation>%1 muss %2 bedecken, wo sie auch liegt</translation>
    </message>
    <message>
        <source>every way %1 can lie among the painted cells makes %2 %3</source>
        <translation>jede Lage von %1 zwischen den bemalten Zellen macht %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: its painted cells fit no way of an empty clue; some cell there is wrong</source>
        <translation>%1: die bemalten Zellen passen zu keiner Lage eines leeren Hinweises; eine Zelle dort ist falsch</translation>
    </message>
    <message>
        <source>%1: its painted cells fit no way the clue %2 can lie; some cell there is wrong</source>
        <translation>%1: die bemalten Zellen passen zu keiner Lage des Hinweises %2; eine Zelle dort ist falsch</translation>
    </message>
    <message>
        <source>Every cell is painted and every line agrees with its clues</source>
        <translation>Jede Zelle ist bemalt und jede Linie stimmt mit ihren Hinweisen überein</translation>
    </message>
    <message>
        <source>No row or column forces a cell now, and no single cell tried either way breaks a line: the next step needs a guess</source>
        <translation>Keine Zeile oder Spalte legt jetzt eine Zelle fest, und keine einzelne Zelle, auf beide Arten versucht, bricht eine Linie: der nächste Schritt braucht eine Vermutung</translation>
    </message>
    <message>
        <source>No line forces a cell now. If cell (%1, %2) were %3, %4 would break; so it is %5</source>
        <translation>Keine Linie legt jetzt eine Zelle fest. Wäre Zelle (%1, %2) %3, würde %4 brechen; also ist sie %5</translation>
    </message>
</context>
<context>
    <name>TZyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TZyClueTable</name>
    <message>
        <source>Error in row data: </source>
        <translation>Fehler in den Zeilendaten: </translation>
    </message>
    <message>
        <source>Error in column data: </source>
        <translation>Fehler in den Spaltendaten: </translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Hinweise</translation>
    </message>
</context>
<context>
    <name>TZyFileDialog</name>
    <message>
        <source>
Path does not exist.
Check the path and try again.</source>
        <translation>
Der Pfad existiert nicht.
Prüfen Sie den Pfad und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>
This file is set to read-only.
Try again with a different file name.</source>
        <translation>
Diese Datei ist schreibgeschützt.
Versuchen Sie es mit einem anderen Dateinamen erneut.</translation>
    </message>
    <message>
        <source>
You don&apos;t have permission to save in this location.
Choose another folder.</source>
        <translation>
Sie haben keine Berechtigung, an diesem Ort zu speichern.
Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>ZY document (*.zyd)</source>
        <translation>ZY-Dokument (*.zyd)</translation>
    </message>
    <message>
        <source>ZY template (*.zyt)</source>
        <translation>ZY-Vorlage (*.zyt)</translation>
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
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open and save puzzles</source>
        <translation>Rätsel öffnen und speichern</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Start a new puzzle</source>
        <translation>Ein neues Rätsel beginnen</translation>
    </message>
    <message>
        <source>Based on &amp;template</source>
        <translation>Aus &amp;Vorlage</translation>
    </message>
    <message>
        <source>Start a new puzzle from a .zyt template file</source>
        <translation>Ein neues Rätsel aus einer .zyt-Vorlagendatei beginnen</translation>
    </message>
    <message>
        <source>Design with &amp;wizard</source>
        <translation>Mit &amp;Assistent entwerfen</translation>
    </message>
    <message>
        <source>Design a new puzzle</source>
        <translation>Ein neues Rätsel entwerfen</translation>
    </message>
    <message>
        <source>&amp;Draw picture</source>
        <translation>Bild &amp;zeichnen</translation>
    </message>
    <message>
        <source>Draw a picture; its clues and whether they have one solution show as you draw</source>
        <translation>Ein Bild zeichnen; seine Hinweise und ob sie eine einzige Lösung haben, erscheinen beim Zeichnen</translation>
    </message>
    <message>
        <source>&amp;Random puzzle…</source>
        <translation>Zufalls&amp;rätsel…</translation>
    </message>
    <message>
        <source>Make a puzzle of a chosen size and difficulty that has exactly one solution</source>
        <translation>Ein Rätsel in gewählter Größe und Schwierigkeit mit genau einer Lösung erzeugen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open an existing puzzle</source>
        <translation>Ein vorhandenes Rätsel öffnen</translation>
    </message>
    <message>
        <source>Open r&amp;ecent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open a puzzle opened, imported or saved lately</source>
        <translation>Ein kürzlich geöffnetes, importiertes oder gespeichertes Rätsel öffnen</translation>
    </message>
    <message>
        <source>&amp;Redesign</source>
        <translation>&amp;Umgestalten</translation>
    </message>
    <message>
        <source>Redesign current puzzle with wizard</source>
        <translation>Das aktuelle Rätsel mit dem Assistenten umgestalten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the current puzzle</source>
        <translation>Das aktuelle Rätsel speichern</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Speichern u&amp;nter</translation>
    </message>
    <message>
        <source>Save the current puzzle under a new name</source>
        <translation>Das aktuelle Rätsel unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>P&amp;uzzles…</source>
        <translation>&amp;Rätsel…</translation>
    </message>
    <message>
        <source>Choose a puzzle of the collection or of your own folders to play</source>
        <translation>Ein Rätsel aus der Sammlung oder aus eigenen Ordnern zum Spielen wählen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit DU rovaza</source>
        <translation>DU rovaza beenden</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>Read a puzzle from a .non or webpbn .xml file, or make one from a picture</source>
        <translation>Ein Rätsel aus einer .non- oder webpbn-.xml-Datei lesen oder aus einem Bild erzeugen</translation>
    </message>
    <message>
        <source>Write the puzzle as .non, the board as PNG or the empty puzzle as PDF</source>
        <translation>Das Rätsel als .non, das Spielfeld als PNG oder das leere Rätsel als PDF schreiben</translation>
    </message>
    <message>
        <source>Pri&amp;nt…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print the empty puzzle: title, clues and grid</source>
        <translation>Das leere Rätsel drucken: Titel, Hinweise und Gitter</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Tools for solving the puzzle</source>
        <translation>Werkzeuge zum Lösen des Rätsels</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear all cells of the puzzle</source>
        <translation>Alle Zellen des Rätsels leeren</translation>
    </message>
    <message>
        <source>Flag &amp;errors</source>
        <translation>&amp;Fehler anzeigen</translation>
    </message>
    <message>
        <source>Show red light when a row/column has an error</source>
        <translation>Rotes Licht zeigen, wenn eine Zeile/Spalte einen Fehler hat</translation>
    </message>
    <message>
        <source>Flag &amp;fix points</source>
        <translation>Fi&amp;xpunkte anzeigen</translation>
    </message>
    <message>
        <source>Show yellow light when row/column has fixed points</source>
        <translation>Gelbes Licht zeigen, wenn eine Zeile/Spalte Fixpunkte hat</translation>
    </message>
    <message>
        <source>&amp;Reveal fix points</source>
        <translation>Fixpunkte &amp;aufdecken</translation>
    </message>
    <message>
        <source>Determine how many cells a click on a yellow light reveals</source>
        <translation>Festlegen, wie viele Zellen ein Klick auf ein gelbes Licht aufdeckt</translation>
    </message>
    <message>
        <source>Per &amp;cell</source>
        <translation>Pro &amp;Zelle</translation>
    </message>
    <message>
        <source>A click on a yellow light reveals a single fixed point</source>
        <translation>Ein Klick auf ein gelbes Licht deckt einen einzelnen Fixpunkt auf</translation>
    </message>
    <message>
        <source>Per &amp;row/column</source>
        <translation>Pro Zei&amp;le/Spalte</translation>
    </message>
    <message>
        <source>A click on a yellow light reveals all fixed points in row/column</source>
        <translation>Ein Klick auf ein gelbes Licht deckt alle Fixpunkte der Zeile/Spalte auf</translation>
    </message>
    <message>
        <source>&amp;Auto complete</source>
        <translation>Automatisch &amp;vervollständigen</translation>
    </message>
    <message>
        <source>Continues completing the puzzle as long as there are fixed points</source>
        <translation>Vervollständigt das Rätsel weiter, solange es Fixpunkte gibt</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>Draw the puzzle as a picture</source>
        <translation>Das Rätsel als Bild zeichnen</translation>
    </message>
    <message>
        <source>&amp;Edit picture</source>
        <translation>Bild &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Draw the open puzzle&apos;s picture; the clues follow it</source>
        <translation>Das Bild des geöffneten Rätsels zeichnen; die Hinweise folgen ihm</translation>
    </message>
    <message>
        <source>&amp;Use as puzzle</source>
        <translation>Als &amp;Rätsel verwenden</translation>
    </message>
    <message>
        <source>Take the picture&apos;s clues as the puzzle and clear the board</source>
        <translation>Die Hinweise des Bildes als Rätsel übernehmen und das Spielfeld leeren</translation>
    </message>
    <message>
        <source>&amp;Cancel drawing</source>
        <translation>Zeichnen &amp;abbrechen</translation>
    </message>
    <message>
        <source>Leave the drawing and bring back the puzzle as it was</source>
        <translation>Die Zeichnung verlassen und das Rätsel wiederherstellen, wie es war</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Invertieren</translation>
    </message>
    <message>
        <source>Turn black cells white and white cells black</source>
        <translation>Schwarze Zellen weiß und weiße Zellen schwarz machen</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Nach &amp;links schieben</translation>
    </message>
    <message>
        <source>Move the picture one cell to the left</source>
        <translation>Das Bild um eine Zelle nach links schieben</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Nach r&amp;echts schieben</translation>
    </message>
    <message>
        <source>Move the picture one cell to the right</source>
        <translation>Das Bild um eine Zelle nach rechts schieben</translation>
    </message>
    <message>
        <source>Shift u&amp;p</source>
        <translation>Nach &amp;oben schieben</translation>
    </message>
    <message>
        <source>Move the picture one cell up</source>
        <translation>Das Bild um eine Zelle nach oben schieben</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Nach &amp;unten schieben</translation>
    </message>
    <message>
        <source>Move the picture one cell down</source>
        <translation>Das Bild um eine Zelle nach unten schieben</translation>
    </message>
    <message>
        <source>Add row at &amp;top</source>
        <translation>Zeile oben ein&amp;fügen</translation>
    </message>
    <message>
        <source>Add a white row above the picture</source>
        <translation>Eine weiße Zeile über dem Bild einfügen</translation>
    </message>
    <message>
        <source>Add row at &amp;bottom</source>
        <translation>Zeile unten einfü&amp;gen</translation>
    </message>
    <message>
        <source>Add a white row below the picture</source>
        <translation>Eine weiße Zeile unter dem Bild einfügen</translation>
    </message>
    <message>
        <source>Add column at le&amp;ft</source>
        <translation>Spalte lin&amp;ks einfügen</translation>
    </message>
    <message>
        <source>Add a white column left of the picture</source>
        <translation>Eine weiße Spalte links vom Bild einfügen</translation>
    </message>
    <message>
        <source>Add column at ri&amp;ght</source>
        <translation>Spalte rec&amp;hts einfügen</translation>
    </message>
    <message>
        <source>Add a white column right of the picture</source>
        <translation>Eine weiße Spalte rechts vom Bild einfügen</translation>
    </message>
    <message>
        <source>Remove top ro&amp;w</source>
        <translation>Oberste &amp;Zeile entfernen</translation>
    </message>
    <message>
        <source>Remove the picture&apos;s top row</source>
        <translation>Die oberste Zeile des Bildes entfernen</translation>
    </message>
    <message>
        <source>Remove bottom r&amp;ow</source>
        <translation>Unterste Zeile e&amp;ntfernen</translation>
    </message>
    <message>
        <source>Remove the picture&apos;s bottom row</source>
        <translation>Die unterste Zeile des Bildes entfernen</translation>
    </message>
    <message>
        <source>Remove left colu&amp;mn</source>
        <translation>Linke &amp;Spalte entfernen</translation>
    </message>
    <message>
        <source>Remove the picture&apos;s left column</source>
        <translation>Die linke Spalte des Bildes entfernen</translation>
    </message>
    <message>
        <source>Remove right colum&amp;n</source>
        <translation>Rechte Spalte en&amp;tfernen</translation>
    </message>
    <message>
        <source>Remove the picture&apos;s right column</source>
        <translation>Die rechte Spalte des Bildes entfernen</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Lö&amp;sen</translation>
    </message>
    <message>
        <source>Solves the puzzle completely, taking the painted cells as given</source>
        <translation>Löst das Rätsel vollständig, mit den bemalten Zellen als Vorgabe</translation>
    </message>
    <message>
        <source>Tells whether the puzzle has exactly one solution and how hard it is</source>
        <translation>Sagt, ob das Rätsel genau eine Lösung hat und wie schwer es ist</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Show the next step logic allows and why; Hint again paints it</source>
        <translation>Den nächsten Schritt zeigen, den die Logik erlaubt, und warum; nochmals Tipp malt ihn</translation>
    </message>
    <message>
        <source>Check &amp;my cells</source>
        <translation>&amp;Meine Zellen prüfen</translation>
    </message>
    <message>
        <source>Mark the painted cells that disagree with the solution</source>
        <translation>Die bemalten Zellen markieren, die nicht zur Lösung passen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Determine view parameters</source>
        <translation>Ansichtseinstellungen festlegen</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Normal cell size, font size and grid lines</source>
        <translation>Normale Zellengröße, Schriftgröße und Gitterlinien</translation>
    </message>
    <message>
        <source>&amp;Tiny</source>
        <translation>&amp;Winzig</translation>
    </message>
    <message>
        <source>Tiny cell size, font size and grid lines</source>
        <translation>Winzige Zellengröße, Schriftgröße und Gitterlinien</translation>
    </message>
    <message>
        <source>&amp;Cell size</source>
        <translation>&amp;Zellengröße</translation>
    </message>
    <message>
        <source>Select cell size</source>
        <translation>Zellengröße wählen</translation>
    </message>
    <message>
        <source>Minimal square &amp;cells</source>
        <translation>Minimale quadratische &amp;Zellen</translation>
    </message>
    <message>
        <source>Set cells to smallest squares</source>
        <translation>Zellen auf kleinste Quadrate setzen</translation>
    </message>
    <message>
        <source>&amp;Minimal cells</source>
        <translation>&amp;Minimale Zellen</translation>
    </message>
    <message>
        <source>Set cells to smallest rectangles</source>
        <translation>Zellen auf kleinste Rechtecke setzen</translation>
    </message>
    <message>
        <source>S&amp;quare cells</source>
        <translation>&amp;Quadratische Zellen</translation>
    </message>
    <message>
        <source>Squarify current rectangles</source>
        <translation>Die aktuellen Rechtecke quadratisch machen</translation>
    </message>
    <message>
        <source>&amp;Font size</source>
        <translation>&amp;Schriftgröße</translation>
    </message>
    <message>
        <source>Select font size</source>
        <translation>Schriftgröße wählen</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Klein</translation>
    </message>
    <message>
        <source>Select small font</source>
        <translation>Kleine Schrift wählen</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>Select medium font</source>
        <translation>Mittlere Schrift wählen</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Groß</translation>
    </message>
    <message>
        <source>Select large font</source>
        <translation>Große Schrift wählen</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Gitter</translation>
    </message>
    <message>
        <source>Select grid lines</source>
        <translation>Gitterlinien wählen</translation>
    </message>
    <message>
        <source>M&amp;inor grid</source>
        <translation>&amp;Feines Gitter</translation>
    </message>
    <message>
        <source>M&amp;ajor grid</source>
        <translation>&amp;Grobes Gitter</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Larger cells and board font</source>
        <translation>Größere Zellen und Spielfeldschrift</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Smaller cells and board font</source>
        <translation>Kleinere Zellen und Spielfeldschrift</translation>
    </message>
    <message>
        <source>&amp;Default zoom</source>
        <translation>Standardz&amp;oom</translation>
    </message>
    <message>
        <source>Cells and board font of the normal size</source>
        <translation>Zellen und Spielfeldschrift in normaler Größe</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Stop the timer and hide the board until Pause is chosen again</source>
        <translation>Die Uhr anhalten und das Spielfeld verbergen, bis Pause erneut gewählt wird</translation>
    </message>
    <message>
        <source>Mark &amp;white cells with a dot</source>
        <translation>Weiße Zellen mit P&amp;unkt markieren</translation>
    </message>
    <message>
        <source>Draw a small dot in every white cell</source>
        <translation>Einen kleinen Punkt in jede weiße Zelle zeichnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help on &quot;Japanse puzzels&quot; and DU rovaza</source>
        <translation>Hilfe zu &quot;Japanse puzzels&quot; und DU rovaza</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Rätsel</translation>
    </message>
    <message>
        <source>Help on the rules for &quot;Japanse Puzzel&quot;</source>
        <translation>Hilfe zu den Regeln der &quot;Japanse Puzzel&quot;</translation>
    </message>
    <message>
        <source>ZY &amp;studio</source>
        <translation>ZY &amp;studio</translation>
    </message>
    <message>
        <source>Help on DU rovaza</source>
        <translation>Hilfe zu DU rovaza</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Name, version and author of DU Rovaza</source>
        <translation>Name, Version und Autor von DU Rovaza</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Take back changes of the board and do them again</source>
        <translation>Änderungen am Spielfeld zurücknehmen und wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Take back the last change of the board</source>
        <translation>Die letzte Änderung am Spielfeld zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Do again the change that Undo took back</source>
        <translation>Die von Rückgängig zurückgenommene Änderung wiederholen</translation>
    </message>
    <message>
        <source>Ma&amp;ke unique</source>
        <translation>Eindeutig &amp;machen</translation>
    </message>
    <message>
        <source>Find the fewest cells to change so that the picture&apos;s clues have one solution</source>
        <translation>Die wenigsten Zellen finden, deren Änderung den Hinweisen des Bildes eine einzige Lösung gibt</translation>
    </message>
    <message>
        <source>Propertie&amp;s…</source>
        <translation>Eigens&amp;chaften…</translation>
    </message>
    <message>
        <source>Set the title, author and copyright of the puzzle</source>
        <translation>Titel, Autor und Copyright des Rätsels festlegen</translation>
    </message>
    <message>
        <source>Expor&amp;t…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>Chec&amp;k puzzle</source>
        <translation>&amp;Rätsel prüfen</translation>
    </message>
    <message>
        <source>&amp;Zoom to fit</source>
        <translation>In Fenster &amp;einpassen</translation>
    </message>
    <message>
        <source>The largest cells and board font with which the whole board fits the screen</source>
        <translation>Die größten Zellen und Spielfeldschrift, mit denen das ganze Spielfeld auf den Bildschirm passt</translation>
    </message>
</context>
<context>
    <name>TfrmImageImport</name>
    <message>
        <source>Import picture</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>&amp;Width (columns):</source>
        <translation>&amp;Breite (Spalten):</translation>
    </message>
    <message>
        <source>&amp;Threshold:</source>
        <translation>&amp;Schwelle:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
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
        <translation>Bild zeichnen</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Spalten:</translation>
    </message>
</context>
<context>
    <name>TfrmProperties</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>A ZY document keeps the title only; export as .non to keep the author, copyright and catalogue entry too.</source>
        <translation>Ein ZY-Dokument bewahrt nur den Titel; exportieren Sie als .non, um auch Autor, Copyright und Katalogeintrag zu behalten.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>&amp;Copyright:</source>
        <translation>&amp;Copyright:</translation>
    </message>
    <message>
        <source>Cata&amp;logue:</source>
        <translation>Kata&amp;log:</translation>
    </message>
</context>
<context>
    <name>TfrmPuzzles</name>
    <message>
        <source>line logic alone</source>
        <translation>nur Zeilenlogik</translation>
    </message>
    <message>
        <source>needs probing</source>
        <translation>braucht Ausprobieren</translation>
    </message>
    <message>
        <source>needs search</source>
        <translation>braucht Suche</translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation>mehrere Lösungen</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>keine Lösung</translation>
    </message>
    <message>
        <source>hard to judge</source>
        <translation>schwer zu beurteilen</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation>Ordner &amp;hinzufügen…</translation>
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
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>Add a folder of puzzles</source>
        <translation>Einen Ordner mit Rätseln hinzufügen</translation>
    </message>
</context>
<context>
    <name>TfrmRandomPuzzle</name>
    <message>
        <source>Random puzzle</source>
        <translation>Zufallsrätsel</translation>
    </message>
    <message>
        <source>Line logic alone</source>
        <translation>Nur Zeilenlogik</translation>
    </message>
    <message>
        <source>Needs probing</source>
        <translation>Braucht Ausprobieren</translation>
    </message>
    <message>
        <source>Needs search</source>
        <translation>Braucht Suche</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Schwierigkeit:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>Start&amp;wert:</translation>
    </message>
</context>
<context>
    <name>TfrmZyAbout</name>
    <message>
        <source>ZY About</source>
        <translation>Über ZY</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>© 2026 the DU Rovaza developers</source>
        <translation>© 2026 die Entwickler von DU Rovaza</translation>
    </message>
    <message>
        <source>Released under the MIT License</source>
        <translation>Veröffentlicht unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmZyHelp</name>
    <message>
        <source>ZY help</source>
        <translation>ZY-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>About &quot;Japanse Puzzels&quot;</source>
        <translation>Über &quot;Japanse Puzzels&quot;</translation>
    </message>
    <message>
        <source>The aim of a Japanese puzzle is to paint the cells of a grid black
and white according to some rules. The result is an image.</source>
        <translation>Ziel eines japanischen Rätsels ist es, die Zellen eines Gitters nach
einigen Regeln schwarz und weiß zu malen. Das Ergebnis ist ein Bild.</translation>
    </message>
    <message>
        <source>The rules for painting</source>
        <translation>Die Regeln zum Malen</translation>
    </message>
    <message>
        <source>Numbers are given to the left of the rows and above the columns
of a grid. The numbers indicate how many clusters of black cells
there are and how many black cells there are in each cluster. For
example, &quot;3 4&quot; above a column means that the column starts with
zero or more white cells, followed by a cluster of 3 black cells,
followed by one or more white cells, followed by a cluster of 4
black cells, followed by zero or more white cells.</source>
        <translation>Links neben den Zeilen und über den Spalten eines Gitters stehen
Zahlen. Sie geben an, wie viele Blöcke schwarzer Zellen es gibt
und wie viele schwarze Zellen jeder Block hat. So bedeutet &quot;3 4&quot;
über einer Spalte, dass die Spalte mit null oder mehr weißen
Zellen beginnt, gefolgt von einem Block aus 3 schwarzen Zellen,
gefolgt von einer oder mehr weißen Zellen, gefolgt von einem Block
aus 4 schwarzen Zellen, gefolgt von null oder mehr weißen Zellen.</translation>
    </message>
    <message>
        <source>Tip for solving a puzzle</source>
        <translation>Tipp zum Lösen eines Rätsels</translation>
    </message>
    <message>
        <source>When a row has 8 cells and it clusters are &quot;4 1&quot; we may deduce
two fix points. The cluster of four blacks has as left-most position
cells 1..4 and as right-most position cells 3..6 (because that leaves
cell 7 as white and cell 8 for the second cluster of one black).
consequently cells 3 and 4 must be black. This information usually
restricts the possibilties for columns 3 and 4 leading to fix points
in those columns.</source>
        <translation>Hat eine Zeile 8 Zellen und sind ihre Blöcke &quot;4 1&quot;, lassen sich zwei
Fixpunkte ableiten. Der Block aus vier Schwarzen liegt ganz links auf
den Zellen 1..4 und ganz rechts auf den Zellen 3..6 (denn dann bleibt
Zelle 7 weiß und Zelle 8 für den zweiten Block aus einem Schwarzen).
Folglich müssen die Zellen 3 und 4 schwarz sein. Das schränkt meist
die Möglichkeiten für die Spalten 3 und 4 ein und führt zu Fixpunkten
in diesen Spalten.</translation>
    </message>
    <message>
        <source>About DU Rovaza</source>
        <translation>Über DU Rovaza</translation>
    </message>
    <message>
        <source>DU Rovaza is an editor and solver for so-called &quot;Japanse Puzzels&quot;.
Written in 2026 by the DU Rovaza developers with C++ and Qt 6.</source>
        <translation>DU Rovaza ist ein Editor und Löser für sogenannte &quot;Japanse Puzzels&quot;.
2026 geschrieben von den Entwicklern von DU Rovaza mit C++ und Qt 6.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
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
        <translation>DU Rovaza hat immer genau ein Dokument geöffnet. Dieses Dokument ist
ein Rätsel. Ein Rätsel hat eine Größe (Zeilen und Spalten), einen Titel,
ein Gitter aus zu malenden Zellen und für jede Zeile und Spalte die
Blöcke. Ein Rätsel kann gespeichert werden: ganz leer oder teilweise
oder ganz gelöst. Leere Rätsel speichert man meist als Vorlage (.zyt).
Ein neues Rätsel lässt sich mit einem Assistenten entwerfen
(Datei|Neu|Assistent), und mit dem Assistenten lässt sich ein
vorhandenes Rätsel ändern (Datei|Umgestalten).</translation>
    </message>
    <message>
        <source>Game solving</source>
        <translation>Ein Spiel lösen</translation>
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
        <translation>Um ein Spiel zu lösen, klicken Sie einfach auf eine Zelle: links für
Schwarz, rechts für Weiß (und ein weiterer Klick macht sie wieder grau).
Die spannendsten Funktionen finden sich im Menü Spiel. Mit &quot;Fehler
anzeigen&quot; erhält jede Zeile/Spalte ein Licht, das rot wird, wenn die
bemalten schwarzen und weißen Zellen nicht zu den gegebenen Blöcken
passen. Mit &quot;Fixpunkte anzeigen&quot; wird das Licht gelb, wenn eine
Zeile/Spalte einen Fixpunkt hat. Ein Fixpunkt ist eine graue Zelle,
deren Farbe sich aus den anderen Zellen der Zeile/Spalte und deren
Blöcken ergibt. Gelbe Lichter lassen sich anklicken und decken die
Fixpunkte auf. Automatisch vervollständigen im Menü Spiel wirkt wie
Klicken auf gelbe Lichter, bis keine mehr übrig sind, und löst so
im Grunde das Rätsel.</translation>
    </message>
</context>
<context>
    <name>TfrmZyWizard</name>
    <message>
        <source>ZY Wizard</source>
        <translation>ZY-Assistent</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Welcome to the ZY Wizard.</source>
        <translation>Willkommen beim ZY-Assistenten.</translation>
    </message>
    <message>
        <source>It helps in setting up a &quot;Japanse puzzel&quot;.</source>
        <translation>Er hilft bei einem &quot;Japanse puzzel&quot;.</translation>
    </message>
    <message>
        <source>Press &quot;Next&gt;&quot; to start.</source>
        <translation>Drücken Sie &quot;Weiter&gt;&quot;, um zu beginnen.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>Number of &amp;rows</source>
        <translation>Anzahl Zei&amp;len</translation>
    </message>
    <message>
        <source>Number of &amp;columns</source>
        <translation>Anzahl &amp;Spalten</translation>
    </message>
    <message>
        <source>Row data</source>
        <translation>Zeilendaten</translation>
    </message>
    <message>
        <source>Column data</source>
        <translation>Spaltendaten</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Number of black cells in rows</source>
        <translation>Anzahl schwarzer Zellen in Zeilen</translation>
    </message>
    <message>
        <source>Number of black cells in columns</source>
        <translation>Anzahl schwarzer Zellen in Spalten</translation>
    </message>
    <message>
        <source>Press Finish</source>
        <translation>Drücken Sie Fertig</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbruch</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>&quot;Number of rows&quot;</source>
        <translation>&quot;Anzahl Zeilen&quot;</translation>
    </message>
    <message>
        <source>&quot;Number of columns&quot;</source>
        <translation>&quot;Anzahl Spalten&quot;</translation>
    </message>
    <message>
        <source>%1 must be a valid (integral) number.</source>
        <translation>%1 muss eine gültige (ganze) Zahl sein.</translation>
    </message>
    <message>
        <source>%1 must be at least 2.</source>
        <translation>%1 muss mindestens 2 sein.</translation>
    </message>
    <message>
        <source>%1 must be at most %2.</source>
        <translation>%1 darf höchstens %2 sein.</translation>
    </message>
    <message>
        <source>Error: row and column data differs. Click &quot;Back&quot; now.</source>
        <translation>Fehler: Zeilen- und Spaltendaten weichen ab. Klicken Sie jetzt auf &quot;Zurück&quot;.</translation>
    </message>
    <message>
        <source>Row and column data matches. Click &quot;Finish&quot; now.</source>
        <translation>Zeilen- und Spaltendaten passen. Klicken Sie jetzt auf &quot;Fertig&quot;.</translation>
    </message>
    <message>
        <source>Counting the solutions...</source>
        <translation>Die Lösungen werden gezählt...</translation>
    </message>
    <message>
        <source>The puzzle has one solution; </source>
        <translation>Das Rätsel hat eine Lösung; </translation>
    </message>
    <message>
        <source>line logic alone solves it.</source>
        <translation>Zeilenlogik allein löst es.</translation>
    </message>
    <message>
        <source>it needs probing (trying cells both ways).</source>
        <translation>es braucht Ausprobieren (beide Farben testen).</translation>
    </message>
    <message>
        <source>it needs search (guessing).</source>
        <translation>es braucht Suche (Raten).</translation>
    </message>
    <message>
        <source>The puzzle has several solutions. You may finish it anyway and work on it later.</source>
        <translation>Das Rätsel hat mehrere Lösungen. Sie können es trotzdem fertigstellen.</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>Das Rätsel hat keine Lösung.</translation>
    </message>
    <message>
        <source>Error: the clues of row %1 do not fit: %2</source>
        <translation>Fehler: die Hinweise von Zeile %1 passen nicht: %2</translation>
    </message>
    <message>
        <source>Error: the clues of column %1 do not fit: %2</source>
        <translation>Fehler: die Hinweise von Spalte %1 passen nicht: %2</translation>
    </message>
    <message>
        <source>Let the wizard help you set up a new puzzle.</source>
        <translation>Lassen Sie sich vom Assistenten beim Anlegen eines neuen Rätsels helfen.</translation>
    </message>
    <message>
        <source>Let the wizard help you change your puzzle.</source>
        <translation>Lassen Sie sich vom Assistenten beim Ändern Ihres Rätsels helfen.</translation>
    </message>
    <message>
        <source>&amp;All lines</source>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>Show every line in a table, or five at a time</source>
        <translation>Alle Linien in einer Tabelle zeigen oder fünf auf einmal</translation>
    </message>
</context>
<context>
    <name>ZyMessageBox</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ZySolving</name>
    <message>
        <source>%1 s, %2 nodes searched</source>
        <translation>%1 s, %2 Knoten durchsucht</translation>
    </message>
</context>
<context>
    <name>durovaza</name>
    <message>
        <source>Try &apos;durovaza --help&apos; for more information.</source>
        <translation>Mehr Informationen mit &apos;durovaza --help&apos;.</translation>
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
    <message>
        <source>DU Rovaza, an editor and solver for nonograms (&quot;Japanse puzzels&quot;).
Opens FILE, a puzzle document (.zyd) or template (.zyt), or a .non or webpbn .xml puzzle as File | Import reads it, or else the built-in Demo puzzle.</source>
        <translation>DU Rovaza, ein Editor und Löser für Nonogramme (&quot;Japanse puzzels&quot;).
Öffnet DATEI, ein Rätseldokument (.zyd) oder eine Vorlage (.zyt), ein .non- oder webpbn-.xml-Rätsel, wie Datei | Importieren es liest, sonst das eingebaute Demo-Rätsel.</translation>
    </message>
</context>
</TS>
