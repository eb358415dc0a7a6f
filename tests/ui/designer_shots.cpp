// Writes pictures of the designer's workbench into a folder, to look at them: the drawing
// mode's mark, a make-unique proposal on the house drawing, the properties dialog and the
// wizard's table of all lines. designer_shots <folder>. Not a test; run it under Xvfb or
// QT_QPA_PLATFORM=offscreen.
#include "tests/ui/house_picture.h"
#include "ui/dialogs/clue_table.h"
#include "ui/dialogs/properties_dialog.h"
#include "ui/dialogs/zy_application.h"
#include "ui/dialogs/zy_wizard.h"
#include "ui/solving/live_verdict.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/game_host.h"
#include "ui/window/main_window.h"
#include "ui/window/make_unique_proposal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <string>

namespace {

// Returns once the verdict runner is idle or about ten seconds have passed, and does not tell
// which, so a caller that depends on a result has to look for it, as main does with Shown(). The
// clock is read between rounds of waiting and event handling.
void Settle(TfrmDuRovaza& Window) {
    QElapsedTimer Clock;
    Clock.start();
    while (Window.Parts().Drawing->VerdictRunner()->Busy() && Clock.elapsed() < 10000) {
        Window.Parts().Drawing->VerdictRunner()->WaitForRuns();
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Takes the name without extension: "wizard_clue_table" becomes wizard_clue_table.png in Out,
// which must exist because saving does not create it. A failure is reported and returned rather
// than ending the program.
bool Save(QWidget& Widget, const QDir& Out, const char* Name) {
    const QString Path = Out.filePath(QString::fromLatin1(Name) + QStringLiteral(".png"));
    if (Widget.grab().save(Path, "PNG"))
        return true;
    std::fprintf(stderr, "designer_shots: cannot write %s\n", Path.toLocal8Bit().constData());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    TZyApplication Application(argc, argv);
    // Exit codes: 2 for a wrong call, 1 for a missing proposal or a picture that could not be
    // written, 0 when all were written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: designer_shots <folder>\n");
        return 2;
    }
    const QDir Out(QString::fromLocal8Bit(argv[1]));
    bool Ok = true;

    TfrmDuRovaza Window;
    Window.show();
    // The ambiguous house is needed here: for a unique picture there is nothing to propose.
    Window.Parts().Drawing->StartDrawing(HouseSize, HouseSize, AmbiguousHousePicture(), "House",
                                         true);
    Window.Parts().Host->ChangePuzzle([](TZyGame& Game) {
        Game.SetCredits({"Ann Smith", "(c) 2026 Ann Smith", ""});
    });
    Settle(Window);
    // Save stands left of &&, so a picture is still written after an earlier one failed, while Ok
    // stays false.
    Ok = Save(Window, Out, "drawing_mode_mark") && Ok;

    Window.Parts().Drawing->MakeUnique();
    Settle(Window);
    if (!Window.Parts().Drawing->MakeUniqueProposal()->Shown()) {
        std::fprintf(stderr, "designer_shots: no proposal for the house\n");
        return 1;
    }
    Ok = Save(Window, Out, "make_unique_proposal") && Ok;

    TfrmProperties Properties(&Window);
    Properties.SetPuzzle(Window.Game().Title(), Window.Game().Credits());
    Properties.show();
    QCoreApplication::processEvents();
    Ok = Save(Properties, Out, "properties_dialog") && Ok;
    Properties.hide();

    TfrmZyWizard Wizard;
    Wizard.SetTask(QString::fromLatin1(ZyRedesignTask));
    Wizard.Definition().Assign(&Window.Game());
    Wizard.resize(Wizard.width() + 40, Wizard.height() + 120);
    Wizard.show();
    auto* Next = Wizard.findChild<QPushButton*>(QStringLiteral("butNext"));
    // Two steps forward lead to the page both wizard shots show, first as it opens, then with the
    // row table switched on.
    Next->click();
    Next->click();
    QCoreApplication::processEvents();
    Ok = Save(Wizard, Out, "wizard_pager_view") && Ok;
    Wizard.SetTableShown(skRow, true);
    Wizard.ClueTable(skRow)->setCurrentCell(3, 0);
    QCoreApplication::processEvents();
    Ok = Save(Wizard, Out, "wizard_clue_table") && Ok;
    Wizard.reject();
    return Ok ? 0 : 1;
}
