// Play through the menu: the timer and Pause, the celebration of a board solved by hand and its
// record, Hint, Check my cells, the dots in white cells, a random puzzle and the browser.
#include "tests/ui/modal_script.h"
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/window/document_commands.h"
#include "ui/window/game_host.h"
#include "ui/window/play_runs.h"
#include "ui/window/status_messages.h"

#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "solver/full_solver.h"
#include "solver/game/hint.h"
#include "solver/game/puzzle_files.h"
#include "ui/board/board_colors.h"
#include "ui/dialogs/play_records.h"
#include "ui/dialogs/puzzle_browser.h"
#include "ui/window/play_session.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

void Trigger(TfrmDuRovaza& Window, const char* Item) {
    QAction* Action = Window.findChild<QAction*>(Item);
    ASSERT_NE(Action, nullptr) << Item;
    Action->trigger();
}

// Lets events in until Condition holds or Milliseconds passed; answers whether it holds.
bool WaitFor(const std::function<bool()>& Condition, int Milliseconds = 5000) {
    QElapsedTimer Clock;
    Clock.start();
    while (!Condition()) {
        if (Clock.elapsed() > Milliseconds)
            return false;
        QTest::qWait(10);
    }
    return true;
}

void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A picture line logic solves, one step at a time.
const char* const Picture[] = {"##.#.", ".###.", "#...#", "#####"};

class PlayCommands : public ::testing::Test {
protected:
    void SetUp() override {
        Window = ShowMainWindow();
        // A record of this test's own.
        ASSERT_EQ(
            Window->Parts().Session->UseRecords(QDir(Records.path()).filePath("records.json")),
            QString());
        std::vector<std::uint8_t> Cells;
        for (const char* Row : Picture)
            for (const char* Ch = Row; *Ch; ++Ch)
                Cells.push_back(*Ch == '#');
        TZyDefinition Puzzle;
        SetPictureClues(Puzzle, 4, 5, Cells);
        Puzzle.SetTitle("Small");
        LoadPuzzle(*Window, Puzzle);
        Window->Parts().Status->SetPlayClock([this] { return Now; });
        Window->Parts().Status->StartPlay();
        Window->resize(900, Window->height()); // room for the whole solved notice
        Settle();
        for (const std::uint8_t Cell : Cells)
            Solution.push_back(Cell ? csBlack : csWhite);
    }
    TBoardView& View() const { return *Window->Grid(); }
    int L() const { return View().Light(); }
    QPoint Cell(int r, int c) const { return CellCentre(View(), c + 1 + L(), r + 1 + L()); }
    QRect RowClue(int r) const { return CellInWidget(View(), 0, r + 1 + L()); }
    TCellState At(int r, int c) const { return Window->Game().Cells(r, c); }
    // Paints cell (r, c) by presses: '#' black, '.' white, '?' gray.
    void Paint(int r, int c, char Want) {
        const TCellState Target = Want == '#' ? csBlack : Want == '.' ? csWhite : csGray;
        if (At(r, c) == Target)
            return;
        if (At(r, c) != csGray)
            Click(View(), Cell(r, c), Qt::LeftButton); // back to gray
        if (Target != csGray)
            Click(View(), Cell(r, c), Target == csBlack ? Qt::LeftButton : Qt::RightButton);
    }
    void PaintSolution() {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c)
                Paint(r, c, Picture[r][c] == '#' ? '#' : '.');
        Settle();
    }
    TPlaySession& Play() const { return *Window->Parts().Session; }
    QString Message() const { return Window->Parts().Status->Bar()->currentMessage(); }

    QTemporaryDir Records;
    std::unique_ptr<TfrmDuRovaza> Window;
    std::vector<TCellState> Solution;
    long long Now = 5000000;
};

TEST_F(PlayCommands, TheTimerRunsFromTheFirstCellWhileTheWindowIsInPlay) {
    QLabel* Timer = Play().TimerLabel();
    EXPECT_EQ(Timer->text(), "0:00");
    Now += 60000; // looking at the clues is free
    EXPECT_FALSE(Play().TimerRunning());
    EXPECT_EQ(Play().Time(), 0);
    Paint(0, 0, '#');
    EXPECT_TRUE(Play().TimerRunning());
    Now += 5000;
    EXPECT_EQ(Play().Time(), 5000);
    EXPECT_TRUE(WaitFor([&] { return Timer->text() == "0:05"; })) << Timer->text().toStdString();

    // Minimised, it stands still.
    Window->showMinimized();
    EXPECT_TRUE(WaitFor([&] { return !Play().TimerRunning(); }));
    Now += 100000;
    EXPECT_EQ(Play().Time(), 5000);
    Window->showNormal();
    EXPECT_TRUE(WaitFor([&] { return Play().TimerRunning(); }));
    Now += 2000;
    EXPECT_EQ(Play().Time(), 7000);

    // Another window in front: the same.
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    QWidget Other;
    Other.show();
    Other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
    EXPECT_TRUE(WaitFor([&] { return !Play().TimerRunning(); }));
    Now += 100000;
    EXPECT_EQ(Play().Time(), 7000);
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    EXPECT_TRUE(Play().TimerRunning());
    Other.hide();

    // Pause stops it and hides the board; presses and keys paint nothing meanwhile.
    Trigger(*Window, "mnuViewPause");
    EXPECT_TRUE(Play().Paused());
    EXPECT_TRUE(Window->findChild<QAction*>("mnuViewPause")->isChecked());
    EXPECT_EQ(View().Cover(), TBoardCover::Paused);
    EXPECT_EQ(Timer->text(), "0:07 (paused)");
    const QImage Hidden = GrabGrid(View());
    EXPECT_EQ(PixelAt(Hidden, Cell(0, 0)), BoardColors::Gray); // a black cell, hidden
    Now += 30000;
    Click(View(), Cell(3, 0), Qt::LeftButton);
    EXPECT_EQ(At(3, 0), csGray);
    EXPECT_EQ(Play().Time(), 7000);
    Trigger(*Window, "mnuViewPause");
    EXPECT_FALSE(Play().Paused());
    EXPECT_EQ(View().Cover(), TBoardCover::None);
    EXPECT_EQ(PixelAt(GrabGrid(View()), Cell(0, 0)), BoardColors::Black);
    Now += 1000;
    EXPECT_EQ(Play().Time(), 8000);
    Click(View(), Cell(3, 0), Qt::LeftButton);
    EXPECT_EQ(At(3, 0), csBlack);

    // A new puzzle starts it again.
    Window->Parts().Status->StartPlay();
    EXPECT_FALSE(Play().TimerRunning());
    EXPECT_EQ(Play().Time(), 0);
}

TEST_F(PlayCommands, SolvedByHandCelebratesRecordsAndLocksTheBoard) {
    Paint(0, 0, '#');
    Now += 75000; // 1:15
    PaintSolution();
    ASSERT_TRUE(View().Solved());
    EXPECT_FALSE(Play().TimerRunning());
    EXPECT_TRUE(Message().startsWith("Solved! 1:15 since the puzzle was opened; your time 1:15"))
        << Message().toStdString();
    // The picture alone: the clue areas dimmed, the cells without grid lines.
    EXPECT_EQ(View().Cover(), TBoardCover::Solved);
    const QImage Shown = GrabGrid(View());
    const QColor Clue = PixelAt(Shown, RowClue(1).topLeft() + QPoint(2, 2));
    EXPECT_LT(Clue.value(), BoardColors::Gray.value());
    const QRect White = CellInWidget(View(), 1 + 1 + L(), 2 + 1 + L()); // (2, 1), inside
    EXPECT_EQ(PixelAt(Shown, White.topLeft()), BoardColors::White);     // no grid line

    // The record: by the clues, with the time and the picture.
    const QString Key = TPlayRecords::KeyOf(Window->Game());
    const std::optional<TPlayRecord> Record = Play().Records().Find(Key);
    ASSERT_TRUE(Record.has_value());
    EXPECT_EQ(Record->BestMilliseconds, 75000);
    EXPECT_EQ(Record->Picture, "##-#-/-###-/#---#/#####");
    TPlayRecords FromFile(Play().Records().FileName());
    EXPECT_EQ(FromFile.Load(), QString());
    EXPECT_TRUE(FromFile.Find(Key).has_value());

    // Presses, keys and lights change no cell now.
    Click(View(), Cell(0, 0), Qt::LeftButton);
    Click(View(), Cell(0, 2), Qt::LeftButton);
    EXPECT_EQ(At(0, 0), csBlack);
    EXPECT_EQ(At(0, 2), csWhite);
    View().setFocus();
    View().SetCursor(0, 0);
    QTest::keyClick(&View(), Qt::Key_Space);
    QTest::keyClick(&View(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(At(0, 0), csBlack);
    EXPECT_EQ(At(0, 1), csBlack);
    // Undo opens the board again, and the timer goes on.
    const int Steps = Window->Parts().Runs->UndoStack()->index();
    Trigger(*Window, "mnuEditUndo");
    Settle();
    EXPECT_EQ(Window->Parts().Runs->UndoStack()->index(), Steps - 1);
    EXPECT_FALSE(View().Solved());
    EXPECT_EQ(View().Cover(), TBoardCover::None);
    EXPECT_TRUE(Play().TimerRunning());
    // The last cell painted is gray again, and takes paint.
    EXPECT_EQ(At(3, 4), csGray);
    Click(View(), Cell(3, 4), Qt::RightButton);
    EXPECT_EQ(At(3, 4), csWhite);

    // A slower solve keeps the record; the notice names it.
    Window->Parts().Host->Clear();
    Window->Parts().Status->StartPlay();
    Paint(0, 0, '#');
    Now += 90000;
    PaintSolution();
    EXPECT_TRUE(Message().contains("your time 1:30, best 1:15")) << Message().toStdString();
    EXPECT_EQ(Play().Records().Find(Key)->BestMilliseconds, 75000);

    // Clear opens the locked board too.
    Click(View(), Cell(0, 0), Qt::LeftButton);
    EXPECT_EQ(At(0, 0), csBlack);
    const auto Seen = AnswerNextBox(Press(QMessageBox::Ok));
    Trigger(*Window, "mnuGameClear");
    EXPECT_TRUE(Seen->Shown);
    Settle();
    EXPECT_FALSE(View().Solved());
    EXPECT_EQ(View().Cover(), TBoardCover::None);
    Click(View(), Cell(0, 0), Qt::LeftButton);
    EXPECT_EQ(At(0, 0), csBlack);
    EXPECT_EQ(At(0, 2), csGray);
}

TEST_F(PlayCommands, AFirstStepThatSolvesTheBoardIsCelebratedAndRecorded) {
    TZyDefinition Tiny;
    SetPictureClues(Tiny, 1, 1, {1});
    LoadPuzzle(*Window, Tiny);
    Window->Parts().Status->StartPlay();
    Window->resize(900, Window->height());
    Settle();
    ASSERT_FALSE(View().Solved());
    Click(View(), Cell(0, 0), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(View().Solved());
    EXPECT_TRUE(Message().startsWith("Solved! 0:00 since the puzzle was opened; your time 0:00"))
        << Message().toStdString();
    EXPECT_EQ(View().Cover(), TBoardCover::Solved);
    EXPECT_TRUE(Play().Records().Find(TPlayRecords::KeyOf(Window->Game())).has_value());
}

TEST_F(PlayCommands, SolvedByAutoCompleteIsNeitherCelebratedNorRecorded) {
    Paint(0, 0, '#');
    Trigger(*Window, "mnuGameAuto");
    Settle();
    ASSERT_TRUE(View().Solved());
    EXPECT_EQ(View().Cover(), TBoardCover::None);
    EXPECT_FALSE(Play().Records().Find(TPlayRecords::KeyOf(Window->Game())).has_value());
    Trigger(*Window, "mnuEditUndo");
    Click(View(), Cell(1, 1), Qt::LeftButton);
    EXPECT_EQ(At(1, 1), csBlack);
}

TEST_F(PlayCommands, HintShowsTheStepAndAgainPaintsIt) {
    const TZyHint Expected = FindHint(Window->Game(), Window->Game().Board());
    ASSERT_EQ(Expected.Kind, TZyHint::TKind::Line);
    Trigger(*Window, "mnuGameHint");
    EXPECT_EQ(Message().toStdString(), Expected.Text + " (Hint again paints it)");
    EXPECT_EQ(View().MarkedLine(), Expected.Line);
    EXPECT_EQ(View().MarkedIndex(), Expected.Index);
    const std::vector<std::uint8_t>& Marks = View().Marks();
    int Marked = 0;
    for (const THintCell& Cell : Expected.Cells) {
        EXPECT_EQ(Marks[static_cast<std::size_t>(Cell.Row * 5 + Cell.Col)],
                  static_cast<std::uint8_t>(Cell.Value == csBlack ? TCellMark::HintBlack
                                                                  : TCellMark::HintWhite));
        EXPECT_EQ(At(Cell.Row, Cell.Col), csGray); // shown, not painted
    }
    for (const std::uint8_t Mark : Marks)
        Marked += Mark != 0;
    EXPECT_EQ(Marked, static_cast<int>(Expected.Cells.size()));
    EXPECT_EQ(Window->Parts().Runs->UndoStack()->count(), 0);

    // The same hint again paints its cells, one step; the marks go with it.
    Trigger(*Window, "mnuGameHint");
    for (const THintCell& Cell : Expected.Cells)
        EXPECT_EQ(At(Cell.Row, Cell.Col), Cell.Value);
    EXPECT_EQ(Window->Parts().Runs->UndoStack()->count(), 1);
    EXPECT_TRUE(View().Marks().empty());
    EXPECT_EQ(View().MarkedIndex(), -1);

    // Hints to the end: every painted cell is the solution's, and the notice counts them.
    for (int Round = 0; Round < 100 && !View().Solved(); ++Round)
        Trigger(*Window, "mnuGameHint");
    Settle();
    ASSERT_TRUE(View().Solved());
    EXPECT_EQ(Window->Game().Board(), Solution);
    const int Used = Play().HintsUsed();
    EXPECT_GT(Used, 1);
    EXPECT_TRUE(Message().endsWith(QStringLiteral(", %1 hints").arg(Used)))
        << Message().toStdString();
    EXPECT_EQ(Play().Records().Find(TPlayRecords::KeyOf(Window->Game()))->Hints, Used);
}

TEST_F(PlayCommands, AHintAfterAnEditIsANewHint) {
    Trigger(*Window, "mnuGameHint");
    const std::vector<std::uint8_t> Shown = View().Marks();
    // A cell elsewhere: the hint shown no longer belongs to this board.
    Paint(3, 4, '#');
    EXPECT_TRUE(View().Marks().empty());
    const int Steps = Window->Parts().Runs->UndoStack()->count();
    Trigger(*Window, "mnuGameHint");
    EXPECT_EQ(Window->Parts().Runs->UndoStack()->count(), Steps); // shown again, not painted
    EXPECT_FALSE(View().Marks().empty());
    EXPECT_EQ(Play().HintsUsed(), 2);
}

TEST_F(PlayCommands, CheckMyCellsMarksTheTwoWrongCells) {
    ASSERT_EQ(FullSolve(Window->Game()).Verdict, TSolveVerdict::Unique);
    // The first two rows as the solution has them, but for one black cell painted white and
    // one white cell painted black; the rest gray.
    for (int c = 0; c < 5; ++c) {
        Paint(0, c, Picture[0][c] == '#' ? '#' : '.');
        Paint(1, c, Picture[1][c] == '#' ? '#' : '.');
    }
    Paint(0, 1, '.'); // black in the solution
    Paint(1, 4, '#'); // white in the solution
    const std::vector<TCellState> Before = Window->Game().Board();
    Trigger(*Window, "mnuGameCheckcells");
    EXPECT_EQ(Message(), "2 painted cells wrong, marked with a red cross.");
    const std::vector<std::uint8_t>& Marks = View().Marks();
    ASSERT_EQ(Marks.size(), 20U);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Marks[static_cast<std::size_t>(i)],
                  i == 1 || i == 9 ? static_cast<std::uint8_t>(TCellMark::Wrong) : 0)
            << "cell " << i;
    // Nothing else is revealed.
    EXPECT_EQ(Window->Game().Board(), Before);
    // A red cross shows over the wrong white cell.
    const QImage Shown = GrabGrid(View());
    const QRect Wrong = CellInWidget(View(), 1 + 1 + L(), 0 + 1 + L());
    int Red = 0;
    for (int y = Wrong.top(); y <= Wrong.bottom(); ++y)
        for (int x = Wrong.left(); x <= Wrong.right(); ++x)
            Red += Shown.pixelColor(x, y) == BoardColors::WrongCross;
    EXPECT_GT(Red, 4);
    // The next edit clears the marks.
    Paint(3, 0, '#');
    EXPECT_TRUE(View().Marks().empty());
    // All right again: nothing to mark.
    Paint(0, 1, '#');
    Paint(1, 4, '.');
    Trigger(*Window, "mnuGameCheckcells");
    EXPECT_EQ(Message(), "No painted cell is wrong.");
    EXPECT_TRUE(View().Marks().empty());
}

TEST_F(PlayCommands, CheckMyCellsWithSeveralSolutionsUsesWhatTheyShare) {
    // Either diagonal in the top two rows, above an empty row and a full one.
    TZyDefinition Two;
    MakePuzzle(Two, "Two", {"1", "1", "", "2"}, {"1 1", "1 1"});
    LoadPuzzle(*Window, Two);
    Window->Parts().Status->StartPlay();
    Settle();
    Paint(0, 0, '#'); // right in one solution, wrong in the other: not marked
    Paint(2, 1, '#'); // the empty row: wrong in every solution
    Paint(3, 0, '.'); // the full row: wrong in every solution
    Trigger(*Window, "mnuGameCheckcells");
    EXPECT_EQ(Message(), "This puzzle has more than one solution: your cells were checked against "
                         "the 4 cells all of them share. 2 painted cells wrong, marked with a "
                         "red cross.");
    EXPECT_EQ(View().Marks(),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 0, static_cast<std::uint8_t>(TCellMark::Wrong),
                                         static_cast<std::uint8_t>(TCellMark::Wrong), 0}));
}

TEST_F(PlayCommands, WhiteCellsGetADotWhenAsked) {
    Paint(0, 2, '.');
    const QPoint Centre = Cell(0, 2);
    EXPECT_EQ(PixelAt(GrabGrid(View()), Centre), BoardColors::White);
    Trigger(*Window, "mnuViewDots");
    EXPECT_TRUE(Window->Grid()->Options().WhiteDots);
    EXPECT_TRUE(Window->findChild<QAction*>("mnuViewDots")->isChecked());
    EXPECT_EQ(PixelAt(GrabGrid(View()), Centre), BoardColors::WhiteDot);
    // Black and gray cells have none.
    Paint(0, 0, '#');
    EXPECT_EQ(PixelAt(GrabGrid(View()), Cell(0, 0)), BoardColors::Black);
    EXPECT_EQ(PixelAt(GrabGrid(View()), Cell(3, 3)), BoardColors::Gray);
    Trigger(*Window, "mnuViewDots");
    EXPECT_FALSE(Window->Grid()->Options().WhiteDots);
    EXPECT_EQ(PixelAt(GrabGrid(View()), Centre), BoardColors::White);
}

TEST_F(PlayCommands, ARandomPuzzleOpensAsANewUnnamedPuzzle) {
    TModalScript Script;
    Script.Window([](QWidget& Dialog) {
        Dialog.findChild<QSpinBox*>("edtWidth")->setValue(7);
        Dialog.findChild<QSpinBox*>("edtHeight")->setValue(6);
        auto* Difficulty = Dialog.findChild<QComboBox*>("cmbDifficulty");
        Difficulty->setCurrentIndex(Difficulty->findText("Needs probing"));
        Dialog.findChild<QLineEdit*>("edtSeed")->setText("42");
        static_cast<QDialog&>(Dialog).accept();
    });
    Trigger(*Window, "mnuFileNewRandom");
    EXPECT_TRUE(Script.Done()) << Script.Describe().toStdString();
    const TZyGame& Game = Window->Game();
    EXPECT_EQ(Game.Title(), "Random 7 x 6, needs probing, seed 42");
    EXPECT_EQ(Game.StripeCount(skColumn), 7);
    EXPECT_EQ(Game.StripeCount(skRow), 6);
    EXPECT_EQ(Window->Parts().Document->FileName(), TDocumentCommands::NoName);
    EXPECT_TRUE(Window->Parts().Document->Modified());
    EXPECT_EQ(Game.Board(), std::vector<TCellState>(42, csGray));
    const TFullSolveResult Result = FullSolve(Game);
    EXPECT_EQ(Result.Verdict, TSolveVerdict::Unique);
    EXPECT_EQ(Result.Difficulty, TSolveDifficulty::Probing);

    // Cancelled, the dialog leaves the puzzle as it was.
    TModalScript Cancel;
    Cancel.Window([](QWidget& Dialog) { static_cast<QDialog&>(Dialog).reject(); });
    Window->Parts().Document->SetModified(false);
    Trigger(*Window, "mnuFileNewRandom");
    EXPECT_TRUE(Cancel.Done()) << Cancel.Describe().toStdString();
    EXPECT_EQ(Game.Title(), "Random 7 x 6, needs probing, seed 42");
}

// A long run shows its progress box; Escape there cancels it, and the puzzle stays.
TEST_F(PlayCommands, EscapeCancelsALongGeneration) {
    const TEscapeProgress Escape(*Window, "dlgGenerating");
    TGenerateOptions Options;
    Options.Rows = 60;
    Options.Cols = 60;
    Options.Difficulty = TSolveDifficulty::Search;
    Options.Seed = 1;
    EXPECT_FALSE(Play().OpenRandomPuzzle(Options));
    EXPECT_TRUE(Escape.Seen());
    EXPECT_EQ(Message(), "No puzzle made: cancelled");
    EXPECT_EQ(Window->Game().Title(), "Small");
    EXPECT_EQ(Window->Game().StripeCount(skRow), 4);
}

// Two puzzles in a folder of their own, the first solved before.
struct TPuzzleFolder {
    QTemporaryDir Folder;
    QString First, Second;
    TPuzzleFolder() {
        TZyDefinition A, B;
        MakePuzzle(A, "Arrow", {"1", "3", "1"}, {"1", "3", "1"});
        MakePuzzle(B, "Bar", {"1", "1"}, {"1", "1"}); // either diagonal
        First = QDir(Folder.path()).filePath("a.zyd");
        Second = QDir(Folder.path()).filePath("b.non");
        TZyGame Game;
        Game.Assign(&A);
        SavePuzzleFile(QFile::encodeName(First).toStdString(), Game);
        Game.Assign(&B);
        SavePuzzleFile(QFile::encodeName(Second).toStdString(), Game);
        // Not a puzzle: left out of the list.
        QFile Junk(QDir(Folder.path()).filePath("c.xml"));
        Junk.open(QIODevice::WriteOnly);
        Junk.write("<no puzzle/>");
    }
};

QList<QTreeWidgetItem*> ItemsIn(QTreeWidget& List, const QString& Folder) {
    QList<QTreeWidgetItem*> Items;
    for (int i = 0; i < List.topLevelItemCount(); ++i)
        if (List.topLevelItem(i)->toolTip(TfrmPuzzles::colTitle).startsWith(Folder))
            Items << List.topLevelItem(i);
    return Items;
}

TEST_F(PlayCommands, TheBrowserListsAndOpensPuzzles) {
    TPuzzleFolder Puzzles;
    {
        TZyGame Solved;
        LoadPuzzleFile(QFile::encodeName(Puzzles.First).toStdString(), Solved);
        TPlayRecord Record;
        Record.BestMilliseconds = 83000;
        Record.When = QDateTime(QDate(2026, 12, 31), QTime(12, 0));
        Record.Picture = "-#-/###/-#-";
        Play().Records().Add(TPlayRecords::KeyOf(Solved), Record);
    }
    TfrmPuzzles Browser({}, Play().Records(), QDir(Puzzles.Folder.path()).filePath("folders.txt"));
    EXPECT_TRUE(Browser.AddFolder(Puzzles.Folder.path()));
    EXPECT_FALSE(Browser.AddFolder(Puzzles.Folder.path()));
    // The folder is kept for the next time.
    EXPECT_EQ(TfrmPuzzles::ReadUserFolders(QDir(Puzzles.Folder.path()).filePath("folders.txt")),
              QStringList{QDir::cleanPath(Puzzles.Folder.path())});
    QTreeWidget& List = *Browser.List();
    const QList<QTreeWidgetItem*> Items = ItemsIn(List, QDir::cleanPath(Puzzles.Folder.path()));
    ASSERT_EQ(Items.size(), 2);
    EXPECT_EQ(Items[0]->text(TfrmPuzzles::colTitle), "Arrow");
    EXPECT_EQ(Items[0]->text(TfrmPuzzles::colSize), "3 x 3");
    EXPECT_TRUE(Items[0]->text(TfrmPuzzles::colBest).startsWith("1:23 on"));
    // A picture of the solution for the solved one: black where the solution is.
    const QImage Shown = Items[0]->icon(TfrmPuzzles::colTitle).pixmap(48, 48).toImage();
    EXPECT_EQ(Shown.pixelColor(24, 24), QColor(Qt::black));
    EXPECT_EQ(Shown.pixelColor(24 - 16, 24 - 16), QColor(Qt::white));
    // On a screen of twice the density the picture has twice the pixels, each black or white
    // as on the first screen, not a blurred enlargement.
    const QPixmap Dense = Items[0]->icon(TfrmPuzzles::colTitle).pixmap(QSize(48, 48), 2.0);
    EXPECT_EQ(Dense.size(), QSize(96, 96));
    const QImage Sharp = Dense.toImage();
    for (int y = 0; y < Sharp.height(); ++y)
        for (int x = 0; x < Sharp.width(); ++x) {
            const QColor Pixel = Sharp.pixelColor(x, y);
            ASSERT_TRUE(Pixel.alpha() == 0 || Pixel == QColor(Qt::black) ||
                        Pixel == QColor(Qt::white))
                << x << "," << y << ": " << Pixel.name(QColor::HexArgb).toStdString();
        }
    EXPECT_EQ(Sharp.pixelColor(48, 48), QColor(Qt::black));
    EXPECT_EQ(Sharp.pixelColor(16, 16), QColor(Qt::white));
    EXPECT_EQ(Items[1]->text(TfrmPuzzles::colTitle), "Bar");
    EXPECT_EQ(Items[1]->text(TfrmPuzzles::colSize), "2 x 2");
    EXPECT_EQ(Items[1]->text(TfrmPuzzles::colBest), "");
    // None for the other: its icon shows nothing at all.
    const QImage Blank = Items[1]->icon(TfrmPuzzles::colTitle).pixmap(48, 48).toImage();
    EXPECT_EQ(Blank.pixelColor(24, 24).alpha(), 0);
    EXPECT_EQ(Blank.pixelColor(8, 8).alpha(), 0);
    // The difficulties come from the full solver, in the background.
    EXPECT_TRUE(WaitFor([&] {
        return Items[0]->text(TfrmPuzzles::colDifficulty) == "line logic alone" &&
               Items[1]->text(TfrmPuzzles::colDifficulty) == "several solutions";
    })) << Items[0]->text(TfrmPuzzles::colDifficulty).toStdString()
        << ", " << Items[1]->text(TfrmPuzzles::colDifficulty).toStdString();

    // A double click opens.
    Browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Browser));
    const QRect Second = List.visualItemRect(Items[1]);
    QTest::mouseClick(List.viewport(), Qt::LeftButton, {}, Second.center());
    QTest::mouseDClick(List.viewport(), Qt::LeftButton, {}, Second.center());
    EXPECT_EQ(Browser.result(), QDialog::Accepted);
    EXPECT_EQ(Browser.SelectedFile(), Puzzles.Second);
}

// Add folder asks for a folder and lists its puzzles at once.
TEST_F(PlayCommands, AddFolderListsTheFolderChosen) {
    TPuzzleFolder Puzzles;
    const QString Folder = QDir::cleanPath(Puzzles.Folder.path());
    int Listed = -1;
    TModalScript Script;
    Script
        .Window([&](QWidget& Dialog) {
            auto* Browser = qobject_cast<TfrmPuzzles*>(&Dialog);
            ASSERT_NE(Browser, nullptr);
            // The button's folder dialog, the script's next step, runs within this answer;
            // once it is over the browser lists the folder, and the browser is closed here.
            Dialog.findChild<QPushButton*>("butAdd")->click();
            Listed = static_cast<int>(ItemsIn(*Browser->List(), Folder).size());
            Browser->reject();
        })
        .File(Choose(Folder));
    Trigger(*Window, "mnuFilePuzzles");
    EXPECT_TRUE(Script.Done()) << Script.Describe().toStdString();
    EXPECT_EQ(Listed, 2);
    // The folder is kept for the next time.
    const QString Folders =
        QFileInfo(TPlayRecords::DefaultFileName()).dir().filePath("puzzle_folders.txt");
    EXPECT_TRUE(TfrmPuzzles::ReadUserFolders(Folders).contains(Folder));
    QFile::remove(Folders);
}

TEST_F(PlayCommands, FilePuzzlesOpensTheChosenPuzzleByKeyboard) {
    TPuzzleFolder Puzzles;
    // The user's folders lie beside the record.
    const QString Folders =
        QFileInfo(TPlayRecords::DefaultFileName()).dir().filePath("puzzle_folders.txt");
    QDir().mkpath(QFileInfo(Folders).path());
    {
        QFile File(Folders);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(QFile::encodeName(Puzzles.Folder.path()) + "\n");
    }
    TModalScript Script;
    Script.Window([&](QWidget& Dialog) {
        auto* List = Dialog.findChild<QTreeWidget*>("lstPuzzles");
        const QList<QTreeWidgetItem*> Items =
            ItemsIn(*List, QDir::cleanPath(Puzzles.Folder.path()));
        if (Items.size() != 2)
            return static_cast<QDialog&>(Dialog).reject();
        List->setFocus();
        List->setCurrentItem(Items[0]);
        QTest::keyClick(List, Qt::Key_Return);
    });
    Trigger(*Window, "mnuFilePuzzles");
    EXPECT_TRUE(Script.Done()) << Script.Describe().toStdString();
    QFile::remove(Folders);
    EXPECT_EQ(Window->Game().Title(), "Arrow");
    EXPECT_EQ(Window->Parts().Document->FileName(), Puzzles.First);
    EXPECT_EQ(Window->Game().StripeCount(skRow), 3);
}

} // namespace

namespace {

// The collection installed beside the program (share/durovaza/puzzles next to bin/) is found,
// once, whatever else the folders hold.
TEST(PlayCollection, TheFolderBesideTheProgramIsFound) {
    const QString Shared =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/durovaza/puzzles");
    const bool Existed = QFileInfo::exists(Shared);
    ASSERT_TRUE(QDir().mkpath(Shared));
    const QStringList Folders = TPlaySession::CollectionFolders();
    const QString Clean = QDir::cleanPath(QFileInfo(Shared).canonicalFilePath());
    EXPECT_EQ(Folders.count(Clean), 1) << Folders.join(", ").toStdString();
    if (!Existed) {
        QDir().rmpath(Shared);
        EXPECT_FALSE(TPlaySession::CollectionFolders().contains(Clean));
    }
}

} // namespace

namespace {

// A record that cannot be read is set aside as the window comes up, which says so and starts
// all the same with an empty record.
TEST(PlayStart, ADamagedRecordIsSetAsideAtStart) {
    const QString Name = TPlayRecords::DefaultFileName();
    QDir().mkpath(QFileInfo(Name).path());
    QFile::remove(Name + ".damaged");
    {
        QFile File(Name);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write("{\"version\": 1, \"records\": [{\"clues\": ");
    }
    auto Window = ShowMainWindow();
    const QString Message = Window->Parts().Status->Bar()->currentMessage();
    EXPECT_TRUE(Message.contains("could not be read: it was set aside as"))
        << Message.toStdString();
    EXPECT_FALSE(QFile::exists(Name));
    EXPECT_TRUE(QFile::exists(Name + ".damaged"));
    EXPECT_EQ(Window->Parts().Session->Records().Count(), 0);
    EXPECT_EQ(Window->Game().Title(), "Demo");
    QFile::remove(Name + ".damaged");
}

} // namespace
