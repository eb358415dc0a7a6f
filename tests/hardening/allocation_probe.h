// Records the largest single request to the global operator new while armed, and the most
// memory held at once in blocks of operator new, so that a test can show that an operation
// never asked for a block of a given size, nor held more than so much memory.
#pragma once

#include <cstddef>

class TAllocationProbe {
public:
    // Arms the probe; the largest request starts at 0.
    TAllocationProbe();
    // Disarms it.
    ~TAllocationProbe();
    TAllocationProbe(const TAllocationProbe&) = delete;
    TAllocationProbe& operator=(const TAllocationProbe&) = delete;

    // The largest single request since the probe was armed, in bytes.
    std::size_t Largest() const;
    // The most bytes held at once since the probe was armed, counted from what was held then
    // (blocks freed that were taken before count against it: never too high).
    long long PeakHeld() const;
};
