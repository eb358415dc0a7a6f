// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes.
#pragma once

#include <string>
#include <vector>

class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::string& Path() const { return FPath; }
    // The full name of Name inside the folder.
    std::string operator/(const std::string& Name) const { return FPath + "/" + Name; }
    // The names in the folder, hidden ones included, sorted.
    std::vector<std::string> Names() const;

private:
    std::string FPath;
};

// Whole-file helpers that fail the running test when the file cannot be read or written.
std::string ReadBytes(const std::string& FileName);
void WriteBytes(const std::string& FileName, const std::string& Bytes);
