// Board painting, drag painting and Auto complete in the main window, on generated puzzles,
// headless.
//   build/bench/bench_ui [--benchmark_filter=...]
#include "model/zy_definition.h"
#include "solver/game/auto_complete.h"
#include "solver/game/zy_game.h"
#include "ui/board/board_grid.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/zy_application.h"
#include "ui/window/auto_complete_command.h"
#include "ui/window/board_layout.h"
#include "ui/window/cell_step.h"
#include "ui/window/document_commands.h"
#include "ui/window/game_host.h"
#include "ui/window/main_window.h"
#include "ui/window/play_runs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A square puzzle whose clues come from a random picture with the given share of black cells.
void GeneratePuzzle(TZyDefinition& Definition, int Size, int BlackPercent, unsigned Seed) {
    std::mt19937 Random(Seed);
    std::uniform_int_distribution<int> Percent(0, 99);
    std::vector<std::vector<bool>> Picture(Size, std::vector<bool>(Size));
    for (auto& Row : Picture)
        for (std::size_t c = 0; c < Row.size(); ++c)
            Row[c] = Percent(Random) < BlackPercent;
    const auto Clue = [Size](auto&& At) {
        std::string Text;
        int Run = 0;
        for (int i = 0; i <= Size; ++i) {
            if (i < Size && At(i)) {
                ++Run;
            } else if (Run > 0) {
                Text += std::to_string(Run) + " ";
                Run = 0;
            }
        }
        return Text;
    };
    Definition.SetTitle("Generated");
    Definition.SetStripeCount(skRow, Size);
    Definition.SetStripeCount(skColumn, Size);
    for (int r = 0; r < Size; ++r)
        Definition.Stripes(r, skRow).SetText(Clue([&](int c) { return Picture[r][c]; }));
    for (int c = 0; c < Size; ++c)
        Definition.Stripes(c, skColumn).SetText(Clue([&](int r) { return Picture[r][c]; }));
}

// Available is the screen area the window may take; the default is large enough for the
// whole board of the smaller benchmarks, whatever screen the run has.
std::unique_ptr<TfrmDuRovaza>
WindowWith(int Size, bool Shown, QSize Available = QSize(20000, 20000), int BlackPercent = 70) {
    auto Window = std::make_unique<TfrmDuRovaza>();
    Window->Parts().Layout->SetAvailableSize(Available);
    TZyDefinition Puzzle;
    GeneratePuzzle(Puzzle, Size, BlackPercent, 20261215u + static_cast<unsigned>(Size));
    Window->Parts().Host->Assign(&Puzzle);
    Window->Parts().Layout->UpdateLayout(true);
    Window->mnuGameFlagerrorsClick();
    Window->mnuGameFlagfixesClick();
    if (Shown) {
        Window->show();
        if (!QTest::qWaitForWindowExposed(Window.get()))
            throw std::runtime_error("the window was not exposed");
    }
    return Window;
}

// One cell written, then the whole board painted at once: every cell, clue and light, the
// row and column of the written cell recalculated for their lights.
void BM_RepaintAfterOneWrite(benchmark::State& State) {
    const int Size = static_cast<int>(State.range(0));
    auto Window = WindowWith(Size, true);
    TBoardGrid& Grid = *Window->Grid();
    Grid.Repaint(); // fill the fix-point caches
    std::mt19937 Random(7);
    long long Writes = 0;
    for (auto _ : State) {
        const int r = static_cast<int>(Random() % static_cast<unsigned>(Size));
        const int c = static_cast<int>(Random() % static_cast<unsigned>(Size));
        const TZyGame& Game = Window->Game();
        Window->Parts().Host->SetCells(r, c, Game.Cells(r, c) == csGray ? csBlack : csGray);
        ++Writes;
        Grid.Repaint();
    }
    State.counters["grid_w"] = Grid.width();
    State.counters["grid_h"] = Grid.height();
    State.counters["writes"] = static_cast<double>(Writes);
}
BENCHMARK(BM_RepaintAfterOneWrite)->Arg(100)->Unit(benchmark::kMillisecond);

// The same paint without a write: painting alone, every light answered from the cache.
void BM_RepaintUnchanged(benchmark::State& State) {
    auto Window = WindowWith(static_cast<int>(State.range(0)), true);
    TBoardGrid& Grid = *Window->Grid();
    Grid.Repaint();
    for (auto _ : State)
        Grid.Repaint();
}
BENCHMARK(BM_RepaintUnchanged)->Arg(100)->Unit(benchmark::kMillisecond);

// A board far larger than the screen (a 1600 x 1200 area): the window shows what fits and
// scrolls, so a paint after one write computes the lights of the lines in view only. The
// first paint after the layout counts separately (first_paint_ms).
void BM_RepaintHugeBoard(benchmark::State& State) {
    const int Size = static_cast<int>(State.range(0));
    QElapsedTimer Clock;
    Clock.start();
    auto Window = WindowWith(Size, true, QSize(1600, 1200));
    const double SetupMs = static_cast<double>(Clock.nsecsElapsed()) / 1e6;
    TBoardGrid& Grid = *Window->Grid();
    Clock.restart();
    Grid.Repaint();
    const double FirstPaintMs = static_cast<double>(Clock.nsecsElapsed()) / 1e6;
    std::mt19937 Random(7);
    for (auto _ : State) {
        // A cell in view: the first rows and columns.
        const int r = static_cast<int>(Random() % 40u);
        const int c = static_cast<int>(Random() % 40u);
        const TZyGame& Game = Window->Game();
        Window->Parts().Host->SetCells(r, c, Game.Cells(r, c) == csGray ? csBlack : csGray);
        Grid.Repaint();
    }
    State.counters["window_w"] = Window->width();
    State.counters["window_h"] = Window->height();
    State.counters["setup_ms"] = SetupMs;
    State.counters["first_paint_ms"] = FirstPaintMs;
}
BENCHMARK(BM_RepaintHugeBoard)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Opening a document with a board far larger than the screen (a 1600 x 1200 area), as File |
// Open does after the dialog: the file read, the layout measured and the first paint of the
// shown window. The puzzle has 30% black cells, so its clues are long: about a fifth of a line
// in clusters.
void BM_OpenHugeBoard(benchmark::State& State) {
    const int Size = static_cast<int>(State.range(0));
    TZyDefinition Puzzle;
    GeneratePuzzle(Puzzle, Size, 30, 20261216u + static_cast<unsigned>(Size));
    TZyGame Writer;
    Writer.Assign(&Puzzle);
    const QString FileName = QDir::temp().filePath(
        QStringLiteral("bench_open_%1_%2.zyd").arg(Size).arg(QCoreApplication::applicationPid()));
    Writer.SaveToFile(FileName.toStdString());
    auto Window = std::make_unique<TfrmDuRovaza>();
    Window->Parts().Layout->SetAvailableSize(QSize(1600, 1200));
    Window->show();
    if (!QTest::qWaitForWindowExposed(Window.get()))
        throw std::runtime_error("the window was not exposed");
    QElapsedTimer Clock;
    double ReadMs = 0;
    double OpenMs = 0;
    double PaintMs = 0;
    for (auto _ : State) {
        Clock.start();
        TZyGame Reader;
        Reader.LoadFromFile(FileName.toStdString());
        ReadMs += static_cast<double>(Clock.nsecsElapsed()) / 1e6;
        Clock.start();
        Window->Parts().Document->LoadDocument(FileName);
        OpenMs += static_cast<double>(Clock.nsecsElapsed()) / 1e6;
        Clock.start();
        Window->Grid()->Repaint();
        PaintMs += static_cast<double>(Clock.nsecsElapsed()) / 1e6;
    }
    QFile::remove(FileName);
    const double Runs = static_cast<double>(State.iterations());
    // The file read alone, the whole open (read, layout and window size) and the first paint.
    State.counters["read_ms"] = ReadMs / Runs;
    State.counters["open_ms"] = OpenMs / Runs;
    State.counters["paint_ms"] = PaintMs / Runs;
    State.counters["window_w"] = Window->width();
    State.counters["window_h"] = Window->height();
    State.counters["row_clue_w"] = Window->Grid()->RowClueWidth();
    State.counters["col_clue_h"] = Window->Grid()->ColClueHeight();
}
BENCHMARK(BM_OpenHugeBoard)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Auto complete from an all-gray board, lights on. Shown, the board repaints every 500 ms
// of the run; hidden, it does not paint at all (the solver's share alone).
void BM_AutoComplete(benchmark::State& State) {
    const int Size = static_cast<int>(State.range(0));
    const bool Shown = State.range(1) != 0;
    auto Window = WindowWith(Size, Shown);
    TBoardGrid& Grid = *Window->Grid();
    double PaintSeconds = 0;
    long long Paints = 0;
    TAutoCompleteResult Result;
    for (auto _ : State) {
        State.PauseTiming();
        Window->Parts().Host->Clear();
        const long long PaintsBefore = Grid.PaintCount();
        const long long NanosecondsBefore = Grid.PaintNanoseconds();
        State.ResumeTiming();
        Result = Window->Parts().AutoComplete->AutoCompleteBoard();
        State.PauseTiming();
        Paints += Grid.PaintCount() - PaintsBefore;
        PaintSeconds += static_cast<double>(Grid.PaintNanoseconds() - NanosecondsBefore) / 1e9;
        State.ResumeTiming();
    }
    long long Gray = 0;
    for (TCellState Cell : Window->Game().Board())
        Gray += Cell == csGray;
    const double Runs = static_cast<double>(State.iterations());
    State.counters["passes"] = Result.Passes;
    State.counters["writes"] = static_cast<double>(Result.Writes);
    State.counters["gray_left"] = static_cast<double>(Gray);
    State.counters["paints_per_run"] = static_cast<double>(Paints) / Runs;
    State.counters["paint_ms_per_run"] = PaintSeconds * 1000 / Runs;
}
// Auto complete of a huge board in a shown window of a screen's size, against the same run
// as zy solve makes it (the game alone, no window): the window's share is what the two times
// differ by. The undo step the window keeps for the run is counted too. With 95% black cells
// the clues leave little slack, and the run paints nearly every cell.
void BM_AutoCompleteHuge(benchmark::State& State) {
    const int Size = static_cast<int>(State.range(0));
    auto Window = WindowWith(Size, true, QSize(1600, 1200), static_cast<int>(State.range(1)));
    TZyGame Plain;
    Plain.Assign(&Window->Game());
    QElapsedTimer Clock;
    double WindowMs = 0;
    double SolverMs = 0;
    std::size_t StepBytes = 0;
    std::size_t StepCells = 0;
    long long Writes = 0;
    for (auto _ : State) {
        State.PauseTiming();
        Window->Parts().Host->Clear();
        Plain.Clear();
        State.ResumeTiming();
        Clock.start();
        Writes = Window->Parts().AutoComplete->AutoCompleteBoard().Writes;
        WindowMs += static_cast<double>(Clock.nsecsElapsed()) / 1e6;
        State.PauseTiming();
        Clock.start();
        AutoComplete(Plain);
        SolverMs += static_cast<double>(Clock.nsecsElapsed()) / 1e6;
        const QUndoStack& Steps = *Window->Parts().Runs->UndoStack();
        if (const auto* Step = dynamic_cast<const TCellStep*>(Steps.command(Steps.count() - 1))) {
            StepBytes = Step->Bytes();
            StepCells = Step->Count();
        }
        Window->Parts().Runs->UndoStack()->clear();
        State.ResumeTiming();
    }
    const double Runs = static_cast<double>(State.iterations());
    State.counters["window_ms"] = WindowMs / Runs;
    State.counters["solver_ms"] = SolverMs / Runs;
    State.counters["window_per_solver"] = WindowMs / SolverMs;
    State.counters["writes"] = static_cast<double>(Writes);
    State.counters["step_cells"] = static_cast<double>(StepCells);
    State.counters["step_mb"] = static_cast<double>(StepBytes) / 1e6;
}
BENCHMARK(BM_AutoCompleteHuge)
    ->Args({5000, 95})
    ->ArgNames({"size", "black"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK(BM_AutoComplete)
    ->Args({200, 1})
    ->Args({200, 0})
    ->ArgNames({"size", "shown"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A drag painting one whole row of a 100 x 100 board, both lights on, through real mouse
// events: the press (a step: the whole board repaints once), 99 moves each followed by the
// paint it asks for, then the release and the whole board painted at once, the lights of
// the 100 columns the row crosses computed afresh. cell_ms is a move and its paint, per cell.
void BM_DragPaintRow(benchmark::State& State) {
    const int Size = static_cast<int>(State.range(0));
    auto Window = WindowWith(Size, true);
    TBoardView& Grid = *Window->Grid();
    Grid.Repaint();
    const QPoint Offset = Grid.contentsRect().topLeft();
    const auto At = [&](int r, int c) { return Grid.BoardCellRect(r, c).center() + Offset; };
    int Row = 0;
    long long Drags = 0;
    long long PressNs = 0;
    long long MovesNs = 0;
    long long FinalNs = 0;
    long long MovePaintNs = 0;
    QElapsedTimer Clock;
    for (auto _ : State) {
        if (Row == Size) {
            State.PauseTiming();
            Window->Parts().Host->Clear();
            Grid.Repaint();
            Row = 0;
            State.ResumeTiming();
        }
        Clock.start();
        QTest::mousePress(&Grid, Qt::LeftButton, {}, At(Row, 0));
        QCoreApplication::processEvents();
        const long long Pressed = Clock.nsecsElapsed();
        const long long PaintBefore = Grid.PaintNanoseconds();
        for (int c = 1; c < Size; ++c) {
            QTest::mouseMove(&Grid, At(Row, c));
            QCoreApplication::processEvents();
        }
        const long long Moved = Clock.nsecsElapsed();
        MovePaintNs += Grid.PaintNanoseconds() - PaintBefore;
        QTest::mouseRelease(&Grid, Qt::LeftButton, {}, At(Row, Size - 1));
        Grid.Repaint();
        const long long Released = Clock.nsecsElapsed();
        PressNs += Pressed;
        MovesNs += Moved - Pressed;
        FinalNs += Released - Moved;
        ++Drags;
        if (Window->Game().Cells(Row, Size - 1) != csBlack)
            State.SkipWithError("the drag did not paint the row");
        ++Row;
    }
    const double PerDrag = static_cast<double>(Drags) * 1e6;
    State.counters["press_ms"] = static_cast<double>(PressNs) / PerDrag;
    State.counters["cell_ms"] = static_cast<double>(MovesNs) / PerDrag / (Size - 1);
    State.counters["cell_paint_ms"] = static_cast<double>(MovePaintNs) / PerDrag / (Size - 1);
    State.counters["final_repaint_ms"] = static_cast<double>(FinalNs) / PerDrag;
}
BENCHMARK(BM_DragPaintRow)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TZyApplication Application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
