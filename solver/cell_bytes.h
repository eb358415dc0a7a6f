// The full solver keeps its cells as bytes: these are the cell states as such bytes.
#pragma once

#include "model/zy_types.h"

#include <cstdint>

inline constexpr auto WhiteCell = static_cast<std::uint8_t>(csWhite);
inline constexpr auto GrayCell = static_cast<std::uint8_t>(csGray);
inline constexpr auto BlackCell = static_cast<std::uint8_t>(csBlack);
