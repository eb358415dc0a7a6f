// The main window's Help menu: the two help texts and the about box.
#include "ui/window/main_window.h"

#include "ui/dialogs/zy_about.h"
#include "ui/dialogs/zy_help.h"

void TfrmDuRovaza::mnuHelpPuzzleClick() {
    ShowPuzzleHelp(this);
}

void TfrmDuRovaza::mnuHelpDurovazaClick() {
    ShowProgramHelp(this);
}

void TfrmDuRovaza::mnuHelpAboutClick() {
    ShowZyAbout(this);
}
