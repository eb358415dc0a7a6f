// The main window's menu tree, built from one table: items, captions, hints, tags and the
// handlers they call; and the handlers, each forwarding to the part of the window that does
// the work.
#include "ui/window/main_window.h"

#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/zy_about.h"
#include "ui/dialogs/zy_application.h"
#include "ui/dialogs/zy_help.h"
#include "ui/window/auto_complete_command.h"
#include "ui/window/board_layout.h"
#include "ui/window/document_commands.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/exchange_commands.h"
#include "ui/window/menu_items.h"
#include "ui/window/play_runs.h"
#include "ui/window/play_session.h"
#include "ui/window/recent_files.h"
#include "ui/window/solve_commands.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <map>
#include <string>

namespace {

using TEntry = TfrmDuRovaza::TMenuEntry;
using TType = TfrmDuRovaza::TMenuEntry::TType;
using W = TfrmDuRovaza;

// In menu order: every entry after its parent, the items of a menu in the order they show.
const TEntry MenuTable[] = {
    {TType::Menu, "mnuFile", "mnuMain", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&File"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Open and save puzzles")},
    {TType::Menu, "mnuFileNew", "mnuFile", QT_TRANSLATE_NOOP("TfrmDuRovaza", "New"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Start a new puzzle")},
    {TType::Item, "mnuFileNewTemplate", "mnuFileNew",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Based on &template"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Start a new puzzle from a .zyt template file"), 0,
     &W::mnuFileNewTemplateClick},
    {TType::Item, "mnuFileNewWizard", "mnuFileNew",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Design with &wizard"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Design a new puzzle"), 0, &W::mnuFileNewWizardClick},
    {TType::Item, "mnuFileNewDraw", "mnuFileNew",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Draw picture"),
     QT_TRANSLATE_NOOP(
         "TfrmDuRovaza",
         "Draw a picture; its clues and whether they have one solution show as you draw"),
     0, &W::mnuFileNewDrawClick},
    {TType::Item, "mnuFileNewRandom", "mnuFileNew",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Random puzzle…"),
     QT_TRANSLATE_NOOP(
         "TfrmDuRovaza",
         "Make a puzzle of a chosen size and difficulty that has exactly one solution"),
     0, &W::mnuFileNewRandomClick},
    {TType::Item, "mnuFileOpen", "mnuFile", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Open"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Open an existing puzzle"), 0, &W::mnuFileOpenClick},
    {TType::Menu, "mnuFileRecent", "mnuFile", QT_TRANSLATE_NOOP("TfrmDuRovaza", "Open r&ecent"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Open a puzzle opened, imported or saved lately"), 0,
     &W::mnuFileRecentClick},
    {TType::Separator, "mnuFileSep1", "mnuFile"},
    {TType::Item, "mnuFileRedesign", "mnuFile", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Redesign"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Redesign current puzzle with wizard"), 0,
     &W::mnuFileRedesignClick},
    {TType::Separator, "mnuFileSep2", "mnuFile"},
    {TType::Item, "mnuFileSave", "mnuFile", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Save"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Save the current puzzle"), 0, &W::mnuFileSaveClick},
    {TType::Item, "mnuFileSaveas", "mnuFile", QT_TRANSLATE_NOOP("TfrmDuRovaza", "Save &as"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Save the current puzzle under a new name"), 0,
     &W::mnuFileSaveasClick},
    {TType::Item, "mnuFilePuzzles", "mnuFile", QT_TRANSLATE_NOOP("TfrmDuRovaza", "P&uzzles…"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza",
                       "Choose a puzzle of the collection or of your own folders to play"),
     0, &W::mnuFilePuzzlesClick},
    {TType::Separator, "mnuFileSep4", "mnuFile"},
    {TType::Item, "mnuFileImport", "mnuFile", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Import…"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza",
                       "Read a puzzle from a .non or webpbn .xml file, or make one from a picture"),
     0, &W::mnuFileImportClick},
    {TType::Item, "mnuFileExport", "mnuFile", QT_TRANSLATE_NOOP("TfrmDuRovaza", "Expor&t…"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza",
                       "Write the puzzle as .non, the board as PNG or the empty puzzle as PDF"),
     0, &W::mnuFileExportClick},
    {TType::Item, "mnuFilePrint", "mnuFile", QT_TRANSLATE_NOOP("TfrmDuRovaza", "Pri&nt…"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Print the empty puzzle: title, clues and grid"), 0,
     &W::mnuFilePrintClick},
    // Exit stays last: new items go above this separator.
    {TType::Separator, "mnuFileSep3", "mnuFile"},
    {TType::Item, "mnuFileExit", "mnuFile", QT_TRANSLATE_NOOP("TfrmDuRovaza", "E&xit"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Exit DU rovaza"), 0, &W::mnuFileExitClick},

    {TType::Menu, "mnuGame", "mnuMain", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Game"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Tools for solving the puzzle"), 0, &W::mnuGameClick},
    {TType::Item, "mnuGameClear", "mnuGame", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Clear"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Clear all cells of the puzzle"), 0, &W::mnuGameClearClick},
    {TType::Separator, "mnuGameSep1", "mnuGame"},
    {TType::CheckItem, "mnuGameFlagerrors", "mnuGame",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Flag &errors"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Show red light when a row/column has an error"), 0,
     &W::mnuGameFlagerrorsClick},
    {TType::CheckItem, "mnuGameFlagfixes", "mnuGame",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Flag &fix points"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Show yellow light when row/column has fixed points"), 0,
     &W::mnuGameFlagfixesClick},
    {TType::Menu, "mnuGameReveal", "mnuGame",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Reveal fix points"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza",
                       "Determine how many cells a click on a yellow light reveals"),
     0, &W::mnuGameRevealClick},
    {TType::CheckItem, "mnuGameRevealPercell", "mnuGameReveal",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Per &cell"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "A click on a yellow light reveals a single fixed point"), 0,
     &W::mnuGameRevealPercellClick},
    {TType::CheckItem, "mnuGameRevealPerstripe", "mnuGameReveal",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Per &row/column"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza",
                       "A click on a yellow light reveals all fixed points in row/column"),
     0, &W::mnuGameRevealPerstripeClick},
    {TType::Separator, "mnuGameSep2", "mnuGame"},
    {TType::Item, "mnuGameAuto", "mnuGame", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Auto complete"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza",
                       "Continues completing the puzzle as long as there are fixed points"),
     0, &W::mnuGameAutoClick},
    {TType::Separator, "mnuGameSep3", "mnuGame"},
    {TType::Menu, "mnuGamePicture", "mnuGame", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Picture"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Draw the puzzle as a picture"), 0, &W::mnuGamePictureClick},
    {TType::Item, "mnuGamePictureEdit", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Edit picture"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Draw the open puzzle's picture; the clues follow it"), 0,
     &W::mnuGamePictureEditClick},
    {TType::Item, "mnuGamePictureUse", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Use as puzzle"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza",
                       "Take the picture's clues as the puzzle and clear the board"),
     0, &W::mnuGamePictureUseClick},
    {TType::Item, "mnuGamePictureCancel", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Cancel drawing"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Leave the drawing and bring back the puzzle as it was"), 0,
     &W::mnuGamePictureCancelClick},
    {TType::Item, "mnuGamePictureUnique", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Ma&ke unique"),
     QT_TRANSLATE_NOOP(
         "TfrmDuRovaza",
         "Find the fewest cells to change so that the picture's clues have one solution"),
     0, &W::mnuGamePictureUniqueClick},
    {TType::Item, "mnuGamePictureProperties", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Propertie&s…"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Set the title, author and copyright of the puzzle"), 0,
     &W::mnuGamePicturePropertiesClick},
    {TType::Separator, "mnuGamePictureSep1", "mnuGamePicture"},
    {TType::Item, "mnuGamePictureInvert", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Invert"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Turn black cells white and white cells black"), 0,
     &W::mnuGamePictureInvertClick},
    {TType::Item, "mnuGamePictureLeft", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Shift &left"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Move the picture one cell to the left"), 0,
     &W::mnuGamePictureLeftClick},
    {TType::Item, "mnuGamePictureRight", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Shift &right"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Move the picture one cell to the right"), 0,
     &W::mnuGamePictureRightClick},
    {TType::Item, "mnuGamePictureUp", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Shift u&p"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Move the picture one cell up"), 0,
     &W::mnuGamePictureUpClick},
    {TType::Item, "mnuGamePictureDown", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Shift &down"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Move the picture one cell down"), 0,
     &W::mnuGamePictureDownClick},
    // The resize items: the tag names the edge (1 top, 2 bottom, 3 left, 4 right).
    {TType::Separator, "mnuGamePictureSep2", "mnuGamePicture"},
    {TType::Item, "mnuGamePictureAddTop", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Add row at &top"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Add a white row above the picture"), 1, nullptr,
     &W::mnuGamePictureAddClick},
    {TType::Item, "mnuGamePictureAddBottom", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Add row at &bottom"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Add a white row below the picture"), 2, nullptr,
     &W::mnuGamePictureAddClick},
    {TType::Item, "mnuGamePictureAddLeft", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Add column at le&ft"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Add a white column left of the picture"), 3, nullptr,
     &W::mnuGamePictureAddClick},
    {TType::Item, "mnuGamePictureAddRight", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Add column at ri&ght"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Add a white column right of the picture"), 4, nullptr,
     &W::mnuGamePictureAddClick},
    {TType::Item, "mnuGamePictureRemoveTop", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Remove top ro&w"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Remove the picture's top row"), 1, nullptr,
     &W::mnuGamePictureRemoveClick},
    {TType::Item, "mnuGamePictureRemoveBottom", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Remove bottom r&ow"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Remove the picture's bottom row"), 2, nullptr,
     &W::mnuGamePictureRemoveClick},
    {TType::Item, "mnuGamePictureRemoveLeft", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Remove left colu&mn"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Remove the picture's left column"), 3, nullptr,
     &W::mnuGamePictureRemoveClick},
    {TType::Item, "mnuGamePictureRemoveRight", "mnuGamePicture",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Remove right colum&n"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Remove the picture's right column"), 4, nullptr,
     &W::mnuGamePictureRemoveClick},
    {TType::Separator, "mnuGameSep4", "mnuGame"},
    {TType::Item, "mnuGameSolve", "mnuGame", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Solve"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza",
                       "Solves the puzzle completely, taking the painted cells as given"),
     0, &W::mnuGameSolveClick},
    {TType::Item, "mnuGameCheck", "mnuGame", QT_TRANSLATE_NOOP("TfrmDuRovaza", "Chec&k puzzle"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza",
                       "Tells whether the puzzle has exactly one solution and how hard it is"),
     0, &W::mnuGameCheckClick},
    {TType::Separator, "mnuGameSep5", "mnuGame"},
    {TType::Item, "mnuGameHint", "mnuGame", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Hint"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza",
                       "Show the next step logic allows and why; Hint again paints it"),
     0, &W::mnuGameHintClick, nullptr, "H"},
    {TType::Item, "mnuGameCheckcells", "mnuGame",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Check &my cells"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Mark the painted cells that disagree with the solution"), 0,
     &W::mnuGameCheckcellsClick},

    {TType::Menu, "mnuView", "mnuMain", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&View"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Determine view parameters")},
    {TType::Item, "mnuViewNormal", "mnuView", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Normal"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Normal cell size, font size and grid lines"), 0,
     &W::mnuViewNormalClick},
    {TType::Item, "mnuViewTiny", "mnuView", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Tiny"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Tiny cell size, font size and grid lines"), 0,
     &W::mnuViewTinyClick},
    {TType::Separator, "mnuViewSep1", "mnuView"},
    {TType::Menu, "mnuViewCell", "mnuView", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Cell size"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Select cell size")},
    // Bound on purpose: "Minimal square cells" does what its caption says.
    {TType::Item, "mnuViewCellMinimalsquare", "mnuViewCell",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Minimal square &cells"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Set cells to smallest squares"), 0,
     &W::mnuViewMinimalSquareClick},
    {TType::Item, "mnuViewCellMinimal", "mnuViewCell",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Minimal cells"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Set cells to smallest rectangles"), 0,
     &W::mnuViewCellMinimalClick},
    {TType::Item, "mnuViewCellSquare", "mnuViewCell",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "S&quare cells"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Squarify current rectangles"), 0,
     &W::mnuViewCellSquareClick},
    {TType::Menu, "mnuViewFont", "mnuView", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Font size"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Select font size"), 0, &W::mnuViewFontClick},
    {TType::CheckItem, "mnuViewFontSmall", "mnuViewFont",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Small"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Select small font"), 10, nullptr, &W::mnuViewFontSMLClick},
    {TType::CheckItem, "mnuViewFontMedium", "mnuViewFont",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Medium"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Select medium font"), 12, nullptr, &W::mnuViewFontSMLClick},
    {TType::CheckItem, "mnuViewFontLarge", "mnuViewFont",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Large"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Select large font"), 15, nullptr, &W::mnuViewFontSMLClick},
    {TType::Menu, "mnuViewGrid", "mnuView", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Grid"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Select grid lines"), 0, &W::mnuViewGridClick},
    {TType::CheckItem, "mnuViewGridMinor", "mnuViewGrid",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "M&inor grid"), "", 0, &W::mnuViewGridMinorClick},
    {TType::CheckItem, "mnuViewGridMajor", "mnuViewGrid",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "M&ajor grid"), "", 0, &W::mnuViewGridMajorClick},
    {TType::Separator, "mnuViewSep2", "mnuView"},
    {TType::Item, "mnuViewZoomin", "mnuView", QT_TRANSLATE_NOOP("TfrmDuRovaza", "Zoom &in"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Larger cells and board font"), 0, &W::mnuViewZoominClick,
     nullptr, "Ctrl++; Ctrl+="},
    {TType::Item, "mnuViewZoomout", "mnuView", QT_TRANSLATE_NOOP("TfrmDuRovaza", "Zoom &out"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Smaller cells and board font"), 0, &W::mnuViewZoomoutClick,
     nullptr, "Ctrl+-"},
    {TType::Item, "mnuViewZoomreset", "mnuView", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Default zoom"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Cells and board font of the normal size"), 0,
     &W::mnuViewZoomresetClick},
    {TType::Item, "mnuViewZoomfit", "mnuView", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Zoom to fit"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza",
                       "The largest cells and board font with which the whole board "
                       "fits the screen"),
     0, &W::mnuViewZoomfitClick, nullptr, "Ctrl+0"},
    {TType::Separator, "mnuViewSep3", "mnuView"},
    {TType::CheckItem, "mnuViewPause", "mnuView", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Pause"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza",
                       "Stop the timer and hide the board until Pause is chosen again"),
     0, &W::mnuViewPauseClick, nullptr, "P"},
    {TType::CheckItem, "mnuViewDots", "mnuView",
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Mark &white cells with a dot"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Draw a small dot in every white cell"), 0,
     &W::mnuViewDotsClick},

    {TType::Menu, "mnuHelp", "mnuMain", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Help"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Help on \"Japanse puzzels\" and DU rovaza")},
    {TType::Item, "mnuHelpPuzzle", "mnuHelp", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Puzzle"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Help on the rules for \"Japanse Puzzel\""), 0,
     &W::mnuHelpPuzzleClick},
    {TType::Item, "mnuHelpDurovaza", "mnuHelp", QT_TRANSLATE_NOOP("TfrmDuRovaza", "ZY &studio"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Help on DU rovaza"), 0, &W::mnuHelpDurovazaClick},
    {TType::Separator, "mnuHelpSep1", "mnuHelp"},
    {TType::Item, "mnuHelpAbout", "mnuHelp", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&About"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Name, version and author of DU Rovaza"), 0,
     &W::mnuHelpAboutClick},

    // The program's own menus, after the ones above in this table.
    {TType::Menu, "mnuEdit", "mnuMain", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Edit"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Take back changes of the board and do them again"), 0,
     nullptr, nullptr, nullptr, "mnuGame"},
    {TType::Item, "mnuEditUndo", "mnuEdit", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Undo"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Take back the last change of the board"), 0,
     &W::mnuEditUndoClick, nullptr, "Ctrl+Z"},
    {TType::Item, "mnuEditRedo", "mnuEdit", QT_TRANSLATE_NOOP("TfrmDuRovaza", "&Redo"),
     QT_TRANSLATE_NOOP("TfrmDuRovaza", "Do again the change that Undo took back"), 0,
     &W::mnuEditRedoClick, nullptr, "Ctrl+Shift+Z; Ctrl+Y"},
};

// A caption or hint of the table in the user's language; no hint stays no hint.
QString Translated(const char* Text) {
    // Text is dereferenced before anything else, so a null pointer must not come in; an empty
    // string, as the Minor grid and Major grid items have for a hint, gives a null QString without
    // any lookup. QT_TRANSLATE_NOOP yields just its second argument, so the context passed is
    // "TfrmDuRovaza". It must equal the context the table entries are marked with, because
    // translate() returns the source text unchanged when it finds no match.
    return *Text ? QCoreApplication::translate(QT_TRANSLATE_NOOP("TfrmDuRovaza", "TfrmDuRovaza"),
                                               Text)
                 : QString();
}

} // namespace

// Gives read access to the whole table in its own order, the order CreateMenus builds in. The span
// points into a constant array that lives as long as the program, so callers may keep it and
// nothing is copied.
std::span<const TfrmDuRovaza::TMenuEntry> TfrmDuRovaza::MenuTable() {
    // The leading :: is needed: inside this member function the bare name MenuTable would mean the
    // function itself, not the array in the unnamed namespace.
    return ::MenuTable;
}

// Builds the menu tree in one pass over the table: each entry finds its parent among the menus
// made so far, creates its action, and gets its handler, name and status tip. Qt owns the menus
// and items through their parents, so nothing is deleted here. Call it once per window; a second
// call would add a second set of menus with the same names to the same menu bar.
void CreateMenus(TfrmDuRovaza& Window) {
    // QMainWindow makes the menu bar on the first call to menuBar() and keeps it as its own, so
    // the pointer stays good for the whole function.
    QMenuBar* mnuMain = Window.menuBar();
    // This is the name the top-level entries give as their parent. The bar is not entered in
    // Menus, though, so the loop recognises it by a failed lookup and not by this name.
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    // Maps entry names to the menus already built. The keys are std::string so that a parent is
    // matched by its text; plain character pointers would be compared by address.
    std::map<std::string, QMenu*> Menus;
    for (const TEntry& Entry : TfrmDuRovaza::MenuTable()) {
        const QString Name = QString::fromUtf8(Entry.Name);
        // operator[] adds a null entry for a name it does not know, which is how "mnuMain" comes
        // out as null. Any other name not yet built gives null too, and the Separator and Item
        // cases use Parent without a test. So an item or separator needs a real menu as its
        // parent, and that menu must stand above it in the table.
        QMenu* Parent = Menus[Entry.Parent]; // null for the menu bar
        QAction* Item = nullptr;
        // Each case must set Item, since the lines after the switch use it for all entry types.
        switch (Entry.Type) {
        // The braces give this case a scope of its own; without them the later case labels would
        // jump past the initialised variables Menu and Before, which C++ forbids.
        case TType::Menu: {
            // The parent passed here is the Qt owner that will delete the menu; it does not yet
            // put the menu on show, which addMenu or insertMenu does below. The cast gives the
            // conditional a common type, as QMenu and QMenuBar pointers do not convert to each
            // other.
            auto* Menu = new QMenu(Translated(Entry.Caption),
                                   Parent ? static_cast<QWidget*>(Parent) : mnuMain);
            // The name on the menu object is what findChild<QMenu*> in mnuFileRecentClick searches
            // for. The menu's action gets the same name after the switch, so a search by name has
            // to state the type it wants.
            Menu->setObjectName(Name);
            // A menu shows in its parent through this action, so the shared code at the end of the
            // loop can treat it like an ordinary item and put the name and the status tip on it.
            Item = Menu->menuAction();
            // Before names an entry that must already be built. "Edit" is the last menu in the
            // table but names "mnuGame", so the bar reads File, Edit, Game, View, Help. The value
            // is used just for menus of the bar; in a submenu the parent branch comes first and it
            // has no effect.
            QAction* Before = Entry.Before ? MenuItem(Window, Entry.Before) : nullptr;
            if (Parent)
                Parent->addMenu(Menu);
            else if (Before)
                mnuMain->insertMenu(Before, Menu);
            else
                mnuMain->addMenu(Menu);
            // From here on later entries can name this menu as their parent. A menu missing from
            // the map would make its items fall on the null parent of the bar.
            Menus[Entry.Name] = Menu;
            // The "on opening" handler runs as the menu is about to drop down.
            if (Entry.Click)
                QObject::connect(
                    Menu, &QMenu::aboutToShow, &Window,
                    [&Window, Click = Entry.Click] { ZyGuarded([&] { (Window.*Click)(); }); });
            // The connection above copies the Click pointer into the lambda and takes the window
            // as context object, so Qt drops the connection when the window is destroyed. The same
            // holds for the two connections for items below.
            break;
        }
        // Separators have a name and a parent but no caption, tag or handler, so this case makes
        // the action and leaves the rest to the common lines below.
        case TType::Separator:
            Item = Parent->addSeparator();
            break;
        case TType::Item:
        case TType::CheckItem:
            // The action is created and owned by the parent menu and placed at its end, so the
            // order of the table is the order on screen.
            Item = Parent->addAction(Translated(Entry.Caption));
            // For a check item Qt flips the check mark before it sends triggered, so the handler
            // runs when the mark already shows the new state. The signal's bool is not handed on:
            // neither kind of handler takes it.
            Item->setCheckable(Entry.Type == TType::CheckItem);
            // The tag is stored on the action itself, where a handler that receives the action can
            // read it back. "Add column at left" carries 3, for example, and most items carry 0.
            Item->setData(Entry.Tag);
            // listFromString splits the text at "; ", so "Ctrl+Shift+Z; Ctrl+Y" gives Redo two
            // shortcuts. The first is the primary one, which the menu shows beside the caption, so
            // the order in the table matters. Items without a shortcut have a null pointer here.
            if (Entry.Shortcut)
                Item->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(Entry.Shortcut)));
            // Every handler runs guarded: an error it raises is shown in the error box.
            if (Entry.Click)
                QObject::connect(
                    Item, &QAction::triggered, &Window,
                    [&Window, Click = Entry.Click] { ZyGuarded([&] { (Window.*Click)(); }); });
            // Click and SenderClick are tested separately, so an entry with both would run both,
            // Click first, as Qt calls connections in the order they were made. The table fills
            // one of them per item; SenderClick is for handlers shared by several items, which
            // need the action to tell them apart.
            if (Entry.SenderClick)
                QObject::connect(Item, &QAction::triggered, &Window,
                                 [&Window, Item, Click = Entry.SenderClick] {
                                     // Item is captured by value because it is a local of this
                                     // loop turn; a reference to it would dangle by the time the
                                     // user clicks. The guard matters here since Qt does not
                                     // support exceptions that travel out of a slot into its event
                                     // loop.
                                     ZyGuarded([&] { (Window.*Click)(Item); });
                                 });
            break;
        }
        // Done after the switch so that menus, items and separators are all named in one place.
        // The names have to be unique within a type, because other code finds menus and actions by
        // them.
        Item->setObjectName(Name);
        // Separator entries stop after the parent in the table, so they have no hint to translate.
        // An empty hint is passed on as an empty status tip.
        if (Entry.Type != TType::Separator)
            Item->setStatusTip(Translated(Entry.Hint));
    }
    // The two reveal modes exclude each other: radio items.
    auto* Reveal = new QActionGroup(&Window);
    // The group belongs to the window, not to a menu, and the name lets it be found as a child of
    // the window.
    Reveal->setObjectName(QStringLiteral("grpGameReveal"));
    // Exclusive is also Qt's default for an action group; written out, the rule does not hang on
    // that default. Checking one member unchecks the other.
    Reveal->setExclusive(true);
    // This has to follow the loop, since the actions exist only after their entries are built, and
    // both must be checkable, which CheckItem sees to. Joining the group checks neither of them,
    // so the first mark has to be set elsewhere.
    Reveal->addAction(MenuItem(Window, "mnuGameRevealPercell"));
    Reveal->addAction(MenuItem(Window, "mnuGameRevealPerstripe"));
}

// File menu.
void TfrmDuRovaza::mnuFileNewTemplateClick() {
    // These handlers catch no errors themselves: the guard is put around them where CreateMenus
    // connects them, so code that calls one directly runs without it. FParts is read when the
    // handler runs, not when the menus are built; the parts must therefore exist before the first
    // click, not before CreateMenus.
    FParts.Document->OpenDocument(ZyTemplateFilter);
}
void TfrmDuRovaza::mnuFileNewWizardClick() {
    FParts.Document->DesignNew();
}
void TfrmDuRovaza::mnuFileOpenClick() {
    // The same call as for a new puzzle from a template; just the filter differs, so a change in
    // OpenDocument affects both items.
    FParts.Document->OpenDocument(ZyDocumentFilter);
}
void TfrmDuRovaza::mnuFileRecentClick() {
    // This runs each time the submenu is about to drop down, so FillMenu is called anew for every
    // opening. The table has no entries under mnuFileRecent. The test is needed because FillMenu
    // takes a reference, and findChild gives null when no menu has that name.
    if (auto* Menu = findChild<QMenu*>(QStringLiteral("mnuFileRecent")))
        FParts.Recent->FillMenu(*Menu);
}
void TfrmDuRovaza::mnuFileRedesignClick() {
    FParts.Document->Redesign();
}
void TfrmDuRovaza::mnuFileSaveClick() {
    FParts.Document->SaveDocument(true);
}
void TfrmDuRovaza::mnuFileSaveasClick() {
    FParts.Document->SaveDocumentAs();
}
void TfrmDuRovaza::mnuFileExitClick() {
    FParts.Document->Exit();
}
void TfrmDuRovaza::mnuFileImportClick() {
    FParts.Exchange->Import();
}
void TfrmDuRovaza::mnuFileNewDrawClick() {
    FParts.Drawing->NewDrawing();
}
void TfrmDuRovaza::mnuFileExportClick() {
    FParts.Exchange->Export();
}

void TfrmDuRovaza::mnuFilePrintClick() {
    FParts.Exchange->Print();
}
void TfrmDuRovaza::mnuFileNewRandomClick() {
    FParts.Session->NewRandomPuzzle();
}
void TfrmDuRovaza::mnuFilePuzzlesClick() {
    FParts.Session->BrowsePuzzles();
}

// Edit menu.
void TfrmDuRovaza::mnuEditUndoClick() {
    // Undo, Redo, Clear and the reveal mode all go to the same part, FParts.Runs, while Solve and
    // Auto complete go to two others.
    FParts.Runs->Undo();
}
void TfrmDuRovaza::mnuEditRedoClick() {
    FParts.Runs->Redo();
}

// Game menu.
void TfrmDuRovaza::mnuGameClick() {
    // The table binds this to a menu and not to an item, so it runs on aboutToShow, before the
    // Game menu is visible. Changes made to its items there already show in this opening. The
    // Reveal, Picture, Font and Grid submenus have handlers of the same kind.
    FParts.Solving->GameMenuShowing();
}
void TfrmDuRovaza::mnuGameClearClick() {
    FParts.Runs->ClearBoard();
}
void TfrmDuRovaza::mnuGameFlagerrorsClick() {
    // The new state is not passed along, although the check mark has already flipped when this
    // runs. The same goes for the other toggle handlers.
    FParts.Layout->ToggleFlagErrors();
}
void TfrmDuRovaza::mnuGameFlagfixesClick() {
    FParts.Layout->ToggleFlagFixes();
}
void TfrmDuRovaza::mnuGameRevealClick() {
    FParts.Runs->RevealMenuShowing();
}
void TfrmDuRovaza::mnuGameRevealPercellClick() {
    // The two radio items share one flag: true here for a single cell, false in the next handler
    // for a whole row or column. Choosing the item that is already marked sends the same value
    // again, as this sets a state and does not toggle it.
    FParts.Runs->SetRevealPerCell(true);
}
void TfrmDuRovaza::mnuGameRevealPerstripeClick() {
    FParts.Runs->SetRevealPerCell(false);
}
void TfrmDuRovaza::mnuGameAutoClick() {
    FParts.AutoComplete->AutoCompleteBoard();
}
void TfrmDuRovaza::mnuGameSolveClick() {
    FParts.Solving->SolveBoard();
}
void TfrmDuRovaza::mnuGameCheckClick() {
    FParts.Solving->CheckPuzzle();
}
void TfrmDuRovaza::mnuGamePictureClick() {
    FParts.Drawing->PictureMenuShowing();
}
void TfrmDuRovaza::mnuGamePictureEditClick() {
    FParts.Drawing->EditPicture();
}
void TfrmDuRovaza::mnuGamePictureUseClick() {
    FParts.Drawing->UsePicture();
}
void TfrmDuRovaza::mnuGamePictureCancelClick() {
    FParts.Drawing->CancelDrawing();
}
void TfrmDuRovaza::mnuGamePictureUniqueClick() {
    FParts.Drawing->MakeUnique();
}
void TfrmDuRovaza::mnuGamePicturePropertiesClick() {
    FParts.Drawing->EditProperties();
}
void TfrmDuRovaza::mnuGamePictureInvertClick() {
    FParts.Drawing->InvertPicture();
}
void TfrmDuRovaza::mnuGamePictureLeftClick() {
    // The arguments are the row step and then the column step: left is (0, -1), right (0, 1), up
    // (-1, 0) and down (1, 0). Swapping them would turn a sideways shift into a vertical one.
    FParts.Drawing->ShiftPicture(0, -1);
}
void TfrmDuRovaza::mnuGamePictureRightClick() {
    FParts.Drawing->ShiftPicture(0, 1);
}
void TfrmDuRovaza::mnuGamePictureUpClick() {
    FParts.Drawing->ShiftPicture(-1, 0);
}
void TfrmDuRovaza::mnuGamePictureDownClick() {
    FParts.Drawing->ShiftPicture(1, 0);
}
void TfrmDuRovaza::mnuGamePictureAddClick(QAction* Sender) {
    // One handler serves the four Add items: the edge comes from the tag on Sender and the 1 says
    // that a line is added. "Add row at bottom" thus arrives as tag 2 with 1.
    FParts.Drawing->ResizeAtEdge(Sender, 1);
}
void TfrmDuRovaza::mnuGamePictureRemoveClick(QAction* Sender) {
    // The counterpart with -1 for taking a line away: "Remove left column" arrives as tag 3 with
    // -1. The Add and Remove items use the same four tags, so the edge numbers must stay alike in
    // both sets.
    FParts.Drawing->ResizeAtEdge(Sender, -1);
}

void TfrmDuRovaza::mnuGameHintClick() {
    FParts.Session->Hint();
}
void TfrmDuRovaza::mnuGameCheckcellsClick() {
    FParts.Session->CheckMyCells();
}

// View menu.
void TfrmDuRovaza::mnuViewNormalClick() {
    FParts.Layout->NormalView();
}
void TfrmDuRovaza::mnuViewTinyClick() {
    FParts.Layout->TinyView();
}
void TfrmDuRovaza::mnuViewMinimalSquareClick() {
    // The order counts: by the hints in the table, MinimalCells sets the smallest rectangles and
    // SquareCells squares the current ones. The other way round, the cells would end as minimal
    // rectangles.
    FParts.Layout->MinimalCells();
    FParts.Layout->SquareCells();
}
void TfrmDuRovaza::mnuViewCellMinimalClick() {
    FParts.Layout->MinimalCells();
}
void TfrmDuRovaza::mnuViewCellSquareClick() {
    FParts.Layout->SquareCells();
}
void TfrmDuRovaza::mnuViewFontClick() {
    // The three sizes are check items outside any action group, so Qt does not clear the other
    // marks when one is chosen. This call on opening comes before the marks are seen.
    FParts.Layout->FontMenuShowing();
}
void TfrmDuRovaza::mnuViewFontSMLClick(QAction* Sender) {
    // Small, Medium and Large share this handler and differ by the tags 10, 12 and 15 on their
    // actions, so a further size needs just a table entry with its own tag.
    FParts.Layout->SetFontHeight(Sender);
}
void TfrmDuRovaza::mnuViewGridClick() {
    FParts.Layout->GridMenuShowing();
}
void TfrmDuRovaza::mnuViewGridMinorClick() {
    FParts.Layout->ToggleMinorGrid();
}
void TfrmDuRovaza::mnuViewGridMajorClick() {
    FParts.Layout->ToggleMajorGrid();
}
void TfrmDuRovaza::mnuViewZoominClick() {
    // Zooming is relative, one step up here and one step down with -1 in the next handler, whereas
    // Default zoom and Zoom to fit take no step.
    FParts.Layout->ZoomBy(1);
}
void TfrmDuRovaza::mnuViewZoomoutClick() {
    FParts.Layout->ZoomBy(-1);
}
void TfrmDuRovaza::mnuViewZoomresetClick() {
    FParts.Layout->ZoomReset();
}
void TfrmDuRovaza::mnuViewZoomfitClick() {
    // Ctrl+0 is bound to this command in the table and not to Default zoom, which has no shortcut.
    FParts.Layout->ZoomToFit();
}

void TfrmDuRovaza::mnuViewPauseClick() {
    FParts.Session->TogglePause();
}
void TfrmDuRovaza::mnuViewDotsClick() {
    FParts.Session->ToggleWhiteDots();
}

// Help menu.
void TfrmDuRovaza::mnuHelpPuzzleClick() {
    // The help and about commands call free functions and not a part in FParts, so they are given
    // the window itself.
    ShowPuzzleHelp(this);
}
void TfrmDuRovaza::mnuHelpDurovazaClick() {
    ShowProgramHelp(this);
}
void TfrmDuRovaza::mnuHelpAboutClick() {
    ShowZyAbout(this);
}
