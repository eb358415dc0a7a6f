// Puzzles made from pictures: the clue lists that a picture of black and white cells shows.
#pragma once

#include "model/zy_definition.h"

#include <cstdint>
#include <random>
#include <vector>

// Gives Definition Rows x Cols lines whose clue lists are the runs of the picture, which holds
// Rows * Cols entries row by row, nonzero for black. The title is left as it is.
void SetPictureClues(TZyDefinition& Definition, int Rows, int Cols,
                     const std::vector<std::uint8_t>& Picture);

// A picture whose cells are black with the given percentage, from a seeded generator.
std::vector<std::uint8_t> RandomPicture(int Rows, int Cols, int BlackPercent, std::uint32_t Seed);
