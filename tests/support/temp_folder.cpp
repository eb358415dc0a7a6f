#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace zytest {

TTempFolder::TTempFolder() {
    std::string Pattern = (fs::temp_directory_path() / "zytest-XXXXXX").string();
    if (!::mkdtemp(Pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    FPath = Pattern;
}

TTempFolder::~TTempFolder() {
    std::error_code Error;
    // Tests make files read-only; removal does not care, as the folder itself stays writable.
    fs::remove_all(FPath, Error);
}

std::vector<std::string> TTempFolder::Names() const {
    std::vector<std::string> Result;
    for (const auto& Entry : fs::directory_iterator(FPath))
        Result.push_back(Entry.path().filename().string());
    std::sort(Result.begin(), Result.end());
    return Result;
}

std::string ReadBytes(const std::string& FileName) {
    std::ifstream In(FileName, std::ios::binary);
    if (!In)
        throw std::runtime_error("cannot read " + FileName);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& FileName, const std::string& Bytes) {
    std::ofstream Out(FileName, std::ios::binary | std::ios::trunc);
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    Out.close();
    if (!Out)
        throw std::runtime_error("cannot write " + FileName);
}

} // namespace zytest
