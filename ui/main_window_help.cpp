// The main window's Help menu: the two help texts and the about box.
#include "main_window.h"

#include "zy_about.h"
#include "zy_help.h"

void TfrmDuRovaza::mnuHelpPuzzleClick() {
    ShowPuzzleHelp(this);
}

void TfrmDuRovaza::mnuHelpDurovazaClick() {
    ShowProgramHelp(this);
}

void TfrmDuRovaza::mnuHelpAboutClick() {
    ShowZyAbout(this);
}
