// Where the document reader gets its bytes from: a file or a block of memory.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

class TByteSource {
public:
    virtual ~TByteSource() = default;
    // Reads up to Count bytes into Buffer; returns 0 at the end. Raises EInOutError.
    virtual std::size_t Read(char* Buffer, std::size_t Count) = 0;
};

class TMemorySource : public TByteSource {
public:
    explicit TMemorySource(std::string Bytes) : FBytes(std::move(Bytes)) {}
    std::size_t Read(char* Buffer, std::size_t Count) override;

private:
    std::string FBytes;
    std::size_t FPos = 0;
};

// An open file, closed again when the object goes. Reading never blocks: anything but a plain
// file (a FIFO, a terminal) ends where the data available at that moment ends.
class TFileSource : public TByteSource {
public:
    // Raises EInOutError when the file cannot be opened for reading.
    explicit TFileSource(const std::string& FileName);
    // Reads from a duplicate of an open descriptor (standard input: 0), which itself stays
    // open. Raises EInOutError when it cannot be duplicated.
    static std::unique_ptr<TFileSource> FromDescriptor(int Handle);
    ~TFileSource() override;
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;
    std::size_t Read(char* Buffer, std::size_t Count) override;

private:
    TFileSource() = default;

    int FHandle = -1;
    bool FNonBlocking = false;
};
