// Temporary folders and whole-file helpers for the tests that work with real files.
#pragma once

#include <string>
#include <vector>

namespace zytest {

// A fresh folder under the system's temporary folder ($TMPDIR, else /tmp), removed with
// everything in it when the object goes.
class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::string& Path() const { return FPath; }
    // The full name of Name inside the folder.
    std::string File(const std::string& Name) const { return FPath + "/" + Name; }
    // The names in the folder, hidden ones included, sorted.
    std::vector<std::string> Names() const;

private:
    std::string FPath;
};

// Whole-file helpers; a file that cannot be read or written raises std::runtime_error, which
// fails the running test.
std::string ReadBytes(const std::string& FileName);
void WriteBytes(const std::string& FileName, const std::string& Bytes);

} // namespace zytest
