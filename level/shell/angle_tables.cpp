/*
 * Fills both tables in one pass over 0..359 degrees. The rounding also removes the tiny errors of
 * floating point: cos 120 comes out as exactly -512.
 */
#include "level/shell/angle_tables.h"

#include <cmath>
#include <numbers>

namespace level {

void fillAngleTables(AngleTable& cosTable, AngleTable& sinTable) {
    for (int d = 0; d < 360; ++d) {
        const double radians = d * std::numbers::pi / 180.0;
        cosTable[static_cast<size_t>(d)] =
            static_cast<int32_t>(std::nearbyint(std::cos(radians) * 1024));
        sinTable[static_cast<size_t>(d)] =
            static_cast<int32_t>(std::nearbyint(std::sin(radians) * 1024));
    }
}

} // namespace level
