// DU Rovaza: the program entry.
#include "ui/dialogs/zy_application.h"
#include "ui/dialogs/zy_logo.h"
#include "ui/exchange/exchange_files.h"
#include "ui/window/document_commands.h"
#include "ui/window/exchange_commands.h"
#include "ui/window/main_window.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

bool Set(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value && *Value;
}

// What the command line asks for: start with an optional file, or end at once with ExitCode
// (after --help, --version or a wrong argument).
struct TCommandLine {
    bool Start = false;
    int ExitCode = 0;
    QString FileName;
};

int ArgumentError(const QString& Message) {
    std::fprintf(stderr, "durovaza: %s\nTry 'durovaza --help' for more information.\n",
                 qPrintable(Message));
    return 2;
}

// Reads the arguments of the application object, whose constructor has taken out the
// toolkit's own options (-platform, -style, ...) when it is the window system's.
TCommandLine ReadCommandLine(const QStringList& Arguments) {
    QCommandLineParser Parser;
    Parser.setApplicationDescription(
        QStringLiteral("DU Rovaza, an editor and solver for nonograms (\"Japanse puzzels\").\n"
                       "Opens FILE, a puzzle document (.zyd) or template (.zyt), or else the "
                       "built-in Demo puzzle."));
    const QCommandLineOption Help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption Version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    Parser.addOption(Help);
    Parser.addOption(Version);
    Parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("The puzzle to open; a template opens as a new puzzle without a name."),
        QStringLiteral("[FILE]"));

    TCommandLine Result;
    if (!Parser.parse(Arguments)) {
        Result.ExitCode = ArgumentError(Parser.errorText());
        return Result;
    }
    if (Parser.isSet(Help)) {
        std::fputs(qPrintable(Parser.helpText()), stdout);
        return Result;
    }
    if (Parser.isSet(Version)) {
        std::printf("durovaza %s\n", ZY_VERSION);
        return Result;
    }
    const QStringList Files = Parser.positionalArguments();
    if (Files.size() > 1) {
        Result.ExitCode =
            ArgumentError(QStringLiteral("one FILE at most, %1 given").arg(Files.size()));
        return Result;
    }
    Result.Start = true;
    if (!Files.isEmpty())
        Result.FileName = Files.front();
    return Result;
}

} // namespace

int main(int argc, char** argv) {
    // Without a display Qt would abort with a long message; say it in one line instead. Help,
    // version and wrong arguments need no display.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        const QCoreApplication Core(argc, argv);
        const TCommandLine Line = ReadCommandLine(QCoreApplication::arguments());
        if (!Line.Start)
            return Line.ExitCode;
        std::fputs("durovaza: no display found; set DISPLAY or run under Xvfb\n", stderr);
        return 1;
    }
    TZyApplication Application(argc, argv);
    const TCommandLine Line = ReadCommandLine(QCoreApplication::arguments());
    if (!Line.Start)
        return Line.ExitCode;
    Application.setApplicationName(QStringLiteral("DU Rovaza"));
    Application.setApplicationVersion(QStringLiteral(ZY_VERSION));
    // The launcher's name without ".desktop": Wayland matches the window to it by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZY_APP_ID));
    Application.setWindowIcon(ZyProgramIcon());
    TfrmDuRovaza frmDuRovaza;
    frmDuRovaza.show();
    // A file named on the command line opens as File|Open opens it, or, when it is a puzzle of
    // another program (.non, webpbn .xml), as File|Import reads it; when it cannot be read, the
    // error box says why and the Demo stays.
    if (!Line.FileName.isEmpty()) {
        const QString Path = QFileInfo(Line.FileName).absoluteFilePath();
        if (IsPuzzleExchangeName(Path))
            frmDuRovaza.Parts().Exchange->ImportFile(Path);
        else
            frmDuRovaza.Parts().Document->LoadDocument(Path);
    }
    return Application.exec();
}
