// The commands that bring a puzzle to play: File | New | Random puzzle and File | Puzzles.
#include "ui/window/play_session.h"

#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/puzzle_browser.h"
#include "ui/dialogs/random_puzzle_dialog.h"
#include "ui/solving/generate_run.h"
#include "ui/window/document_commands.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/exchange_commands.h"
#include "ui/window/status_messages.h"
#include "ui/window/window_parts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStandardPaths>
#include <QStatusBar>

#include <random>

namespace {

// The folders the user added to the browser, one a line.
QString UserFoldersFile() {
    // Takes only the folder from the play records' file name, so the list always lies beside the
    // records.
    return QFileInfo(TPlayRecords::DefaultFileName())
        .dir()
        .filePath(QStringLiteral("puzzle_folders.txt"));
}

} // namespace

// Gathers candidates first and filters them afterwards. The order of the candidates is the order
// of the result, and a folder found twice keeps its first place; the list is empty when no
// candidate exists.
QStringList TPlaySession::CollectionFolders() {
    QStringList Candidates;
    // Installed: share/durovaza/puzzles beside the program's bin/; in a build tree the
    // collection lies in the build folder or the sources above it.
    const QDir Program(QCoreApplication::applicationDirPath());
    // Resolved against the program's folder, not the working directory: from /opt/app/bin the
    // first one leads to /opt/app/share/durovaza/puzzles.
    for (const char* Relative :
         {"../share/durovaza/puzzles", "share/durovaza/puzzles", "../data/puzzles",
          "../../data/puzzles", "../../../data/puzzles", "data/puzzles"})
        Candidates.append(Program.absoluteFilePath(QString::fromLatin1(Relative)));
    // LocateDirectory is needed because locateAll looks for files by default.
    Candidates.append(QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("durovaza/puzzles"),
                                                QStandardPaths::LocateDirectory));
    Candidates.append(QStandardPaths::locateAll(QStandardPaths::AppDataLocation,
                                                QStringLiteral("puzzles"),
                                                QStandardPaths::LocateDirectory));
    QStringList Folders;
    for (const QString& Candidate : Candidates) {
        const QFileInfo Info(Candidate);
        if (!Info.isDir())
            continue;
        // The canonical path resolves links and "..", so one folder reached by two routes is
        // listed once. It is empty for a path that does not exist, which the test above rules out.
        const QString Clean = QDir::cleanPath(Info.canonicalFilePath());
        if (!Folders.contains(Clean))
            Folders.append(Clean);
    }
    return Folders;
}

void TPlaySession::NewRandomPuzzle() {
    if (!FParts.Document->CheckSaved())
        return;
    TfrmRandomPuzzle Dialog(FParts.Window);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    // Without a seed of the user's, one from the system that the title tells.
    std::random_device Device;
    // Two 32-bit draws make one 64-bit number, and the remainder keeps at most nine digits for the
    // title: 1234567890123 becomes 567890123.
    const std::uint64_t Seed = (static_cast<std::uint64_t>(Device()) << 32 | Device()) % 1000000000;
    OpenRandomPuzzle(Dialog.Options(Seed));
}

// Does not ask about unsaved changes, so the caller has to, as NewRandomPuzzle does. The open
// document is left alone until a puzzle has been made; false means it was not replaced.
bool TPlaySession::OpenRandomPuzzle(const TGenerateOptions& Options) {
    const TGenerateResult Result = RunGenerate(FParts.Window, tr("Making a puzzle..."), Options);
    if (Result.Verdict != TSolveVerdict::Unique) {
        FParts.Status->Bar()->showMessage(Result.StopReason == "cancelled"
                                              ? tr("No puzzle made: cancelled")
                                              : tr("No puzzle made in time; try a smaller one"));
        return false;
    }
    TZyDefinition Definition;
    // The clues are worked out from the generated picture, so rows and columns must be those the
    // generator was given.
    SetCellPictureClues(Definition, Options.Rows, Options.Cols, Result.Picture);
    Definition.SetTitle(RandomPuzzleTitle(Options).toStdString());
    // A new puzzle of its own: Save asks for a name, closing asks first.
    FParts.Document->TakeNewPuzzle(Definition);
    return true;
}

QString TPlaySession::RandomPuzzleTitle(const TGenerateOptions& Options) {
    QString Needs;
    switch (Options.Difficulty) {
    case TSolveDifficulty::Line:
        Needs = tr("line logic alone");
        break;
    case TSolveDifficulty::Probing:
        Needs = tr("needs probing");
        break;
    case TSolveDifficulty::Search:
        Needs = tr("needs search");
        break;
    }
    // Width comes first, though Options names rows and columns apart: 15 rows and 20 columns read
    // "Random 20 x 15". Each arg fills the lowest marker left, so the calls must keep this order.
    return tr("Random %1 x %2, %3, seed %4")
        .arg(Options.Cols)
        .arg(Options.Rows)
        .arg(Needs)
        .arg(static_cast<qulonglong>(Options.Seed));
}

void TPlaySession::BrowsePuzzles() {
    TfrmPuzzles Dialog(CollectionFolders(), *FRecords, UserFoldersFile(), FParts.Window);
    if (Dialog.exec() != QDialog::Accepted || Dialog.SelectedFile().isEmpty())
        return;
    // Asked only once a file is chosen, so leaving the browser never brings up the question.
    // OpenPuzzleFile does not ask by itself.
    if (!FParts.Document->CheckSaved())
        return;
    OpenPuzzleFile(Dialog.SelectedFile());
}

void TPlaySession::OpenPuzzleFile(const QString& FileName) {
    // Only the part after the last dot counts, in any case: "a.b.ZYD" gives "zyd".
    const QString Suffix = QFileInfo(FileName).suffix().toLower();
    if (Suffix == QLatin1String("zyd") || Suffix == QLatin1String("zyt")) {
        // Cancelling a drawing brings back the puzzle behind it, so it has to come before the load
        // that replaces that puzzle.
        if (FParts.Drawing->Active())
            FParts.Drawing->CancelDrawing();
        FParts.Document->LoadDocument(FileName);
    } else {
        FParts.Exchange->ImportFile(FileName);
    }
}
