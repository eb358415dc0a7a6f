#include "model/line_reader.h"

bool TLineReader::PeekByte(char& C) {
    if (FEnded)
        return false;
    if (FPos == FEnd) {
        FEnd = FSource.Read(FBuffer.get(), BufferSize);
        FPos = 0;
        if (FEnd == 0) {
            FEnded = true;
            return false;
        }
    }
    C = FBuffer[FPos];
    if (C == 26) { // Ctrl-Z ends the text
        FEnded = true;
        return false;
    }
    return true;
}

bool TLineReader::ReadLine(std::string& Line, std::size_t MaxLength) {
    Line.clear();
    ++FLineNumber;
    char C;
    while (PeekByte(C)) {
        // Whole runs of ordinary bytes at once, up to a CR or a byte 26.
        const char* Start = FBuffer.get() + FPos;
        std::size_t Run = 0;
        const std::size_t Avail = FEnd - FPos;
        while (Run < Avail && Start[Run] != '\r' && Start[Run] != 26)
            ++Run;
        if (Run > 0) {
            const std::size_t Room = MaxLength + 1 - Line.size();
            if (Run >= Room) {
                Line.append(Start, Room);
                FPos += Room;
                return false;
            }
            Line.append(Start, Run);
            FPos += Run;
            continue;
        }
        ++FPos; // C is the CR: PeekByte stops at a byte 26
        char Next;
        if (PeekByte(Next) && Next == '\n')
            ++FPos;
        return true;
    }
    return true;
}