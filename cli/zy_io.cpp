#include "cli/zy_io.h"

#include "model/atomic_file.h"
#include "model/byte_source.h"
#include "model/clue_fault.h"
#include "model/tournament_set.h"
#include "model/visible_text.h"
#include "model/zy_error.h"
#include "solver/game/puzzle_files.h"
#include "solver/game/zy_game.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool IsTournamentSet(const std::string& File) {
    const std::string Ext = std::filesystem::path(File).extension().string();
    return Ext.size() == 4 && Ext[0] == '.' &&
           std::tolower(static_cast<unsigned char>(Ext[1])) == 't' &&
           std::tolower(static_cast<unsigned char>(Ext[2])) == 'x' &&
           std::tolower(static_cast<unsigned char>(Ext[3])) == 't';
}

void LoadNamedPuzzle(const std::string& File, TZyGame& Game) {
    const std::size_t Hash = File.rfind('#');
    if (Hash != std::string::npos && IsTournamentSet(File.substr(0, Hash))) {
        TFileSource Source(File.substr(0, Hash));
        const std::string Number = File.substr(Hash + 1);
        for (const TTournamentPuzzle& Entry : ReadTournamentSet(Source))
            if (Entry.Number == Number) {
                Game.Assign(Entry.Puzzle.get());
                return;
            }
        throw EZyError(ZyFormat("The set %s has no puzzle $%s",
                                VisibleText(File.substr(0, Hash)).c_str(),
                                QuoteInput(Number).c_str()));
    }
    LoadPuzzleFile(File, Game, TOtherNames::ReadAsDocument);
}

bool LoadOperand(const std::string& File, TZyGame& Game) {
    try {
        if (File == "-") {
            const auto Source = TFileSource::FromDescriptor(STDIN_FILENO);
            Game.LoadFromSource(*Source);
        } else {
            LoadNamedPuzzle(File, Game);
        }
        return true;
    } catch (const std::exception& E) {
        std::cerr << E.what() << '\n';
        // A refused clue text is said plainly on a line of its own.
        if (const std::string Plain = PlainWords(E); !Plain.empty())
            std::cerr << Plain << '\n';
        return false;
    }
}

namespace {

void ReportStandardOutputError(const std::string& Reason) {
    std::cerr << "zy: standard output: " << Reason << '\n';
}

} // namespace

bool FlushStandardOutput() {
    errno = 0;
    std::cout.flush();
    const bool Failed = std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout;
    if (!Failed)
        return true;
    // A write that failed earlier may have left no errno behind: EIO then.
    const int Error = errno != 0 ? errno : EIO;
    ReportStandardOutputError(EInOutError::MessageFor(EInOutError::CodeFromErrno(Error)));
    return false;
}

bool WriteStandardOutput(const std::string& Bytes) {
    if (!FlushStandardOutput())
        return false;
    try {
        WriteToDescriptor(STDOUT_FILENO, Bytes);
        return true;
    } catch (const EInOutError& E) {
        ReportStandardOutputError(E.what());
        return false;
    }
}

bool DocumentToStandardOutput(const std::string& OutFile) {
    return OutFile == "-" || StreamTargetDescriptor(OutFile) == STDOUT_FILENO;
}

namespace {

// A character device such as /dev/null or a terminal: no file to replace but a stream to
// write into, as it is (/dev/full then fails as a full disk does).
bool IsCharacterDevice(const std::string& FileName) {
    struct stat Info {};
    return ::stat(FileName.c_str(), &Info) == 0 && S_ISCHR(Info.st_mode);
}

void WriteIntoDevice(const std::string& FileName, const std::string& Bytes) {
    const int Handle = ::open(FileName.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (Handle < 0)
        throw EInOutError(EInOutError::CodeFromErrno(errno));
    try {
        WriteToDescriptor(Handle, Bytes);
    } catch (...) {
        ::close(Handle);
        throw;
    }
    if (::close(Handle) != 0)
        throw EInOutError(EInOutError::CodeFromErrno(errno));
}

} // namespace

bool WriteDocument(const TZyGame& Game, const std::string& OutFile) {
    // Whatever shares the document's way out receives the report first.
    if (!FlushStandardOutput())
        return false;
    if (OutFile == "-")
        return WriteStandardOutput(Game.FileText());
    try {
        if (StreamTargetDescriptor(OutFile) < 0 && IsCharacterDevice(OutFile))
            WriteIntoDevice(OutFile, Game.FileText());
        else
            Game.SaveToFile(OutFile);
        return true;
    } catch (const std::exception& E) {
        std::cerr << "Error saving file " << VisibleText(OutFile) << ": " << E.what() << '\n';
        return false;
    }
}
