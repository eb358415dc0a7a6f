// Where the document reader gets its bytes from: a file or a block of memory.
#pragma once

#include <chrono>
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

// How long a stream (a pipe, a FIFO, a terminal, another device) may stay silent before
// reading it fails with an I/O error: 30 seconds.
inline constexpr std::chrono::milliseconds DefaultSilenceLimit{30000};

// An open file, closed again when the object goes. A plain file is read to its end. Anything
// else is a stream and is read to its real end too: a pipe or FIFO until every writer has
// closed it, a terminal until end of input. Waiting for data never blocks for longer than
// SilenceLimit at a time; a stream that stays silent that long fails with an I/O error
// ("I/O error 110", the code of a timeout) rather than being taken as complete.
class TFileSource : public TByteSource {
public:
    // Raises EInOutError when the file cannot be opened for reading. Opening never waits,
    // not even for a FIFO without a writer.
    explicit TFileSource(const std::string& FileName,
                         std::chrono::milliseconds SilenceLimit = DefaultSilenceLimit);
    // Reads from a duplicate of an open descriptor (standard input: 0), which itself stays
    // open. Raises EInOutError when it cannot be duplicated.
    static std::unique_ptr<TFileSource>
    FromDescriptor(int Handle, std::chrono::milliseconds SilenceLimit = DefaultSilenceLimit);
    ~TFileSource() override;
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;
    std::size_t Read(char* Buffer, std::size_t Count) override;

private:
    explicit TFileSource(std::chrono::milliseconds SilenceLimit) : FSilenceLimit(SilenceLimit) {}
    // Takes over an open descriptor; closes it and raises when it is a folder.
    void Adopt(int Handle);
    std::size_t ReadStream(char* Buffer, std::size_t Count);

    int FHandle = -1;
    bool FStream = false;
    std::chrono::milliseconds FSilenceLimit;
};
