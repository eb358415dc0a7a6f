// The clue list of one row or column: the lengths of its clusters of black cells, in order.
#pragma once

#include "model/persistent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The number of clusters of a clue text and the exact sum of their lengths.
struct TClueTally {
    std::int64_t Count = 0;
    std::int64_t Black = 0;
};

class TZyStripe : public TPersistent {
public:
    TZyStripe() = default;

    int ClusterCount() const { return static_cast<int>(FClusters.size()); }
    // Resizes the list; kept clusters keep their lengths, new ones get length 1.
    void SetClusterCount(int N);

    int Clusters(int Index) const;
    void SetClusters(int Index, int Value);

    // Cluster lengths in decimal joined by single spaces ("" for an empty list).
    std::string Text() const;
    // Parses a clue list ("3 4"); on failure the list is left unchanged.
    void SetText(const std::string& Value);
    // Parses a clue list for a line of CellCount cells with the checks and messages of
    // SetText, but keeps the clusters only while they fit that line: a text of millions of
    // clusters that cannot fit never takes more memory than the line allows. When they do not
    // fit, the list is left empty. The answer counts every cluster of the text either way.
    TClueTally SetTextForLine(std::string_view Value, int CellCount);

    // Exact sum of the cluster lengths (no 32-bit wrap).
    std::int64_t BlackCount() const;

    void Assign(const TPersistent* Source) override;
    std::string ClassName() const override { return "TZyStripe"; }

    const std::vector<std::int32_t>& ClusterList() const { return FClusters; }

private:
    std::vector<std::int32_t> FClusters;
};
