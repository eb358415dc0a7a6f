// Splits the document file into lines: a line ends at CR (an LF right after it belongs to the
// line end), a lone LF is an ordinary character, and a byte 26 or the end of the data ends the
// text; every line read after that is empty.
#pragma once

#include "byte_source.h"

#include <string>
#include <vector>

class TLineReader {
public:
    explicit TLineReader(TByteSource& Source) : FSource(Source), FBuffer(1 << 16) {}

    // Reads the next line into Line. When the line is longer than MaxLength, Line receives the
    // first MaxLength + 1 characters and the answer is false; the reader is then of no further
    // use, since the rest of that line stays unread.
    bool ReadLine(std::string& Line, std::size_t MaxLength);
    // Number of lines read so far.
    int LineNumber() const { return FLineNumber; }

private:
    bool NextByte(char& C);
    bool PeekByte(char& C);

    TByteSource& FSource;
    std::vector<char> FBuffer;
    std::size_t FPos = 0;
    std::size_t FEnd = 0;
    bool FEnded = false;
    int FLineNumber = 0;
};
