// DU Rovaza: the program entry.
#include "ui/dialogs/translations.h"
#include "ui/dialogs/zy_application.h"
#include "ui/dialogs/zy_logo.h"
#include "ui/window/document_commands.h"
#include "ui/window/main_window.h"
#include "ui/window/settings.h"
#include "ui/window/window_settings.h"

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

// The texts of the command line, translated in the context "durovaza".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(durovaza)
};

int ArgumentError(const QString& Message) {
    std::fprintf(stderr, "durovaza: %s\n%s\n", qPrintable(Message),
                 qPrintable(Texts::tr("Try 'durovaza --help' for more information.")));
    return 2;
}

// Reads the arguments of the application object, whose constructor has taken out the
// toolkit's own options (-platform, -style, ...) when it is the window system's.
TCommandLine ReadCommandLine(const QStringList& Arguments) {
    QCommandLineParser Parser;
    Parser.setApplicationDescription(
        Texts::tr("DU Rovaza, an editor and solver for nonograms (\"Japanse puzzels\").\n"
                  "Opens FILE, a puzzle document (.zyd) or template (.zyt), or a .non or "
                  "webpbn .xml puzzle as File | Import reads it, or else the built-in Demo "
                  "puzzle."));
    const QCommandLineOption Help({QStringLiteral("h"), QStringLiteral("help")},
                                  Texts::tr("Show this help and exit."));
    const QCommandLineOption Version({QStringLiteral("v"), QStringLiteral("version")},
                                     Texts::tr("Show the version and exit."));
    Parser.addOption(Help);
    Parser.addOption(Version);
    Parser.addPositionalArgument(
        Texts::tr("FILE"),
        Texts::tr("The puzzle to open; a template opens as a new puzzle without a name."),
        Texts::tr("[FILE]"));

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
        Result.ExitCode = ArgumentError(Texts::tr("one FILE at most, %1 given").arg(Files.size()));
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
        QCoreApplication Core(argc, argv);
        ZyInstallTranslations(Core);
        const TCommandLine Line = ReadCommandLine(QCoreApplication::arguments());
        if (!Line.Start)
            return Line.ExitCode;
        std::fprintf(stderr, "durovaza: %s\n",
                     qPrintable(Texts::tr("no display found; set DISPLAY or run under Xvfb")));
        return 1;
    }
    TZyApplication Application(argc, argv);
    ZyInstallTranslations(Application);
    const TCommandLine Line = ReadCommandLine(QCoreApplication::arguments());
    if (!Line.Start)
        return Line.ExitCode;
    ZySetApplicationNames(Application);
    Application.setApplicationVersion(QStringLiteral(ZY_VERSION));
    // The launcher's name without ".desktop": Wayland matches the window to it by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZY_APP_ID));
    Application.setWindowIcon(ZyProgramIcon());
    TZySettings Settings;
    TfrmDuRovaza frmDuRovaza;
    TWindowSettings KeptSettings(frmDuRovaza, Settings);
    frmDuRovaza.show();
    // A file named on the command line opens as File|Open opens it, or, when it is a puzzle of
    // another program (.non, webpbn .xml) or a picture, as File|Import reads it; when it cannot
    // be read, the error box says why and the Demo stays.
    if (!Line.FileName.isEmpty())
        frmDuRovaza.Parts().Document->OpenPuzzleFile(QFileInfo(Line.FileName).absoluteFilePath());
    const int ExitCode = Application.exec();
    // File | Exit ends the loop without closing the window.
    KeptSettings.SaveGeometry();
    return ExitCode;
}
