// The main window at start, its caption and its menu tree.
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_font.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/zy_logo.h"
#include "ui/window/document_commands.h"
#include "ui/window/game_host.h"
#include "ui/window/play_runs.h"
#include "ui/window/standard_keys.h"
#include "ui/window/status_messages.h"

#include <QActionGroup>
#include <QFontInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(MainWindowStart, ShowsTheDemoPuzzleUnnamedAndUnchanged) {
    TfrmDuRovaza Window;
    EXPECT_EQ(Window.windowTitle(), "Du Rovaza - <no name>");
    EXPECT_EQ(Window.Parts().Document->FileName(), "<no name>");
    EXPECT_FALSE(Window.Parts().Document->Modified());

    const TZyGame& Game = Window.Game();
    EXPECT_EQ(Game.Title(), "Demo");
    ASSERT_EQ(Game.StripeCount(skRow), 15);
    ASSERT_EQ(Game.StripeCount(skColumn), 15);
    EXPECT_EQ(Game.Stripes(0, skRow).Text(), "13");
    EXPECT_EQ(Game.Stripes(8, skRow).Text(), "1 7");
    EXPECT_EQ(Game.Stripes(0, skColumn).Text(), "3 4");
    EXPECT_EQ(Game.Stripes(6, skColumn).Text(), "15");
    for (TCellState Cell : Game.Board())
        ASSERT_EQ(Cell, csGray);

    EXPECT_FALSE(Window.Grid()->Options().FlagErrors);
    EXPECT_FALSE(Window.Grid()->Options().FlagFixes);
    EXPECT_FALSE(Window.Parts().Runs->RevealPerCell());
    EXPECT_TRUE(Window.Grid()->Options().MinorGrid);
    EXPECT_TRUE(Window.Grid()->Options().MajorGrid);
    EXPECT_FALSE(Window.Grid()->Options().LightsShown());

    // No lights: one clue row and one clue column around the 15 x 15 cells.
    const TBoardGrid& Grid = *Window.Grid();
    EXPECT_EQ(Grid.RowCount(), 16);
    EXPECT_EQ(Grid.ColCount(), 16);
    EXPECT_EQ(Grid.FixedRows(), 1);
    EXPECT_EQ(Grid.FixedCols(), 1);
    EXPECT_EQ(Grid.GridLineWidth(), 0);
    EXPECT_EQ(Window.Parts().Status->Bar()->currentMessage(), "");
}

TEST(MainWindowStart, BoardFontIsBoldTahomaOfHeightTwelve) {
    TfrmDuRovaza Window;
    const QFont& Font = Window.Grid()->CanvasFont();
    EXPECT_EQ(Window.Grid()->Options().FontHeight, 12);
    EXPECT_TRUE(Font.bold());
    EXPECT_LE(QFontMetrics(Font).height(), 12);
    if (BoardFontAvailable()) {
        EXPECT_EQ(QFontInfo(Font).family(), "Tahoma");
        EXPECT_EQ(QFontMetrics(Font).height(), 12);
    }
}

TEST(MainWindowStart, CarriesTheProgramIcon) {
    TfrmDuRovaza Window;
    const QIcon Icon = Window.windowIcon();
    const QIcon Program = ZyProgramIcon();
    ASSERT_FALSE(Program.availableSizes().isEmpty());
    ASSERT_EQ(Icon.availableSizes(), Program.availableSizes());
    for (const QSize& Size : Program.availableSizes())
        EXPECT_EQ(Icon.pixmap(Size).toImage(), Program.pixmap(Size).toImage()) << Size.width();
}

TEST(MainWindowCaption, ShowsTheMarkAndTheFileNamePart) {
    TfrmDuRovaza Window;
    Window.Parts().Document->SetFileName("/home/ann/puzzles/cat.zyd");
    EXPECT_EQ(Window.windowTitle(), "Du Rovaza - cat.zyd");
    Window.Parts().Document->SetModified(true);
    EXPECT_EQ(Window.windowTitle(), "Du Rovaza + cat.zyd");
    EXPECT_EQ(Window.Parts().Document->FileName(), "/home/ann/puzzles/cat.zyd");
    Window.Parts().Document->SetFileName(TDocumentCommands::NoName);
    EXPECT_EQ(Window.windowTitle(), "Du Rovaza + <no name>");
    Window.Parts().Document->SetModified(false);
    EXPECT_EQ(Window.windowTitle(), "Du Rovaza - <no name>");
    EXPECT_EQ(TDocumentCommands::ExtractFileName("plain.zyt"), "plain.zyt");
    EXPECT_EQ(TDocumentCommands::ExtractFileName("/a/b/"), "");
}

TEST(MainWindowClose, IsAllowed) {
    auto Window = ShowMainWindow();
    EXPECT_TRUE(Window->close());
    EXPECT_FALSE(Window->isVisible());
}

// The menu tree as designed, in menu order: name, parent ("mnuMain" for the menu bar),
// caption, hint, tag and the handler (a click on an item, the opening of a submenu).
using W = TfrmDuRovaza;
using TType = TfrmDuRovaza::TMenuEntry::TType;

struct TMenuItemCase {
    TType Type;
    const char* Name;
    const char* Parent;
    const char* Caption;
    const char* Hint;
    int Tag;
    void (W::*Click)();
    void (W::*SenderClick)(QAction*);
    const char* Shortcut = nullptr;
    const char* Before = nullptr;
};

const TMenuItemCase MenuItems[] = {
    {TType::Menu, "mnuFile", "mnuMain", "&File", "Open and save puzzles", 0, nullptr, nullptr},
    {TType::Menu, "mnuFileNew", "mnuFile", "New", "Start a new puzzle", 0, nullptr, nullptr},
    {TType::Item, "mnuFileNewTemplate", "mnuFileNew", "Based on &template",
     "Start a new puzzle from a .zyt template file", 0, &W::mnuFileNewTemplateClick, nullptr},
    {TType::Item, "mnuFileNewWizard", "mnuFileNew", "Design with &wizard", "Design a new puzzle", 0,
     &W::mnuFileNewWizardClick, nullptr},
    {TType::Item, "mnuFileNewDraw", "mnuFileNew", "&Draw picture",
     "Draw a picture; its clues and whether they have one solution show as you draw", 0,
     &W::mnuFileNewDrawClick, nullptr},
    {TType::Item, "mnuFileNewRandom", "mnuFileNew", "&Random puzzle…",
     "Make a puzzle of a chosen size and difficulty that has exactly one solution", 0,
     &W::mnuFileNewRandomClick, nullptr},
    {TType::Item, "mnuFileOpen", "mnuFile", "&Open", "Open an existing puzzle", 0,
     &W::mnuFileOpenClick, nullptr},
    {TType::Menu, "mnuFileRecent", "mnuFile", "Open r&ecent",
     "Open a puzzle opened, imported or saved lately", 0, &W::mnuFileRecentClick, nullptr},
    {TType::Separator, "mnuFileSep1", "mnuFile", "", "", 0, nullptr, nullptr},
    {TType::Item, "mnuFileRedesign", "mnuFile", "&Redesign", "Redesign current puzzle with wizard",
     0, &W::mnuFileRedesignClick, nullptr},
    {TType::Separator, "mnuFileSep2", "mnuFile", "", "", 0, nullptr, nullptr},
    {TType::Item, "mnuFileSave", "mnuFile", "&Save", "Save the current puzzle", 0,
     &W::mnuFileSaveClick, nullptr},
    {TType::Item, "mnuFileSaveas", "mnuFile", "Save &as",
     "Save the current puzzle under a new name", 0, &W::mnuFileSaveasClick, nullptr},
    {TType::Item, "mnuFilePuzzles", "mnuFile", "P&uzzles…",
     "Choose a puzzle of the collection or of your own folders to play", 0,
     &W::mnuFilePuzzlesClick, nullptr},
    {TType::Separator, "mnuFileSep4", "mnuFile", "", "", 0, nullptr, nullptr},
    {TType::Item, "mnuFileImport", "mnuFile", "&Import\u2026",
     "Read a puzzle from a .non or webpbn .xml file, or make one from a picture", 0,
     &W::mnuFileImportClick, nullptr},
    {TType::Item, "mnuFileExport", "mnuFile", "Expor&t\u2026",
     "Write the puzzle as .non, the board as PNG or the empty puzzle as PDF", 0,
     &W::mnuFileExportClick, nullptr},
    {TType::Item, "mnuFilePrint", "mnuFile", "Pri&nt…",
     "Print the empty puzzle: title, clues and grid", 0, &W::mnuFilePrintClick, nullptr},
    {TType::Separator, "mnuFileSep3", "mnuFile", "", "", 0, nullptr, nullptr},
    {TType::Item, "mnuFileExit", "mnuFile", "E&xit", "Exit DU rovaza", 0, &W::mnuFileExitClick,
     nullptr},
    {TType::Menu, "mnuGame", "mnuMain", "&Game", "Tools for solving the puzzle", 0,
     &W::mnuGameClick, nullptr},
    {TType::Item, "mnuGameClear", "mnuGame", "&Clear", "Clear all cells of the puzzle", 0,
     &W::mnuGameClearClick, nullptr},
    {TType::Separator, "mnuGameSep1", "mnuGame", "", "", 0, nullptr, nullptr},
    {TType::CheckItem, "mnuGameFlagerrors", "mnuGame", "Flag &errors",
     "Show red light when a row/column has an error", 0, &W::mnuGameFlagerrorsClick, nullptr},
    {TType::CheckItem, "mnuGameFlagfixes", "mnuGame", "Flag &fix points",
     "Show yellow light when row/column has fixed points", 0, &W::mnuGameFlagfixesClick, nullptr},
    {TType::Menu, "mnuGameReveal", "mnuGame", "&Reveal fix points",
     "Determine how many cells a click on a yellow light reveals", 0, &W::mnuGameRevealClick,
     nullptr},
    {TType::CheckItem, "mnuGameRevealPercell", "mnuGameReveal", "Per &cell",
     "A click on a yellow light reveals a single fixed point", 0, &W::mnuGameRevealPercellClick,
     nullptr},
    {TType::CheckItem, "mnuGameRevealPerstripe", "mnuGameReveal", "Per &row/column",
     "A click on a yellow light reveals all fixed points in row/column", 0,
     &W::mnuGameRevealPerstripeClick, nullptr},
    {TType::Separator, "mnuGameSep2", "mnuGame", "", "", 0, nullptr, nullptr},
    {TType::Item, "mnuGameAuto", "mnuGame", "&Auto complete",
     "Continues completing the puzzle as long as there are fixed points", 0, &W::mnuGameAutoClick,
     nullptr},
    {TType::Separator, "mnuGameSep3", "mnuGame", "", "", 0, nullptr, nullptr},
    {TType::Menu, "mnuGamePicture", "mnuGame", "&Picture", "Draw the puzzle as a picture", 0,
     &W::mnuGamePictureClick, nullptr},
    {TType::Item, "mnuGamePictureEdit", "mnuGamePicture", "&Edit picture",
     "Draw the open puzzle's picture; the clues follow it", 0, &W::mnuGamePictureEditClick,
     nullptr},
    {TType::Item, "mnuGamePictureUse", "mnuGamePicture", "&Use as puzzle",
     "Take the picture's clues as the puzzle and clear the board", 0, &W::mnuGamePictureUseClick,
     nullptr},
    {TType::Item, "mnuGamePictureCancel", "mnuGamePicture", "&Cancel drawing",
     "Leave the drawing and bring back the puzzle as it was", 0, &W::mnuGamePictureCancelClick,
     nullptr},
    {TType::Item, "mnuGamePictureUnique", "mnuGamePicture", "Ma&ke unique",
     "Find the fewest cells to change so that the picture's clues have one solution", 0,
     &W::mnuGamePictureUniqueClick, nullptr},
    {TType::Item, "mnuGamePictureProperties", "mnuGamePicture", "Propertie&s…",
     "Set the title, author and copyright of the puzzle", 0, &W::mnuGamePicturePropertiesClick,
     nullptr},
    {TType::Separator, "mnuGamePictureSep1", "mnuGamePicture", "", "", 0, nullptr, nullptr},
    {TType::Item, "mnuGamePictureInvert", "mnuGamePicture", "&Invert",
     "Turn black cells white and white cells black", 0, &W::mnuGamePictureInvertClick, nullptr},
    {TType::Item, "mnuGamePictureLeft", "mnuGamePicture", "Shift &left",
     "Move the picture one cell to the left", 0, &W::mnuGamePictureLeftClick, nullptr},
    {TType::Item, "mnuGamePictureRight", "mnuGamePicture", "Shift &right",
     "Move the picture one cell to the right", 0, &W::mnuGamePictureRightClick, nullptr},
    {TType::Item, "mnuGamePictureUp", "mnuGamePicture", "Shift u&p", "Move the picture one cell up",
     0, &W::mnuGamePictureUpClick, nullptr},
    {TType::Item, "mnuGamePictureDown", "mnuGamePicture", "Shift &down",
     "Move the picture one cell down", 0, &W::mnuGamePictureDownClick, nullptr},
    {TType::Separator, "mnuGamePictureSep2", "mnuGamePicture", "", "", 0, nullptr, nullptr},
    {TType::Item, "mnuGamePictureAddTop", "mnuGamePicture", "Add row at &top",
     "Add a white row above the picture", 1, nullptr, &W::mnuGamePictureAddClick},
    {TType::Item, "mnuGamePictureAddBottom", "mnuGamePicture", "Add row at &bottom",
     "Add a white row below the picture", 2, nullptr, &W::mnuGamePictureAddClick},
    {TType::Item, "mnuGamePictureAddLeft", "mnuGamePicture", "Add column at le&ft",
     "Add a white column left of the picture", 3, nullptr, &W::mnuGamePictureAddClick},
    {TType::Item, "mnuGamePictureAddRight", "mnuGamePicture", "Add column at ri&ght",
     "Add a white column right of the picture", 4, nullptr, &W::mnuGamePictureAddClick},
    {TType::Item, "mnuGamePictureRemoveTop", "mnuGamePicture", "Remove top ro&w",
     "Remove the picture's top row", 1, nullptr, &W::mnuGamePictureRemoveClick},
    {TType::Item, "mnuGamePictureRemoveBottom", "mnuGamePicture", "Remove bottom r&ow",
     "Remove the picture's bottom row", 2, nullptr, &W::mnuGamePictureRemoveClick},
    {TType::Item, "mnuGamePictureRemoveLeft", "mnuGamePicture", "Remove left colu&mn",
     "Remove the picture's left column", 3, nullptr, &W::mnuGamePictureRemoveClick},
    {TType::Item, "mnuGamePictureRemoveRight", "mnuGamePicture", "Remove right colum&n",
     "Remove the picture's right column", 4, nullptr, &W::mnuGamePictureRemoveClick},
    {TType::Separator, "mnuGameSep4", "mnuGame", "", "", 0, nullptr, nullptr},
    {TType::Item, "mnuGameSolve", "mnuGame", "&Solve",
     "Solves the puzzle completely, taking the painted cells as given", 0, &W::mnuGameSolveClick,
     nullptr},
    {TType::Item, "mnuGameCheck", "mnuGame", "Chec&k puzzle",
     "Tells whether the puzzle has exactly one solution and how hard it is", 0,
     &W::mnuGameCheckClick, nullptr},
    {TType::Separator, "mnuGameSep5", "mnuGame", "", "", 0, nullptr, nullptr},
    {TType::Item, "mnuGameHint", "mnuGame", "&Hint",
     "Show the next step logic allows and why; Hint again paints it", 0, &W::mnuGameHintClick,
     nullptr, "H"},
    {TType::Item, "mnuGameCheckcells", "mnuGame", "Check &my cells",
     "Mark the painted cells that disagree with the solution", 0, &W::mnuGameCheckcellsClick,
     nullptr},
    {TType::Menu, "mnuView", "mnuMain", "&View", "Determine view parameters", 0, nullptr, nullptr},
    {TType::Item, "mnuViewNormal", "mnuView", "&Normal",
     "Normal cell size, font size and grid lines", 0, &W::mnuViewNormalClick, nullptr},
    {TType::Item, "mnuViewTiny", "mnuView", "&Tiny", "Tiny cell size, font size and grid lines", 0,
     &W::mnuViewTinyClick, nullptr},
    {TType::Separator, "mnuViewSep1", "mnuView", "", "", 0, nullptr, nullptr},
    {TType::Menu, "mnuViewCell", "mnuView", "&Cell size", "Select cell size", 0, nullptr, nullptr},
    {TType::Item, "mnuViewCellMinimalsquare", "mnuViewCell", "Minimal square &cells",
     "Set cells to smallest squares", 0, &W::mnuViewMinimalSquareClick, nullptr},
    {TType::Item, "mnuViewCellMinimal", "mnuViewCell", "&Minimal cells",
     "Set cells to smallest rectangles", 0, &W::mnuViewCellMinimalClick, nullptr},
    {TType::Item, "mnuViewCellSquare", "mnuViewCell", "S&quare cells",
     "Squarify current rectangles", 0, &W::mnuViewCellSquareClick, nullptr},
    {TType::Menu, "mnuViewFont", "mnuView", "&Font size", "Select font size", 0,
     &W::mnuViewFontClick, nullptr},
    {TType::CheckItem, "mnuViewFontSmall", "mnuViewFont", "&Small", "Select small font", 10,
     nullptr, &W::mnuViewFontSMLClick},
    {TType::CheckItem, "mnuViewFontMedium", "mnuViewFont", "&Medium", "Select medium font", 12,
     nullptr, &W::mnuViewFontSMLClick},
    {TType::CheckItem, "mnuViewFontLarge", "mnuViewFont", "&Large", "Select large font", 15,
     nullptr, &W::mnuViewFontSMLClick},
    {TType::Menu, "mnuViewGrid", "mnuView", "&Grid", "Select grid lines", 0, &W::mnuViewGridClick,
     nullptr},
    {TType::CheckItem, "mnuViewGridMinor", "mnuViewGrid", "M&inor grid", "", 0,
     &W::mnuViewGridMinorClick, nullptr},
    {TType::CheckItem, "mnuViewGridMajor", "mnuViewGrid", "M&ajor grid", "", 0,
     &W::mnuViewGridMajorClick, nullptr},
    {TType::Separator, "mnuViewSep2", "mnuView", "", "", 0, nullptr, nullptr},
    {TType::Item, "mnuViewZoomin", "mnuView", "Zoom &in", "Larger cells and board font", 0,
     &W::mnuViewZoominClick, nullptr, "Ctrl++; Ctrl+="},
    {TType::Item, "mnuViewZoomout", "mnuView", "Zoom &out", "Smaller cells and board font", 0,
     &W::mnuViewZoomoutClick, nullptr, "Ctrl+-"},
    {TType::Item, "mnuViewZoomreset", "mnuView", "&Default zoom",
     "Cells and board font of the normal size", 0, &W::mnuViewZoomresetClick, nullptr},
    {TType::Item, "mnuViewZoomfit", "mnuView", "&Zoom to fit",
     "The largest cells and board font with which the whole board fits the screen", 0,
     &W::mnuViewZoomfitClick, nullptr, "Ctrl+0"},
    {TType::Separator, "mnuViewSep3", "mnuView", "", "", 0, nullptr, nullptr},
    {TType::CheckItem, "mnuViewPause", "mnuView", "&Pause",
     "Stop the timer and hide the board until Pause is chosen again", 0, &W::mnuViewPauseClick,
     nullptr, "P"},
    {TType::CheckItem, "mnuViewDots", "mnuView", "Mark &white cells with a dot",
     "Draw a small dot in every white cell", 0, &W::mnuViewDotsClick, nullptr},
    {TType::Menu, "mnuHelp", "mnuMain", "&Help", "Help on \"Japanse puzzels\" and DU rovaza", 0,
     nullptr, nullptr},
    {TType::Item, "mnuHelpPuzzle", "mnuHelp", "&Puzzle", "Help on the rules for \"Japanse Puzzel\"",
     0, &W::mnuHelpPuzzleClick, nullptr},
    {TType::Item, "mnuHelpDurovaza", "mnuHelp", "ZY &studio", "Help on DU rovaza", 0,
     &W::mnuHelpDurovazaClick, nullptr},
    {TType::Separator, "mnuHelpSep1", "mnuHelp", "", "", 0, nullptr, nullptr},
    {TType::Item, "mnuHelpAbout", "mnuHelp", "&About", "Name, version and author of DU Rovaza", 0,
     &W::mnuHelpAboutClick, nullptr},
    // The program's own items come after the designed tree, and only they have shortcuts.
    {TType::Menu, "mnuEdit", "mnuMain", "&Edit", "Take back changes of the board and do them again",
     0, nullptr, nullptr, nullptr, "mnuGame"},
    {TType::Item, "mnuEditUndo", "mnuEdit", "&Undo", "Take back the last change of the board", 0,
     &W::mnuEditUndoClick, nullptr, "Ctrl+Z"},
    {TType::Item, "mnuEditRedo", "mnuEdit", "&Redo", "Do again the change that Undo took back", 0,
     &W::mnuEditRedoClick, nullptr, "Ctrl+Shift+Z; Ctrl+Y"},
};

TEST(MainWindowMenus, TheTableHoldsTheDesignedTree) {
    const auto Table = TfrmDuRovaza::MenuTable();
    ASSERT_EQ(Table.size(), std::size(MenuItems));
    for (std::size_t i = 0; i < Table.size(); ++i) {
        const TfrmDuRovaza::TMenuEntry& Entry = Table[i];
        const TMenuItemCase& Case = MenuItems[i];
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Entry.Type, Case.Type);
        EXPECT_STREQ(Entry.Name, Case.Name);
        EXPECT_STREQ(Entry.Parent, Case.Parent);
        EXPECT_STREQ(Entry.Caption, Case.Caption);
        EXPECT_STREQ(Entry.Hint, Case.Hint);
        EXPECT_EQ(Entry.Tag, Case.Tag);
        EXPECT_TRUE(Entry.Click == Case.Click);
        EXPECT_TRUE(Entry.SenderClick == Case.SenderClick);
        EXPECT_STREQ(Entry.Shortcut, Case.Shortcut);
        EXPECT_STREQ(Entry.Before, Case.Before);
    }
}

// Every item of a menu has an access key of its own (Alt and the letter reach one item, not
// the first of two), Exit stands last in File, and the two reveal modes are radio items of one
// exclusive group, each with its caption and hint.
TEST(MainWindowMenus, AccessKeysAreDistinctExitIsLastRevealIsOneChoice) {
    TfrmDuRovaza Window;
    std::vector<QWidget*> Containers = {Window.menuBar()};
    for (QMenu* Menu : Window.findChildren<QMenu*>())
        if (Menu->objectName().startsWith(QStringLiteral("mnu")))
            Containers.push_back(Menu);
    for (QWidget* Container : Containers) {
        std::map<QChar, QString> Owner;
        for (QAction* Item : Container->actions()) {
            const QString Text = Item->text();
            const qsizetype At = Text.indexOf(QLatin1Char('&'));
            if (Item->isSeparator() || At < 0 || At + 1 >= Text.size())
                continue;
            const QChar Key = Text[At + 1].toLower();
            EXPECT_EQ(Owner.count(Key), 0u)
                << Container->objectName().toStdString() << ": " << Text.toStdString() << " and "
                << Owner[Key].toStdString();
            Owner[Key] = Text;
        }
    }
    const QList<QAction*> File = Window.findChild<QMenu*>(QStringLiteral("mnuFile"))->actions();
    ASSERT_GE(File.size(), 2);
    EXPECT_EQ(File.back()->objectName(), "mnuFileExit");
    EXPECT_TRUE(File[File.size() - 2]->isSeparator());

    auto* PerCell = Window.findChild<QAction*>(QStringLiteral("mnuGameRevealPercell"));
    auto* PerLine = Window.findChild<QAction*>(QStringLiteral("mnuGameRevealPerstripe"));
    ASSERT_TRUE(PerCell && PerLine);
    ASSERT_NE(PerCell->actionGroup(), nullptr);
    EXPECT_EQ(PerCell->actionGroup(), PerLine->actionGroup());
    EXPECT_TRUE(PerCell->actionGroup()->isExclusive());
    EXPECT_EQ(PerCell->text(), "Per &cell");
    EXPECT_EQ(PerLine->statusTip(),
              "A click on a yellow light reveals all fixed points in row/column");
    PerCell->trigger();
    EXPECT_TRUE(PerCell->isChecked());
    EXPECT_FALSE(PerLine->isChecked());
    EXPECT_TRUE(Window.Parts().Runs->RevealPerCell());
    PerLine->trigger();
    EXPECT_FALSE(PerCell->isChecked());
    EXPECT_TRUE(PerLine->isChecked());
    EXPECT_FALSE(Window.Parts().Runs->RevealPerCell());
    // Triggered again, the checked one stays checked: one mode is always chosen.
    PerLine->trigger();
    EXPECT_TRUE(PerLine->isChecked());
    EXPECT_FALSE(Window.Parts().Runs->RevealPerCell());
}

// The widget an item sits in: the menu bar or a submenu.
QWidget* Container(TfrmDuRovaza& Window, const char* Parent) {
    if (QString(Parent) == "mnuMain")
        return Window.menuBar();
    return Window.findChild<QMenu*>(Parent);
}

TEST(MainWindowMenus, TheWindowBuildsTheTable) {
    TfrmDuRovaza Window;
    std::map<std::string, QStringList> Order; // the names in each container, by the table
    for (const TfrmDuRovaza::TMenuEntry& Entry : TfrmDuRovaza::MenuTable()) {
        SCOPED_TRACE(Entry.Name);
        auto* Item = Window.findChild<QAction*>(Entry.Name);
        ASSERT_NE(Item, nullptr);
        if (Entry.Before)
            Order[Entry.Parent].insert(Order[Entry.Parent].indexOf(Entry.Before), Entry.Name);
        else
            Order[Entry.Parent] << Entry.Name;
        EXPECT_EQ(Item->isSeparator(), Entry.Type == TType::Separator);
        EXPECT_EQ(Item->menu() != nullptr, Entry.Type == TType::Menu);
        EXPECT_EQ(Item->isCheckable(), Entry.Type == TType::CheckItem);
        if (Entry.Type != TType::Separator) {
            EXPECT_EQ(Item->text(), Entry.Caption);
            EXPECT_EQ(Item->statusTip(), Entry.Hint);
        }
        EXPECT_EQ(Item->data().toInt(), Entry.Tag);
        const QString Name = Entry.Name;
        // The table's keys, or the desktop's standard ones.
        QList<QKeySequence> Keys;
        if (Entry.Shortcut)
            Keys = QKeySequence::listFromString(Entry.Shortcut);
        for (const TStandardKey& Key : StandardKeys())
            if (Name == Key.Item)
                Keys = KeysOf(Key);
        EXPECT_EQ(Item->shortcuts(), Keys);
        // Undo and Redo wait for a step.
        EXPECT_EQ(Item->isEnabled(), Name != "mnuEditUndo" && Name != "mnuEditRedo");
        EXPECT_FALSE(Item->isChecked());
    }
    for (const auto& [Parent, Names] : Order) {
        SCOPED_TRACE(Parent);
        QWidget* Widget = Container(Window, Parent.c_str());
        ASSERT_NE(Widget, nullptr);
        QStringList Shown;
        for (QAction* Item : Widget->actions())
            Shown << Item->objectName();
        EXPECT_EQ(Shown, Names);
    }
}

// Opens a submenu the way the user does (its "on opening" handler runs) and closes it again.
void OpenAndClose(QMenu* Menu) {
    Menu->popup(QPoint(0, 0));
    Menu->hide();
}

TEST(MainWindowMenus, GameMenuOpeningSetsChecksAndRevealAvailability) {
    TfrmDuRovaza Window;
    auto* Game = Window.findChild<QMenu*>("mnuGame");
    auto* Errors = Window.findChild<QAction*>("mnuGameFlagerrors");
    auto* Fixes = Window.findChild<QAction*>("mnuGameFlagfixes");
    auto* Reveal = Window.findChild<QAction*>("mnuGameReveal");

    OpenAndClose(Game);
    EXPECT_FALSE(Errors->isChecked());
    EXPECT_FALSE(Fixes->isChecked());
    EXPECT_FALSE(Reveal->isEnabled());

    Window.mnuGameFlagfixesClick();
    OpenAndClose(Game);
    EXPECT_FALSE(Errors->isChecked());
    EXPECT_TRUE(Fixes->isChecked());
    EXPECT_TRUE(Reveal->isEnabled());

    Window.mnuGameFlagerrorsClick();
    Window.mnuGameFlagfixesClick();
    OpenAndClose(Game);
    EXPECT_TRUE(Errors->isChecked());
    EXPECT_FALSE(Fixes->isChecked());
    EXPECT_FALSE(Reveal->isEnabled());
}

TEST(MainWindowMenus, RevealSubmenuShowsTheModeAndTheItemsSetIt) {
    TfrmDuRovaza Window;
    auto* Reveal = Window.findChild<QMenu*>("mnuGameReveal");
    auto* PerCell = Window.findChild<QAction*>("mnuGameRevealPercell");
    auto* PerStripe = Window.findChild<QAction*>("mnuGameRevealPerstripe");

    OpenAndClose(Reveal);
    EXPECT_FALSE(PerCell->isChecked());
    EXPECT_TRUE(PerStripe->isChecked());

    PerCell->trigger();
    EXPECT_TRUE(Window.Parts().Runs->RevealPerCell());
    OpenAndClose(Reveal);
    EXPECT_TRUE(PerCell->isChecked());
    EXPECT_FALSE(PerStripe->isChecked());

    // The mode outlives switching the fix-point lights off and on.
    Window.mnuGameFlagfixesClick();
    Window.mnuGameFlagfixesClick();
    EXPECT_TRUE(Window.Parts().Runs->RevealPerCell());

    PerStripe->trigger();
    EXPECT_FALSE(Window.Parts().Runs->RevealPerCell());
    // Choosing the mode already set keeps it.
    PerStripe->trigger();
    EXPECT_FALSE(Window.Parts().Runs->RevealPerCell());
}

TEST(MainWindowMenus, FontSubmenuChecksTheCurrentHeight) {
    TfrmDuRovaza Window;
    auto* Font = Window.findChild<QMenu*>("mnuViewFont");
    auto* Small = Window.findChild<QAction*>("mnuViewFontSmall");
    auto* Medium = Window.findChild<QAction*>("mnuViewFontMedium");
    auto* Large = Window.findChild<QAction*>("mnuViewFontLarge");

    OpenAndClose(Font);
    EXPECT_FALSE(Small->isChecked());
    EXPECT_TRUE(Medium->isChecked());
    EXPECT_FALSE(Large->isChecked());

    Large->trigger();
    EXPECT_EQ(Window.Grid()->Options().FontHeight, 15);
    OpenAndClose(Font);
    EXPECT_FALSE(Small->isChecked());
    EXPECT_FALSE(Medium->isChecked());
    EXPECT_TRUE(Large->isChecked());
}

TEST(MainWindowMenus, GridSubmenuFollowsTheGridOptions) {
    TfrmDuRovaza Window;
    auto* Grid = Window.findChild<QMenu*>("mnuViewGrid");
    auto* Minor = Window.findChild<QAction*>("mnuViewGridMinor");
    auto* Major = Window.findChild<QAction*>("mnuViewGridMajor");

    OpenAndClose(Grid);
    EXPECT_TRUE(Minor->isChecked());
    EXPECT_TRUE(Major->isChecked());
    EXPECT_TRUE(Major->isEnabled());

    Major->trigger();
    EXPECT_FALSE(Window.Grid()->Options().MajorGrid);
    Minor->trigger();
    EXPECT_FALSE(Window.Grid()->Options().MinorGrid);
    OpenAndClose(Grid);
    EXPECT_FALSE(Minor->isChecked());
    EXPECT_FALSE(Major->isChecked());
    EXPECT_FALSE(Major->isEnabled());

    Minor->trigger();
    OpenAndClose(Grid);
    EXPECT_TRUE(Minor->isChecked());
    EXPECT_TRUE(Major->isEnabled());
    EXPECT_FALSE(Major->isChecked());
}

TEST(MainWindowMenus, NormalAndTinySetFontAndGridLines) {
    TfrmDuRovaza Window;
    Window.findChild<QAction*>("mnuViewGridMajor")->trigger();
    Window.findChild<QAction*>("mnuViewTiny")->trigger();
    EXPECT_EQ(Window.Grid()->Options().FontHeight, 10);
    EXPECT_FALSE(Window.Grid()->Options().MinorGrid);
    EXPECT_FALSE(Window.Grid()->Options().MajorGrid); // Tiny keeps what the major option held

    Window.findChild<QAction*>("mnuViewNormal")->trigger();
    EXPECT_EQ(Window.Grid()->Options().FontHeight, 12);
    EXPECT_TRUE(Window.Grid()->Options().MinorGrid);
    EXPECT_TRUE(Window.Grid()->Options().MajorGrid);
}

} // namespace
