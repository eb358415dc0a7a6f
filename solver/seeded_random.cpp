#include "solver/seeded_random.h"

std::uint64_t TSeededRandom::Below(std::uint64_t Count) {
    const std::uint64_t Waste = (0 - Count) % Count; // 2^64 mod Count
    std::uint64_t Draw;
    do
        Draw = FEngine();
    while (Draw < Waste);
    return Draw % Count;
}

std::uint64_t MixBits(std::uint64_t Value) {
    Value += 0x9e3779b97f4a7c15ULL;
    Value = (Value ^ (Value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    Value = (Value ^ (Value >> 27)) * 0x94d049bb133111ebULL;
    return Value ^ (Value >> 31);
}
