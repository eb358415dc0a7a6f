#include "ui/solving/generate_run.h"

#include "ui/solving/progress_run.h"

TGenerateResult RunGenerate(QWidget* Parent, const QString& Caption, TGenerateOptions Options) {
    TGenerateResult Result;
    RunWithProgress(Parent, Caption, QStringLiteral("dlgGenerating"), [&](TProgressShare& Share) {
        Options.Cancel = &Share.Cancel;
        Options.Progress = [&Share](const TSolveProgress& Progress) {
            Share.Fraction = Progress.Fraction;
        };
        Result = GeneratePuzzle(Options);
    });
    return Result;
}
