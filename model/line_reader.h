// Splits the document file into lines: a line ends at CR (an LF right after it belongs to the
// line end), a lone LF is an ordinary character, and a byte 26 or the end of the data ends the
// text; every line read after that is empty.
#pragma once

#include "model/byte_source.h"

#include <cstddef>
#include <memory>
#include <string>

class TLineReader {
public:
    explicit TLineReader(TByteSource& Source)
        : FSource(Source), FBuffer(std::make_unique_for_overwrite<char[]>(BufferSize)) {}

    // Reads the next line into Line. When the line is longer than MaxLength, Line receives the
    // first MaxLength + 1 characters and the answer is false; the reader is then of no further
    // use, since the rest of that line stays unread.
    bool ReadLine(std::string& Line, std::size_t MaxLength);
    // Number of lines read so far.
    int LineNumber() const { return FLineNumber; }

private:
    bool PeekByte(char& C);

    static constexpr std::size_t BufferSize = 1 << 16;

    TByteSource& FSource;
    // Filled by the source before it is read; not cleared first, which would cost more than
    // most documents take to read.
    std::unique_ptr<char[]> FBuffer;
    std::size_t FPos = 0;
    std::size_t FEnd = 0;
    bool FEnded = false;
    int FLineNumber = 0;
};
