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
    <name>TAutoCompleteCommand</name>
    <message>
        <source>Auto complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped after 1 pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped after %1 passes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>Paused
P goes on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDocumentCommands</name>
    <message>
        <source>&lt;no name&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save ZY document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du Rovaza %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to puzzle %1 first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still save as template?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDrawingMode</name>
    <message>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use as puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the drawing? The picture is lost unless you use it as the puzzle first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExchangeCommands</name>
    <message>
        <source>Puzzles and pictures (*.non *.xml *.png *.jpg *.jpeg *.bmp *.pbm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nonogram text (*.non)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>webpbn puzzle (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.pbm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board as PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty puzzle as PDF for printing (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import puzzle or picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a puzzle or a picture: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error exporting file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLiveVerdictRunner</name>
    <message>
        <source>Unique: line logic alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique: needs probing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique: needs search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not unique: %1 cells could be otherwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not decided: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not decided in %1 s: Game | Check puzzle goes on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPlayRecords</name>
    <message>
        <source>The record of solved puzzles %1 could not be read, nor set aside; it is left as it is and a new record starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of solved puzzles could not be read: it was set aside as %1 and a new record starts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPlayRuns</name>
    <message>
        <source>Row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: %1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint by key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear all cells in the game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPlaySession</name>
    <message>
        <source>Making a puzzle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puzzle made: cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puzzle made in time; try a smaller one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spent on this puzzle since the first cell was painted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused: press P to go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; your time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, a new best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, best %1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (not recorded: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 1 hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Hint again paints it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking your cells...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This puzzle has no solution: there is nothing to check your cells against.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This puzzle has more than one solution: your cells were checked against the %1 cells all of them share. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No painted cell is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 painted cell wrong, marked with a red cross.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 painted cells wrong, marked with a red cross.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecentFiles</name>
    <message>
        <source>%1 (no longer there)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget the files opened lately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The file no longer exists; it is taken off the list of recent files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSolveCommands</name>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line logic alone solves it: every cell follows from its row or its column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It needs probing: some cells only follow from trying them both ways.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It needs search: guessing and going back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>probing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This puzzle has exactly one solution. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This puzzle has more than one solution. The cells in which two of them differ are marked on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This puzzle has no solution: no picture shows all its clues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solving the puzzle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved (%1) in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one solution: the cells where two differ are marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This puzzle has no solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution agrees with the painted cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the puzzle...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSolveJob</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStatusMessages</name>
    <message>
        <source>Solved! %1 since the puzzle was opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved! %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TZyApplication</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TZyFileDialog</name>
    <message>
        <source>
Path does not exist.
Check the path and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
This file is set to read-only.
Try again with a different file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
You don&apos;t have permission to save in this location.
Choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZY document (*.zyd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZY template (*.zyt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDuRovaza</name>
    <message>
        <source>Print puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open and save puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Based on &amp;template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new puzzle from a .zyt template file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design with &amp;wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design a new puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draw picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a picture; its clues and whether they have one solution show as you draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Random puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a puzzle of a chosen size and difficulty that has exactly one solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open r&amp;ecent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a puzzle opened, imported or saved lately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redesign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redesign current puzzle with wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current puzzle under a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;uzzles…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a puzzle of the collection or of your own folders to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit DU rovaza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read a puzzle from a .non or webpbn .xml file, or make one from a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex&amp;port…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the puzzle as .non, the board as PNG or the empty puzzle as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri&amp;nt…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the empty puzzle: title, clues and grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools for solving the puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all cells of the puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag &amp;errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show red light when a row/column has an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag &amp;fix points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show yellow light when row/column has fixed points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reveal fix points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine how many cells a click on a yellow light reveals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per &amp;cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click on a yellow light reveals a single fixed point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per &amp;row/column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click on a yellow light reveals all fixed points in row/column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auto complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continues completing the puzzle as long as there are fixed points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the puzzle as a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the open puzzle&apos;s picture; the clues follow it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use as puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the picture&apos;s clues as the puzzle and clear the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the drawing and bring back the puzzle as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn black cells white and white cells black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the picture one cell to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the picture one cell to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift u&amp;p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the picture one cell up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the picture one cell down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add row at &amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a white row above the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add row at &amp;bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a white row below the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add column at le&amp;ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a white column left of the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add column at ri&amp;ght</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a white column right of the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove top ro&amp;w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the picture&apos;s top row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove bottom r&amp;ow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the picture&apos;s bottom row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove left colu&amp;mn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the picture&apos;s left column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove right colum&amp;n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the picture&apos;s right column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solves the puzzle completely, taking the painted cells as given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tells whether the puzzle has exactly one solution and how hard it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the next step logic allows and why; Hint again paints it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;my cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the painted cells that disagree with the solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine view parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal cell size, font size and grid lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiny cell size, font size and grid lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cell size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select cell size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal square &amp;cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set cells to smallest squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimal cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set cells to smallest rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;quare cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squarify current rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select small font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select medium font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select large font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select grid lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;inor grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;ajor grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger cells and board font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller cells and board font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells and board font of the normal size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the timer and hide the board until Pause is chosen again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark &amp;white cells with a dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a small dot in every white cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on &quot;Japanse puzzels&quot; and DU rovaza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the rules for &quot;Japanse Puzzel&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZY &amp;studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on DU rovaza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name, version and author of DU Rovaza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back changes of the board and do them again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the last change of the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do again the change that Undo took back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmImageImport</name>
    <message>
        <source>Import picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width (columns):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPictureSize</name>
    <message>
        <source>Draw picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPuzzles</name>
    <message>
        <source>line logic alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs probing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>several solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hard to judge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a folder of puzzles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmRandomPuzzle</name>
    <message>
        <source>Random puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line logic alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs probing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmZyAbout</name>
    <message>
        <source>ZY About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 the DU Rovaza developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Released under the MIT License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmZyHelp</name>
    <message>
        <source>ZY help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &quot;Japanse Puzzels&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aim of a Japanese puzzle is to paint the cells of a grid black
and white according to some rules. The result is an image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rules for painting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers are given to the left of the rows and above the columns
of a grid. The numbers indicate how many clusters of black cells
there are and how many black cells there are in each cluster. For
example, &quot;3 4&quot; above a column means that the column starts with
zero or more white cells, followed by a cluster of 3 black cells,
followed by one or more white cells, followed by a cluster of 4
black cells, followed by zero or more white cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip for solving a puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a row has 8 cells and it clusters are &quot;4 1&quot; we may deduce
two fix points. The cluster of four blacks has as left-most position
cells 1..4 and as right-most position cells 3..6 (because that leaves
cell 7 as white and cell 8 for the second cluster of one black).
consequently cells 3 and 4 must be black. This information usually
restricts the possibilties for columns 3 and 4 leading to fix points
in those columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About DU Rovaza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DU Rovaza is an editor and solver for so-called &quot;Japanse Puzzels&quot;.
Written in 2026 by the DU Rovaza developers with C++ and Qt 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game solving</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmZyWizard</name>
    <message>
        <source>ZY Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to the ZY Wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It helps in setting up a &quot;Japanse puzzel&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &quot;Next&gt;&quot; to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of &amp;rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of &amp;columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of black cells in rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of black cells in columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Number of rows&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Number of columns&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a valid (integral) number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be at least 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: row and column data differs. Click &quot;Back&quot; now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row and column data matches. Click &quot;Finish&quot; now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting the solutions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle has one solution; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line logic alone solves it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it needs probing (trying cells both ways).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it needs search (guessing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle has several solutions. You may finish it anyway and work on it later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the clues of row %1 do not fit: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the clues of column %1 do not fit: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in row data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in column data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the wizard help you set up a new puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the wizard help you change your puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZyMessageBox</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZySolving</name>
    <message>
        <source>%1 s, %2 nodes searched</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>durovaza</name>
    <message>
        <source>Try &apos;durovaza --help&apos; for more information.</source>
        <translation>Probeer &apos;durovaza --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>DU Rovaza, an editor and solver for nonograms (&quot;Japanse puzzels&quot;).
Opens FILE, a puzzle document (.zyd) or template (.zyt), or else the built-in Demo puzzle.</source>
        <translation>DU Rovaza, een editor en oplosser voor nonogrammen (&quot;Japanse puzzels&quot;).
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
