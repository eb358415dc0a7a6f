// The cells a search or a probing round works on, in increasing order: either every cell of
// the board, without a list (on the largest boards such a list takes 400 MB), or the cells of
// a list the caller keeps alive (and may change: the scope reads it as it is).
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

class TCellScope {
public:
    // Every cell 0..Count-1.
    static TCellScope Whole(int Count) { return TCellScope(nullptr, Count); }
    // The cells of List, which must outlive the scope.
    TCellScope(const std::vector<int>& List) : TCellScope(&List, 0) {}
    TCellScope(std::vector<int>&&) = delete; // would outlive its list

    std::size_t size() const { return FList ? FList->size() : static_cast<std::size_t>(FCount); }
    int operator[](std::size_t At) const { return FList ? (*FList)[At] : static_cast<int>(At); }

    class TIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = const int*;
        using reference = int;

        TIterator(const TCellScope* Scope, std::size_t At) : FScope(Scope), FAt(At) {}
        int operator*() const { return (*FScope)[FAt]; }
        TIterator& operator++() {
            ++FAt;
            return *this;
        }
        bool operator==(const TIterator& Other) const { return FAt == Other.FAt; }
        bool operator!=(const TIterator& Other) const { return FAt != Other.FAt; }

    private:
        const TCellScope* FScope;
        std::size_t FAt;
    };
    TIterator begin() const { return {this, 0}; }
    TIterator end() const { return {this, size()}; }

private:
    TCellScope(const std::vector<int>* List, int Count) : FList(List), FCount(Count) {}

    const std::vector<int>* FList;
    int FCount; // without a list
};
