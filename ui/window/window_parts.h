// The parts of the main window: the game's owner, the board, the status bar and the feature
// classes, each with the state it alone uses. The window builds them in this order and wires
// them; a part reaches the others through this table, never through the window.
#pragma once

#include <memory>

class QMainWindow;
class TAutoCompleteCommand;
class TBoardLayout;
class TBoardView;
class TDocumentCommands;
class TDrawingMode;
class TExchangeCommands;
class TFileDrop;
class TGameHost;
class TPlayRuns;
class TPlaySession;
class TRecentFiles;
class TSolveCommands;
class TStatusMessages;

struct TWindowParts {
    QMainWindow* Window = nullptr;
    std::unique_ptr<TGameHost> Host;
    TBoardView* View = nullptr;
    // File | Open recent and files dropped on the window (children of the window).
    TRecentFiles* Recent = nullptr;
    TFileDrop* Drop = nullptr;
    std::unique_ptr<TStatusMessages> Status;
    std::unique_ptr<TPlayRuns> Runs;
    std::unique_ptr<TAutoCompleteCommand> AutoComplete;
    std::unique_ptr<TDocumentCommands> Document;
    std::unique_ptr<TExchangeCommands> Exchange;
    std::unique_ptr<TDrawingMode> Drawing;
    std::unique_ptr<TBoardLayout> Layout;
    std::unique_ptr<TSolveCommands> Solving;
    // Play against the clock, hints, Check my cells and the puzzle commands.
    std::unique_ptr<TPlaySession> Session;

    TWindowParts();
    ~TWindowParts();
    TWindowParts(const TWindowParts&) = delete;
    TWindowParts& operator=(const TWindowParts&) = delete;
};
