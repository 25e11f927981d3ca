// CosTable and SinTable: the cosine and sine of each whole degree, times 1024.
#pragma once

#include <array>
#include <cstdint>

namespace level {

using AngleTable = std::array<int32_t, 360>;

// Entry d is cos (sin) of d degrees times 1024, rounded to the nearest integer, halves to
// even.
void fillAngleTables(AngleTable& cosTable, AngleTable& sinTable);

} // namespace level
