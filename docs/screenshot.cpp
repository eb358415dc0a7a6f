// Draws the README's screenshot: the Demo puzzle partly solved by hand, with both kinds of
// lights, finished clues dimmed, one row in error and the row and column under the mouse.
//   build/docs/make_screenshot docs/screenshot.png [ZOOM_STEPS]
// Runs offscreen; the same input gives the same picture.
#include "model/demo_puzzle.h"
#include "model/zy_definition.h"
#include "solver/full_solver.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/zy_application.h"
#include "ui/window/board_layout.h"
#include "ui/window/main_window.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>

#include <cstdio>

namespace {

// A press and release of Button on board cell (Row, Col), as the mouse gives it.
void Press(TBoardView& View, int Row, int Col, Qt::MouseButton Button) {
    const QRect Box = View.BoardCellRect(Row, Col).translated(View.contentsRect().topLeft());
    QTest::mouseClick(&View, Button, Qt::NoModifier, Box.center());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_screenshot OUT.png [ZOOM_STEPS]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TZyApplication Application(argc, argv);
    TfrmDuRovaza Window;
    Window.Parts().Layout->SetAvailableSize(QSize(1600, 1200));
    Window.show();
    if (!QTest::qWaitForWindowExposed(&Window))
        return 1;
    const int Zoom = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    Window.Parts().Layout->ZoomBy(Zoom);
    Window.mnuGameFlagerrorsClick();
    Window.mnuGameFlagfixesClick();

    TBoardView& View = *Window.Grid();
    const TZyGame& Game = Window.Game();
    const TFullSolveResult Result = FullSolve(Game);
    if (Result.Solutions.empty())
        return 1;
    const std::vector<TCellState>& Solution = Result.Solutions[0];
    const int Cols = Game.StripeCount(skColumn);
    const auto Paint = [&](int Row, int Col) {
        const TCellState Want = Solution[static_cast<std::size_t>(Row) * Cols + Col];
        Press(View, Row, Col, Want == csBlack ? Qt::LeftButton : Qt::RightButton);
    };
    // The top three rows whole, the left columns down to row 9, and the long column.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < Cols; ++c)
            Paint(r, c);
    for (int r = 3; r < 10; ++r)
        for (int c = 0; c < 4; ++c)
            Paint(r, c);
    for (int r = 3; r < Game.StripeCount(skRow); ++r)
        Paint(r, 7);
    // One wrong cell.
    Press(View, 12, 12,
          Solution[static_cast<std::size_t>(12) * Cols + 12] == csBlack ? Qt::RightButton
                                                                        : Qt::LeftButton);
    // The mouse rests on a cell.
    QTest::mouseMove(&View,
                     View.BoardCellRect(8, 10).translated(View.contentsRect().topLeft()).center());
    QApplication::processEvents();

    const QImage Image = Window.grab().toImage();
    if (!Image.save(QString::fromLocal8Bit(argv[1])))
        return 1;
    return 0;
}
