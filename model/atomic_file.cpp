#include "model/atomic_file.h"

#include "model/zy_error.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace {

TSaveFaultHook& FaultHook() {
    static TSaveFaultHook Hook;
    return Hook;
}

int InjectedFault(TSaveStep Step) {
    return FaultHook() ? FaultHook()(Step) : 0;
}

[[noreturn]] void Fail(int Errno) {
    throw EInOutError(EInOutError::CodeFromErrno(Errno));
}

std::string FolderOf(const std::string& FileName) {
    const std::size_t Slash = FileName.find_last_of('/');
    if (Slash == std::string::npos)
        return ".";
    return Slash == 0 ? "/" : FileName.substr(0, Slash);
}

std::string BaseOf(const std::string& FileName) {
    const std::size_t Slash = FileName.find_last_of('/');
    return Slash == std::string::npos ? FileName : FileName.substr(Slash + 1);
}

// True when Folder lies in /proc, where a name such as /proc/self/fd/1 (and /dev/stdout,
// /dev/fd/1, which lead there) stands for an open descriptor rather than for a file.
bool OnProcFs(const std::string& Folder) {
    struct statfs Info {};
    return ::statfs(Folder.c_str(), &Info) == 0 && Info.f_type == PROC_SUPER_MAGIC;
}

struct TTarget {
    std::string Path;
    // Path lies in /proc: the save must not rename anything there (the rename would replace
    // the file behind the descriptor, or fail), it writes into the descriptor or is refused.
    bool ThroughProc = false;
};

// The file a save really writes: symbolic links are followed, also one whose target does not
// exist yet, so that the links stay and their target receives the text. Following stops at
// the first name in /proc, whose links are no file names but open descriptors.
TTarget ResolveTarget(const std::string& FileName) {
    std::string Path = FileName;
    for (int Hop = 0; Hop < 40; ++Hop) {
        if (OnProcFs(FolderOf(Path)))
            return {Path, true};
        struct stat Info {};
        if (::lstat(Path.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
            return {Path, false};
        std::vector<char> Link(static_cast<std::size_t>(PATH_MAX) + 1);
        const ssize_t Length = ::readlink(Path.c_str(), Link.data(), Link.size());
        if (Length <= 0 || static_cast<std::size_t>(Length) >= Link.size())
            return {Path, false};
        const std::string Next(Link.data(), static_cast<std::size_t>(Length));
        Path = Next.front() == '/' ? Next : FolderOf(Path) + "/" + Next;
    }
    Fail(ELOOP);
}

// The descriptor of this process that a name in /proc stands for, when it is open for
// writing: /proc/self/fd/N, /proc/PID/fd/N of this process or /proc/PID/task/TID/fd/N of one
// of its threads. -1 for anything else, a descriptor of another process included.
int OwnWritableDescriptor(const std::string& Path) {
    const std::string Base = BaseOf(Path);
    if (Base.empty() || Base.size() > 9 ||
        Base.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    char* Real = ::realpath(FolderOf(Path).c_str(), nullptr);
    if (!Real)
        return -1;
    const std::string Folder = Real;
    std::free(Real);
    const std::string Own = "/proc/" + std::to_string(::getpid());
    const bool Ours =
        Folder == Own + "/fd" || (Folder.rfind(Own + "/task/", 0) == 0 && Folder.size() > 3 &&
                                  Folder.compare(Folder.size() - 3, 3, "/fd") == 0);
    if (!Ours)
        return -1;
    const int Handle = std::stoi(Base);
    const int Flags = ::fcntl(Handle, F_GETFL);
    if (Flags < 0 || (Flags & O_ACCMODE) == O_RDONLY)
        return -1;
    // The name and the descriptor must reach the same object.
    struct stat ByName {};
    struct stat ByHandle {};
    if (::stat(Path.c_str(), &ByName) != 0 || ::fstat(Handle, &ByHandle) != 0 ||
        ByName.st_dev != ByHandle.st_dev || ByName.st_ino != ByHandle.st_ino)
        return -1;
    return Handle;
}

mode_t DefaultMode() {
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    return 0666 & ~Mask;
}

// Owns the temporary file until it has been renamed into place.
class TTempFile {
public:
    explicit TTempFile(const std::string& Target) {
        // Hidden, beside the target, short enough for any target name the folder allows, and
        // saying what it is and whose: ".NAME.durovaza-save-PID.XXXXXX".
        std::string Pattern = FolderOf(Target) + "/" + TempNamePrefix(BaseOf(Target)) +
                              std::to_string(::getpid()) + ".XXXXXX";
        std::vector<char> Name(Pattern.begin(), Pattern.end());
        Name.push_back('\0');
        if (int Fault = InjectedFault(TSaveStep::Create))
            Fail(Fault);
        FHandle = ::mkostemp(Name.data(), O_CLOEXEC);
        if (FHandle < 0)
            // No such file or folder here means that the folder is missing: a wrong path.
            Fail(errno == ENOENT ? ENOTDIR : errno);
        FName.assign(Name.data());
    }
    ~TTempFile() {
        Close();
        if (!FName.empty())
            ::unlink(FName.c_str());
    }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    int Handle() const { return FHandle; }
    const std::string& Name() const { return FName; }
    int Close() {
        int Result = 0;
        if (FHandle >= 0 && ::close(FHandle) != 0)
            Result = errno;
        FHandle = -1;
        return Result;
    }
    // After a successful rename there is nothing left to remove.
    void Release() { FName.clear(); }

private:
    int FHandle = -1;
    std::string FName;
};

// Puts the rename itself on disk; a failure here changes nothing that was already achieved.
void SyncFolder(const std::string& Folder) {
    const int Handle = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Handle >= 0) {
        ::fsync(Handle);
        ::close(Handle);
    }
}

} // namespace

std::string TempNamePrefix(const std::string& TargetName) {
    constexpr std::size_t MaxBaseInTempName = 100;
    std::size_t Cut = std::min(TargetName.size(), MaxBaseInTempName);
    // Never end the name's part inside a UTF-8 sequence.
    while (Cut > 0 && Cut < TargetName.size() &&
           (static_cast<unsigned char>(TargetName[Cut]) & 0xC0) == 0x80)
        --Cut;
    return "." + TargetName.substr(0, Cut) + ".durovaza-save-";
}

void SetSaveFaultHook(TSaveFaultHook Hook) {
    FaultHook() = std::move(Hook);
}

void WriteToDescriptor(int Handle, const std::string& Bytes) {
    const char* Data = Bytes.data();
    std::size_t Left = Bytes.size();
    while (Left > 0) {
        if (int Fault = InjectedFault(TSaveStep::Write))
            Fail(Fault);
        const ssize_t N = ::write(Handle, Data, Left);
        if (N < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // A non-blocking pipe that is full: wait until its reader has taken some.
                pollfd Wait{Handle, POLLOUT, 0};
                if (::poll(&Wait, 1, -1) < 0 && errno != EINTR)
                    Fail(errno);
                continue;
            }
            if (errno == EINTR)
                continue;
            Fail(errno);
        }
        Data += N;
        Left -= static_cast<std::size_t>(N);
    }
}

int StreamTargetDescriptor(const std::string& FileName) {
    if (FileName.empty() || FileName.find('\0') != std::string::npos || FileName.back() == '/')
        return -1;
    const TTarget Target = ResolveTarget(FileName);
    return Target.ThroughProc ? OwnWritableDescriptor(Target.Path) : -1;
}

void WriteFileAtomically(const std::string& FileName, const std::string& Bytes) {
    if (FileName.empty())
        throw EInOutError(2);
    if (FileName.find('\0') != std::string::npos || FileName.back() == '/')
        throw EInOutError(3);
    const TTarget Resolved = ResolveTarget(FileName);
    if (Resolved.ThroughProc) {
        // /dev/stdout and its kind: written into the descriptor as a stream, in its own mode
        // (appending after ">>"), never replaced.
        const int Handle = OwnWritableDescriptor(Resolved.Path);
        if (Handle < 0)
            throw EInOutError(5);
        WriteToDescriptor(Handle, Bytes);
        return;
    }
    const std::string& Target = Resolved.Path;

    // The target keeps its permissions; a folder or a read-only file is refused, also for an
    // administrator, whom the permission bits alone would not stop.
    mode_t Mode = DefaultMode();
    struct stat Info {};
    if (::stat(Target.c_str(), &Info) == 0) {
        if (S_ISDIR(Info.st_mode) || (Info.st_mode & 0222) == 0 ||
            ::access(Target.c_str(), W_OK) != 0)
            throw EInOutError(5);
        if (!S_ISREG(Info.st_mode))
            throw EInOutError(5);
        Mode = Info.st_mode & 07777;
    }

    TTempFile Temp(Target);
    const char* Data = Bytes.data();
    std::size_t Left = Bytes.size();
    while (Left > 0) {
        if (int Fault = InjectedFault(TSaveStep::Write))
            Fail(Fault);
        const ssize_t N = ::write(Temp.Handle(), Data, Left);
        if (N < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno);
        }
        Data += N;
        Left -= static_cast<std::size_t>(N);
    }
    if (int Fault = InjectedFault(TSaveStep::Sync))
        Fail(Fault);
    if (::fchmod(Temp.Handle(), Mode) != 0 || ::fsync(Temp.Handle()) != 0)
        Fail(errno);
    if (int Error = Temp.Close())
        Fail(Error);
    if (int Fault = InjectedFault(TSaveStep::Rename))
        Fail(Fault);
    if (::rename(Temp.Name().c_str(), Target.c_str()) != 0)
        Fail(errno);
    Temp.Release();
    SyncFolder(FolderOf(Target));
}
