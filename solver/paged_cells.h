// A value per cell of a board, kept in pages that are made on the first write: a table that
// only some cells ever need costs memory for the parts of the board they lie in. A cell of a
// page never written reads as T{}.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

template <typename T> class TPagedCells {
public:
    // Count cells, all T{}; frees every page.
    void Reset(std::size_t Count) {
        FPages.clear();
        FPages.resize((Count + PageSize - 1) / PageSize);
    }
    // No cells: as made, or after Clear.
    void Clear() { std::vector<std::unique_ptr<T[]>>().swap(FPages); }
    bool Empty() const { return FPages.empty(); }

    T Get(std::size_t Cell) const {
        const std::unique_ptr<T[]>& Page = FPages[Cell / PageSize];
        return Page ? Page[Cell % PageSize] : T{};
    }
    T& At(std::size_t Cell) {
        std::unique_ptr<T[]>& Page = FPages[Cell / PageSize];
        if (!Page)
            Page = std::make_unique<T[]>(PageSize); // value-initialised: every cell T{}
        return Page[Cell % PageSize];
    }
    // Calls Visit(T&) for every cell of the pages made so far.
    template <typename TVisit> void ForEachMade(TVisit&& Visit) {
        for (std::unique_ptr<T[]>& Page : FPages)
            if (Page)
                for (std::size_t i = 0; i < PageSize; ++i)
                    Visit(Page[i]);
    }
    static constexpr std::size_t PageSize = 4096;

private:
    std::vector<std::unique_ptr<T[]>> FPages;
};
