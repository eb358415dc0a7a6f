// Enumerations shared by the model, the solver and the windows.
#pragma once

#include <array>
#include <cstdint>

enum TCellState : std::uint8_t { csWhite = 0, csGray = 1, csBlack = 2 };

enum TStripeKind : std::uint8_t { skRow = 0, skColumn = 1 };

// The kind words used in messages: "row" and "column".
inline constexpr std::array<const char*, 2> StripeKindNames = {"row", "column"};

// The largest number of rows, and of columns, a puzzle may have. It keeps a claimed count in a
// file from allocating without bound and keeps RowCount * ColCount far below 2^31.
inline constexpr int MaxStripeCount = 10000;
