// Records the largest single request to the global operator new while armed, so that a test
// can show that an operation never asked for a block of a given size.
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
};
