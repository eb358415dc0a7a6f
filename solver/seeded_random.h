// Random numbers that come out the same on every machine: std::mt19937_64, whose sequence the
// C++ standard fixes, with distributions of our own (the standard library's distributions may
// differ from one library to the next).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

class TSeededRandom {
public:
    explicit TSeededRandom(std::uint64_t Seed) : FEngine(Seed) {}

    std::uint64_t Next() { return FEngine(); }
    // A number in 0..Count-1, each as likely (Count at least 1): draws below 2^64 mod Count
    // are thrown away, so that the rest divide evenly.
    std::uint64_t Below(std::uint64_t Count);
    // True with a chance of Percent in a hundred.
    bool Chance(int Percent) { return Below(100) < static_cast<std::uint64_t>(Percent); }
    // Puts Items in a random order (Fisher-Yates).
    template <typename T> void Shuffle(std::vector<T>& Items) {
        for (std::size_t i = Items.size(); i > 1; --i)
            std::swap(Items[i - 1], Items[static_cast<std::size_t>(Below(i))]);
    }

private:
    std::mt19937_64 FEngine;
};

// SplitMix64's mixing step: spreads the bits of a value over the whole word, so that seeds
// and sizes that differ by little give engines that have nothing in common.
std::uint64_t MixBits(std::uint64_t Value);
