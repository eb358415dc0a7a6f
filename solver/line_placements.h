// The placements of one line's clusters that agree with its painted cells: how many there are
// (up to a cap), and the placements themselves, for a search that branches on a whole line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TLinePlacements {
public:
    // The number of placements of Clusters[0..K) on Line[0..L) (csWhite, csGray, csBlack)
    // that agree with its painted cells, or Cap when there are Cap or more. A table over
    // clusters and start cells counts them from the line's end in O(cells x clusters):
    // Ways[j][s] is the number of ways to place clusters j and up in the cells from s on,
    // the cells they leave white.
    int Count(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line, std::size_t L,
              int Cap);

    // Those placements themselves, at most Cap of them, in order of their first cluster's
    // start (leftmost first), each as L cells (csWhite or csBlack) appended to Cells. Returns
    // how many it appended. Every step follows the table of Count, so no step is wasted on a
    // partial placement that leads nowhere.
    int List(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line, std::size_t L,
             int Cap, std::vector<std::uint8_t>& Cells);

private:
    // Ways[j * (L + 1) + s], capped at Cap.
    int Fill(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line, std::size_t L,
             int Cap);
    int& Ways(std::size_t j, std::size_t s) { return FWays[j * (FLength + 1) + s]; }

    std::size_t FLength = 0;
    std::vector<int> FWays;
    std::vector<std::int32_t> FWhites; // white cells among the first i
    std::vector<std::int32_t> FBlacks; // black cells among the first i
    // The placement being built by List: per cluster, its start cell.
    std::vector<std::size_t> FStarts;
};
