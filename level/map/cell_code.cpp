/*
 * Turns a cell code and an animation tick into what a view has to draw, by way of one table of
 * code ranges. findRange picks the row for a code, and cellLook then works out the image or colour
 * from the code's offset in that row. The two range steppers walk the table from the same row and
 * pass over rows not marked as stepped. Codes outside the table give an empty look, an empty text
 * or the code itself.
 */
#include "level/map/cell_code.h"

#include <array>

namespace level {

namespace {

enum class Frames : uint8_t {
    Plain,       // stride x (n - first) + base + (T div speed) mod count
    Paired4,     // groups of 4 codes over two tile-set rows of 16 images, odd ticks below
    Paired5,     // groups of 5 codes over two tile-set rows of 20 images, odd ticks below
    FirstImage,  // code 419: always image 1
    SolidColour, // boxes: colour n - first
};

// For plain image ranges the fields must fit the tile set: (last - first) x stride + count may not
// pass 216. Range 325..378 just fits, with 53 x 4 + 4 = 216.
struct CellRange {
    int16_t first;
    int16_t last;
    std::string_view text;
    PutKind put;
    Frames frames;
    uint8_t stride; // images owned by one code
    uint8_t speed;  // ticks each frame stays
    uint8_t count;  // frames of the cycle
    // 0, 419 and 1499 are legal codes but no range the panel buttons step to or from.
    bool stepped;
};

// In code order; every code 0..1755 lies in exactly one row.
constexpr std::array<CellRange, 23> Ranges = {{
    {0, 0, "", PutKind::Nothing, Frames::Plain, 0, 1, 1, true},
    {1, 216, "Put non-animated", PutKind::Transparent, Frames::Plain, 1, 1, 1, true},
    {217, 324, "Put FT=1 Speed=2 (SP)", PutKind::Transparent, Frames::Plain, 2, 1, 2, true},
    {325, 378, "Put FT=4 Speed=16", PutKind::Transparent, Frames::Plain, 4, 16, 4, true},
    {379, 405, "Put FT=8 Speed=8", PutKind::Transparent, Frames::Plain, 8, 8, 8, true},
    {406, 418, "Put FT=16 Speed=4", PutKind::Transparent, Frames::Plain, 16, 4, 16, true},
    {419, 419, "", PutKind::Transparent, Frames::FirstImage, 0, 1, 1, false},
    {420, 431, "Put FT=4 Speed=16 (SP)", PutKind::Transparent, Frames::Paired4, 0, 16, 4, true},
    {432, 446, "Put FT=5 Speed=16 (SP)", PutKind::Transparent, Frames::Paired5, 0, 16, 4, true},
    {447, 554, "Put FT=2 Speed=32", PutKind::Transparent, Frames::Plain, 2, 32, 2, true},
    {555, 662, "Put FT=2 Speed=8", PutKind::Transparent, Frames::Plain, 2, 8, 2, true},
    {663, 878, "Blend non-animated", PutKind::Blend, Frames::Plain, 1, 1, 1, true},
    {879, 986, "Blend FT=2 Speed=32", PutKind::Blend, Frames::Plain, 2, 32, 2, true},
    {987, 1040, "Blend FT=4 Speed=16", PutKind::Blend, Frames::Plain, 4, 16, 4, true},
    {1041, 1067, "Blend FT=8 Speed=8", PutKind::Blend, Frames::Plain, 8, 8, 8, true},
    {1068, 1080, "Blend FT=16 Speed=4", PutKind::Blend, Frames::Plain, 16, 4, 16, true},
    {1081, 1296, "FastPut non-animated", PutKind::Fast, Frames::Plain, 1, 1, 1, true},
    {1297, 1404, "FastPut FT=2 Speed=32", PutKind::Fast, Frames::Plain, 2, 32, 2, true},
    {1405, 1458, "FastPut FT=4 Speed=16", PutKind::Fast, Frames::Plain, 4, 16, 4, true},
    {1459, 1485, "FastPut FT=8 Speed=8", PutKind::Fast, Frames::Plain, 8, 8, 8, true},
    {1486, 1498, "FastPut FT=16 Speed=4", PutKind::Fast, Frames::Plain, 16, 4, 16, true},
    {1499, 1499, "", PutKind::Nothing, Frames::Plain, 0, 1, 1, false},
    {1500, 1755, "BoxFill", PutKind::Box, Frames::SolidColour, 0, 1, 1, true},
}};

const CellRange* findRange(int code) {
    if (code < CellCodeFirst || code > CellCodeLast) return nullptr;
    for (const CellRange& range : Ranges) {
        // The rows lie in code order without gaps, so the first row whose end is not below the
        // code holds it; 1300 stops at the row ending in 1404.
        if (code <= range.last) return &range;
    }
    return nullptr;
}

int pairedImage(int k, int groupSize, int rowLength, int firstImage, int tick) {
    // 4 x k already moves one image row on per full group; the first term adds the second row that
    // the group also owns. Code 424 (k = 4) at tick 1 gives 16 + 16 + 1 + 16 + 0 = 49. tick / 16
    // picks one of four images and does not wrap, so the tick must stay below 64.
    return rowLength * (k / groupSize) + 4 * k + firstImage + rowLength * (tick % 2) + tick / 16;
}

} // namespace

CellLook cellLook(int code, int tick) {
    const CellRange* range = findRange(code);
    if (range == nullptr || range->put == PutKind::Nothing) return {};
    const int k = code - range->first;
    switch (range->frames) {
    case Frames::Plain:
        // Code 378 at tick 63 gives 4 x 53 + 1 + (63 / 16) mod 4 = 216.
        return {range->put, range->stride * k + 1 + (tick / range->speed) % range->count, 0};
    case Frames::Paired4:
        return {range->put, pairedImage(k, 4, 16, 1, tick), 0};
    case Frames::Paired5:
        return {range->put, pairedImage(k, 5, 20, 97, tick), 0};
    case Frames::FirstImage:
        return {range->put, 1, 0};
    case Frames::SolidColour:
        return {range->put, 0, k};
    }
    return {};
}

std::string_view cellRangeText(int code) {
    const CellRange* range = findRange(code);
    return range == nullptr ? std::string_view{} : range->text;
}

int nextRangeStart(int code) {
    const CellRange* range = findRange(code);
    if (range == nullptr || !range->stepped) return code;
    // From 406..418 this passes over 419 and returns 420.
    for (const CellRange* next = range + 1; next != Ranges.end(); ++next) {
        if (next->stepped) return next->first;
    }
    return code;
}

int previousRangeStart(int code) {
    const CellRange* range = findRange(code);
    if (range == nullptr || !range->stepped) return code;
    for (const CellRange* previous = range; previous != Ranges.begin();) {
        --previous;
        // The walk starts one row back, so 300 goes to 1 and not to the start of its own range,
        // 217.
        if (previous->stepped) return previous->first;
    }
    return code;
}

} // namespace level
