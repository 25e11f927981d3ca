#include "kit/sdl/frame_changes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>

namespace kit::sdl {

namespace {

// What one more rectangle costs, in pixels sent again: a rectangle grows to take a row's
// changed pixels while at least about half of it is changed pixels, give or take this.
constexpr long RectCost = 64;

struct OpenRect {
    Rect rect;
    long changed; // pixels of its spans
    bool grown;   // took pixels of the row being looked at
};

// Marks in a table first: setting the bits one pixel after another waits on each update.
std::bitset<256> coloursOf(const uint8_t* row, int width) {
    bool seen[256] = {};
    for (int x = 0; x < width; ++x) seen[row[x]] = true;
    std::bitset<256> used;
    for (int i = 0; i < 256; ++i) used[i] = seen[i];
    return used;
}

// Pixels are looked at eight at a time, a byte each, as a 64-bit word.
static_assert(std::endian::native == std::endian::little);
constexpr uint64_t Low7 = 0x7F7F7F7F7F7F7F7Full;
constexpr uint64_t EveryByte = 0x0101010101010101ull;

// The top bit of each byte of `word` that is not 0.
uint64_t nonZeroBytes(uint64_t word) {
    return (((word & Low7) + Low7) | word) & ~Low7;
}

// Up to this many recoloured entries are looked for a word at a time; more (a fade) pixel by
// pixel through a table.
constexpr int MostSoughtColours = 8;

struct Recoloured {
    std::bitset<256> set;
    uint32_t shownColour[256]; // each entry's colour, as shown and as now
    uint32_t colour[256];
    uint8_t sought[MostSoughtColours] = {};
    int soughtCount = 0; // more than MostSoughtColours: every pixel is looked at
};

void addSpanPixel(int x, std::vector<ColumnSpan>& spans) {
    if (!spans.empty() && x - spans.back().last < RectGap)
        spans.back().last = x + 1;
    else
        spans.push_back({x, x + 1});
}

// Whether pixel x looks different: its colour now against the colour shown. A pixel may take
// another index of the same colour (the level editor redraws its grid so every pass).
bool looksDifferent(const uint8_t* row, const uint8_t* shownRow, int x,
                    const Recoloured& recoloured) {
    return recoloured.colour[row[x]] != recoloured.shownColour[shownRow[x]];
}

// The changed pixels of a row as spans, left to right, gaps under RectGap closed. `moved`:
// some index of the row changed.
void changedSpans(const uint8_t* row, const uint8_t* shownRow, bool moved,
                  const Recoloured& recoloured, int width, std::vector<ColumnSpan>& spans) {
    spans.clear();
    int x = 0;
    if (recoloured.soughtCount <= MostSoughtColours) {
        for (; x + 8 <= width; x += 8) {
            uint64_t now = 0;
            std::memcpy(&now, row + x, 8);
            uint64_t changed = 0;
            for (int i = 0; i < recoloured.soughtCount; ++i)
                changed |= ~nonZeroBytes(now ^ (EveryByte * recoloured.sought[i])) & ~Low7;
            if (moved) {
                uint64_t before = 0;
                std::memcpy(&before, shownRow + x, 8);
                // A recoloured entry taken by a pixel that had another may look the same.
                const uint64_t other = nonZeroBytes(now ^ before);
                if (other != 0) {
                    uint64_t differs = 0;
                    for (int k = 0; k < 8; ++k) {
                        differs |= uint64_t{looksDifferent(row, shownRow, x + k, recoloured)}
                                   << (8 * k + 7);
                    }
                    changed = (changed & ~other) | (differs & other);
                }
            }
            for (; changed != 0; changed &= changed - 1)
                addSpanPixel(x + std::countr_zero(changed) / 8, spans);
        }
    }
    for (; x < width; ++x) {
        if (looksDifferent(row, shownRow, x, recoloured)) addSpanPixel(x, spans);
    }
}

// Grows the first open rectangle the span overlaps, when it stays mostly changed pixels (an
// outline's side does not join its top edge); otherwise opens one for the span. Rectangles
// may overlap: a pixel drawn twice costs less than a rectangle as wide as the two.
void takeSpan(ColumnSpan span, int y, std::vector<OpenRect>& open) {
    // A rectangle the span covers goes on through the span's row, so a grid's upright lines
    // stay one rectangle each across its level lines.
    for (OpenRect& candidate : open) {
        Rect& r = candidate.rect;
        if (candidate.grown || r.x < span.first || r.x + r.width > span.last) continue;
        ++r.height;
        candidate.changed += r.width;
        candidate.grown = true;
    }
    for (OpenRect& candidate : open) {
        const Rect& r = candidate.rect;
        if (r.x >= span.last || span.first >= r.x + r.width) continue;
        const int height = candidate.grown ? r.height : r.height + 1;
        const int first = std::min(r.x, span.first);
        const int last = std::max(r.x + r.width, span.last);
        const long changed = candidate.changed + (span.last - span.first);
        if (static_cast<long>(height) * (last - first) > 2 * changed + RectCost) continue;
        candidate.rect = {first, r.y, last - first, height};
        candidate.changed = changed;
        candidate.grown = true;
        return;
    }
    open.push_back({{span.first, y, span.last - span.first, 1}, span.last - span.first, true});
}

// Moves the open rectangles that took nothing of the last row (all when `all`) to `done`.
void closeRects(std::vector<OpenRect>& open, std::vector<Rect>& done, bool all) {
    size_t kept = 0;
    for (OpenRect& candidate : open) {
        if (all || !candidate.grown) {
            done.push_back(candidate.rect);
        } else {
            candidate.grown = false;
            open[kept++] = candidate;
        }
    }
    open.resize(kept);
}

// One rectangle per run of rows that the rectangles cover, as wide as they are there.
std::vector<Rect> joinIntoBands(const std::vector<Rect>& rects) {
    std::vector<Rect> bands;
    for (const Rect& r : rects) { // sorted by their first row
        Rect* band = bands.empty() ? nullptr : &bands.back();
        if (band == nullptr || r.y > band->y + band->height) {
            bands.push_back(r);
            continue;
        }
        const int first = std::min(band->x, r.x);
        const int last = std::max(band->x + band->width, r.x + r.width);
        const int bottom = std::max(band->y + band->height, r.y + r.height);
        *band = {first, band->y, last - first, bottom - band->y};
    }
    return bands;
}

} // namespace

std::vector<Rect> takeChangedRects(const uint8_t* indices, const uint8_t* palette, int width,
                                   int height, ShownPicture& shown) {
    const size_t size = static_cast<size_t>(width) * height;
    if (!shown.valid || shown.indices.size() != size) {
        shown.indices.assign(indices, indices + size);
        shown.colours.resize(height);
        shown.spans.assign(height, {});
        shown.spansKnown.assign(height, false);
        shown.coloursKnown.assign(height, true);
        shown.pulseRectsKnown = false;
        for (int y = 0; y < height; ++y)
            shown.colours[y] = coloursOf(indices + static_cast<long>(y) * width, width);
        std::copy_n(palette, 768, shown.palette);
        shown.valid = true;
        if (size == 0) return {};
        return {{0, 0, width, height}};
    }
    Recoloured recoloured;
    for (int i = 0; i < 256; ++i) {
        const uint8_t* now = palette + 3 * i;
        const uint8_t* before = shown.palette + 3 * i;
        recoloured.colour[i] = uint32_t{now[0]} << 16 | uint32_t{now[1]} << 8 | now[2];
        recoloured.shownColour[i] =
            uint32_t{before[0]} << 16 | uint32_t{before[1]} << 8 | before[2];
        if (std::equal(palette + 3 * i, palette + 3 * i + 3, shown.palette + 3 * i)) continue;
        recoloured.set.set(i);
        if (recoloured.soughtCount < MostSoughtColours)
            recoloured.sought[recoloured.soughtCount] = static_cast<uint8_t>(i);
        ++recoloured.soughtCount;
    }
    if (recoloured.set.any() && recoloured.set != shown.spansFor) {
        shown.spansFor = recoloured.set;
        shown.spansKnown.assign(height, false);
        shown.pulseRectsKnown = false;
    }
    const bool still = std::equal(indices, indices + size, shown.indices.begin());
    if (still && (recoloured.set.none() || shown.pulseRectsKnown)) {
        std::copy_n(palette, 768, shown.palette);
        if (recoloured.set.none()) return {};
        return shown.pulseRects;
    }
    std::vector<Rect> done;
    std::vector<OpenRect> open;
    std::vector<ColumnSpan> spans;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = indices + static_cast<long>(y) * width;
        uint8_t* shownRow = shown.indices.data() + static_cast<long>(y) * width;
        const bool moved = !std::equal(row, row + width, shownRow);
        if (!moved) {
            // A row's colours are found again only once it holds still: the level editor
            // redraws some rows every pass.
            if (recoloured.set.any() && !shown.coloursKnown[y]) {
                shown.colours[y] = coloursOf(row, width);
                shown.coloursKnown[y] = true;
            }
            if ((shown.colours[y] & recoloured.set).none()) {
                closeRects(open, done, true);
                continue;
            }
        }
        const std::vector<ColumnSpan>* found = &spans;
        if (moved) {
            changedSpans(row, shownRow, true, recoloured, width, spans);
            shown.spansKnown[y] = false;
            shown.coloursKnown[y] = false;
            shown.pulseRectsKnown = false;
        } else {
            if (!shown.spansKnown[y]) {
                changedSpans(row, shownRow, false, recoloured, width, shown.spans[y]);
                shown.spansKnown[y] = true;
            }
            found = &shown.spans[y];
        }
        for (const ColumnSpan span : *found) takeSpan(span, y, open);
        closeRects(open, done, false);
        if (moved) std::copy_n(row, width, shownRow);
    }
    closeRects(open, done, true);
    std::copy_n(palette, 768, shown.palette);
    std::sort(done.begin(), done.end(),
              [](const Rect& a, const Rect& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    if (done.size() > MostRects) done = joinIntoBands(done);
    if (still) {
        shown.pulseRects = done;
        shown.pulseRectsKnown = true;
    }
    return done;
}

} // namespace kit::sdl
