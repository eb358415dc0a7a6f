// The fix points of one row or column.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// One entry per cell of the line: 0 = a gray cell forced white, 2 = a gray cell forced black,
// 1 = nothing to paint. An empty result means that no placement of the line's clusters agrees
// with its painted cells. A result never changes once it exists, so holders may keep reading
// it while cells are written and other lines are recalculated.
class TZyFixes {
public:
    TZyFixes() = default;
    explicit TZyFixes(std::vector<std::uint8_t> Entries)
        : FEntries(std::make_shared<const std::vector<std::uint8_t>>(std::move(Entries))) {}

    int Length() const { return FEntries ? static_cast<int>(FEntries->size()) : 0; }
    bool Empty() const { return Length() == 0; }
    std::uint8_t operator[](int Index) const {
        return (*FEntries)[static_cast<std::size_t>(Index)];
    }
    // The shared array itself, for identity checks; null for an empty result.
    const std::vector<std::uint8_t>* Data() const { return FEntries.get(); }
    std::vector<std::uint8_t> ToVector() const {
        return FEntries ? *FEntries : std::vector<std::uint8_t>();
    }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> FEntries;
};

// Index of the first entry that is not 1, or -1. An empty argument fails an assertion.
int FirstFix(const TZyFixes& Fixes);
