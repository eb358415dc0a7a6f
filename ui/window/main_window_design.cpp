// The main window's design commands: File|New|Design with wizard and File|Redesign.
#include "ui/window/main_window.h"

#include "ui/dialogs/zy_wizard.h"

void TfrmDuRovaza::mnuFileNewWizardClick() {
    if (!CheckSaved())
        return;
    if (!RunDesignWizard(this, QString::fromUtf8(ZyNewDesignTask), nullptr, *FGame))
        return;
    ClearUndo();
    ClearMarks();
    UpdateLayout(true);
    StartPlay();
    // A new design is a document of its own: it has no file yet and is not saved, so Save asks
    // for a name and closing asks first.
    SetFileName(NoName);
    SetModified(true);
}

void TfrmDuRovaza::mnuFileRedesignClick() {
    if (!CheckSaved())
        return;
    // The wizard starts from the title and clues of the open puzzle; the game takes the result
    // as a plain design, so every cell is gray again.
    if (!RunDesignWizard(this, QString::fromUtf8(ZyRedesignTask), FGame.get(), *FGame))
        return;
    ClearUndo();
    ClearMarks();
    UpdateLayout(true);
    StartPlay();
    SetFileName(NoName);
    SetModified(true);
}
