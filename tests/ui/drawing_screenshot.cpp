// Writes the picture of the drawing mode that the README shows: the window drawing the house of
// the drawing tests without the last cell of its ground, the verdict in the status bar and the
// rings on the four cells that two solutions disagree on.
//
//   drawing_screenshot OUT.png
//
// Runs headless (offscreen) unless a platform was chosen. Ends with exit code 1, writing
// nothing, when the verdict or the rings are not the ones this picture is known to give.
#include "tests/ui/house_picture.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/zy_application.h"
#include "ui/solving/live_verdict.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/game_host.h"
#include "ui/window/main_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TZyApplication Application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawing_screenshot OUT.png\n");
        return 2;
    }
    TfrmDuRovaza Window;
    Window.show();
    Window.Parts().Drawing->StartDrawing(HouseSize, HouseSize, AmbiguousHousePicture(), "House",
                                         true);
    QElapsedTimer Clock;
    Clock.start();
    while (Window.Parts().Drawing->VerdictRunner()->Busy() && Clock.elapsed() < 10000) {
        Window.Parts().Drawing->VerdictRunner()->WaitForRuns();
        QCoreApplication::processEvents();
    }
    // Paint events still pending go before the grab.
    QCoreApplication::processEvents();

    const QString Verdict = Window.Parts().Drawing->VerdictLabel()->text();
    std::vector<std::uint8_t> Expected(static_cast<std::size_t>(HouseSize) * HouseSize, 0);
    for (int r : {8, HouseSize - 1})
        for (int c : {0, HouseSize - 1})
            Expected[static_cast<std::size_t>(r) * HouseSize + c] = 1;
    if (Verdict != QStringLiteral("Not unique: 4 cells could be otherwise") ||
        Window.Grid()->Marks() != Expected) {
        std::fprintf(stderr, "drawing_screenshot: unexpected verdict \"%s\" or rings\n",
                     Verdict.toUtf8().constData());
        return 1;
    }
    if (!Window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "drawing_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
