// Writes pictures of the main window, the wizard's pages, the help window, the about box and the
// artwork into a folder, in the user's language, to look at them: dialog_shots <folder>. Not a
// test; run it under QT_QPA_PLATFORM=offscreen or Xvfb.
#include "ui/board/board_view.h"
#include "ui/dialogs/translations.h"
#include "ui/dialogs/zy_about.h"
#include "ui/dialogs/zy_help.h"
#include "ui/dialogs/zy_logo.h"
#include "ui/dialogs/zy_wizard.h"
#include "ui/window/board_layout.h"
#include "ui/window/game_host.h"
#include "ui/window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cstdio>
#include <string>

namespace {

void Save(const QImage& Image, const QString& Path, int Scale) {
    Image.save(Path + QStringLiteral(".png"));
    if (Scale > 1)
        Image.scaled(Image.size() * Scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(Path + QStringLiteral("_x%1.png").arg(Scale));
}

void Shot(QWidget& W, const QString& Path) {
    Save(W.grab().toImage(), Path, 2);
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    // In the user's language (LANGUAGE, LANG), as the program shows them.
    ZyInstallTranslations(App);
    if (argc < 2) {
        std::fprintf(stderr, "usage: dialog_shots <folder>\n");
        return 2;
    }
    const QDir Out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(Out.path());

    Save(ZyLogo(TZyLogoKind::Plain), Out.filePath("logo"), 8);
    Save(ZyLogo(TZyLogoKind::SizeArrows), Out.filePath("logo_size"), 8);
    Save(ZyLogo(TZyLogoKind::RowClues), Out.filePath("logo_rows"), 8);
    Save(ZyLogo(TZyLogoKind::ColumnClues), Out.filePath("logo_cols"), 8);
    Save(ZyLogo(TZyLogoKind::Question), Out.filePath("logo_check"), 8);
    Save(ZyIconImage(16), Out.filePath("icon16"), 8);
    Save(ZyIconImage(32), Out.filePath("icon32"), 8);

    // The logo's own puzzle, twelve rows high: the rows below the heart stay empty.
    TfrmZyWizard Wizard;
    Wizard.SetTask(TfrmZyWizard::tr(ZyNewDesignTask));
    TZyDefinition& Design = Wizard.Definition();
    Design.SetTitle("Heart");
    Design.SetStripeCount(skRow, 12);
    Design.SetStripeCount(skColumn, 5);
    const char* Rows[] = {"1 1", "5", "5", "3", "1"};
    const char* Cols[] = {"2", "4", "4", "4", "2"};
    for (int i = 0; i < 5; ++i) {
        Design.Stripes(i, skRow).SetText(Rows[i]);
        Design.Stripes(i, skColumn).SetText(Cols[i]);
    }
    Wizard.show();
    auto* Next = Wizard.findChild<QPushButton*>("butNext");
    Shot(Wizard, Out.filePath("wizard0_intro"));
    Next->click();
    Shot(Wizard, Out.filePath("wizard1_size"));
    Next->click();
    Shot(Wizard, Out.filePath("wizard2_rows"));
    Next->click();
    Shot(Wizard, Out.filePath("wizard3_cols"));
    Next->click();
    Shot(Wizard, Out.filePath("wizard4_end"));
    Wizard.hide();

    // Equal totals, but row 6 needs more cells than there are columns.
    TfrmZyWizard Misfit;
    Misfit.Definition().Assign(&Design);
    Misfit.Definition().Stripes(5, skRow).SetText("3 3");
    Misfit.Definition().Stripes(0, skColumn).SetText("2 6");
    Misfit.show();
    for (int Page = 0; Page < 4; ++Page)
        Misfit.findChild<QPushButton*>("butNext")->click();
    Shot(Misfit, Out.filePath("wizard4_end_misfit"));
    Misfit.hide();
    Wizard.show();
    Wizard.resize(420, 300);
    Shot(Wizard, Out.filePath("wizard4_end_large"));
    Wizard.hide();

    TfrmZyHelp Help;
    Help.SetLines(ZyPuzzleHelpLines());
    Help.show();
    Shot(Help, Out.filePath("help_puzzle"));
    Help.SetLines(ZyProgramHelpLines());
    Shot(Help, Out.filePath("help_program"));
    Help.resize(500, 420);
    Shot(Help, Out.filePath("help_large"));
    Help.hide();

    TfrmZyAbout About;
    About.show();
    Shot(About, Out.filePath("about"));
    About.hide();

    // The demo half solved by hand, with both kinds of lights.
    TfrmDuRovaza Main;
    Main.mnuGameFlagerrorsClick();
    Main.mnuGameFlagfixesClick();
    for (int c = 0; c < 15; ++c)
        Main.Parts().Host->SetCells(6, c, c < 6 ? csBlack : csWhite);
    Main.Parts().Host->SetCells(2, 3, csBlack);
    Main.show();
    Shot(Main, Out.filePath("main_window"));

    // A board larger than the screen: scrolled half way, the clues and lights stay in view.
    TZyDefinition Big;
    Big.SetTitle("Big");
    Big.SetStripeCount(skRow, 60);
    Big.SetStripeCount(skColumn, 60);
    for (int i = 0; i < 60; ++i) {
        Big.Stripes(i, skRow).SetText(std::to_string(i % 7 + 1));
        Big.Stripes(i, skColumn).SetText(std::to_string(i % 5 + 1) + " 1");
    }
    Main.Parts().Host->Assign(&Big);
    Main.Parts().Layout->SetAvailableSize(QSize(420, 320));
    Main.Parts().Layout->UpdateLayout(true);
    for (int c = 0; c < 60; ++c)
        Main.Parts().Host->SetCells(30, c, c % 3 ? csWhite : csBlack);
    Main.Grid()->HorizontalBar()->setValue(Main.Grid()->HorizontalBar()->maximum() / 2);
    Main.Grid()->VerticalBar()->setValue(Main.Grid()->VerticalBar()->maximum() / 2);
    Shot(Main, Out.filePath("main_window_scrolled"));
    return 0;
}
