// Loading and saving a game and recording how it ended, for tests of bad input and failing
// disks.
#pragma once

#include "solver/game/zy_game.h"

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

struct TFileOutcome {
    // "succeeded", or the exception class that ended the operation.
    std::string Kind;
    std::string Message;
    // The error code of an EInOutError, else 0.
    int Code = 0;

    bool operator==(const TFileOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TFileOutcome& Outcome);

TFileOutcome Succeeded();
TFileOutcome ModelError(const std::string& Message);
TFileOutcome ConvertError(const std::string& Message);
TFileOutcome InOutError(int Code, const std::string& Message);

// Loads FileName into Game. The model's own exceptions become the outcome; any other
// exception passes through and fails the test.
TFileOutcome LoadOutcome(TZyGame& Game, const std::string& FileName);
// The same with a stream's silence limit of its own (a FIFO, a terminal).
TFileOutcome LoadOutcome(TZyGame& Game, const std::string& FileName,
                         std::chrono::milliseconds SilenceLimit);
// The same from bytes in memory, through the reader that files use.
TFileOutcome LoadBytesOutcome(TZyGame& Game, const std::string& Bytes);
TFileOutcome SaveOutcome(const TZyGame& Game, const std::string& FileName);

// The header line of every document.
extern const char* const DocumentHeader;
// A document from its lines after the header, each ended with CR LF.
std::string DocumentText(const std::vector<std::string>& Lines);
