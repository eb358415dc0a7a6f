#include "tests/hardening/allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<bool> Armed{false};
std::atomic<std::size_t> LargestRequest{0};
std::atomic<long long> Held{0};
std::atomic<long long> MostHeld{0};

// Counts a block taken (Sign 1) or given back (Sign -1) while the probe is armed.
void Count(void* Block, int Sign) {
    if (!Block || !Armed.load(std::memory_order_relaxed))
        return;
    const long long Change = Sign * static_cast<long long>(::malloc_usable_size(Block));
    const long long Now = Held.fetch_add(Change) + Change;
    long long Seen = MostHeld.load(std::memory_order_relaxed);
    while (Now > Seen && !MostHeld.compare_exchange_weak(Seen, Now))
        ;
}

void Release(void* Block) {
    Count(Block, -1);
    std::free(Block);
}

void Record(std::size_t Size) {
    if (!Armed.load(std::memory_order_relaxed))
        return;
    std::size_t Seen = LargestRequest.load(std::memory_order_relaxed);
    while (Size > Seen && !LargestRequest.compare_exchange_weak(Seen, Size))
        ;
}

void* Allocate(std::size_t Size) {
    Record(Size);
    if (void* Block = std::malloc(Size ? Size : 1)) {
        Count(Block, 1);
        return Block;
    }
    throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t Size) {
    Record(Size);
    void* Block = std::malloc(Size ? Size : 1);
    Count(Block, 1);
    return Block;
}

} // namespace

TAllocationProbe::TAllocationProbe() {
    LargestRequest = 0;
    Held = 0;
    MostHeld = 0;
    Armed = true;
}

TAllocationProbe::~TAllocationProbe() {
    Armed = false;
}

std::size_t TAllocationProbe::Largest() const {
    return LargestRequest.load();
}

long long TAllocationProbe::PeakHeld() const {
    return MostHeld.load();
}

// The replaceable global allocation functions of this test program (plain and array forms; the
// aligned forms keep the library's own, which pair with their own deallocation).
void* operator new(std::size_t Size) {
    return Allocate(Size);
}
void* operator new[](std::size_t Size) {
    return Allocate(Size);
}
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(Size);
}
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(Size);
}
void operator delete(void* Block) noexcept {
    Release(Block);
}
void operator delete[](void* Block) noexcept {
    Release(Block);
}
void operator delete(void* Block, std::size_t) noexcept {
    Release(Block);
}
void operator delete[](void* Block, std::size_t) noexcept {
    Release(Block);
}
void operator delete(void* Block, const std::nothrow_t&) noexcept {
    Release(Block);
}
void operator delete[](void* Block, const std::nothrow_t&) noexcept {
    Release(Block);
}
