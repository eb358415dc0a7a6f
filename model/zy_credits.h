// Who made a puzzle and who may copy it, as the exchange files carry it.
#pragma once

#include <string>

// Free texts, each may be empty. A .non file keeps all of them ("by", "copyright",
// "catalogue"); the document file has a title only and no place for these.
struct TZyCredits {
    std::string Author;
    std::string Copyright;
    std::string Catalogue; // the number or name a collection files the puzzle under

    bool Empty() const { return Author.empty() && Copyright.empty() && Catalogue.empty(); }
    bool operator==(const TZyCredits&) const = default;
};
