// The painting tools of the picture editor as procedures over one kit layer (a 320 x 200
// picture), in picture coordinates. Edges behave as the kit's operations do: set byte, line,
// ellipse and flood fill clip to the layer; the pen's boxes do not clip, so a box past x 319
// continues at the start of the next row.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "level/data/level_data.h"
#include "level/data/picture_editing.h"

namespace level {

constexpr int StrokeSteps = 31; // a pen stroke puts 32 boxes from this pass's point back

// The point j / 31 of the way from `from` to `to`, each coordinate rounded to the nearest
// integer, halves to even.
PicturePoint strokePoint(PicturePoint from, PicturePoint to, int j);

// Filled size x size boxes in the colour along the stroke from `at` back to `previous`.
void penStroke(int layer, PicturePoint at, PicturePoint previous, int size, int colour);

// Dither pattern 0..3 at picture pixel (x, y): the marked colour where the pattern says so
// (0: y odd and x even; 1: x + y odd; 2: x or y odd; 3: always), the current colour elsewhere.
int ditherColour(int pattern, int x, int y, int current, int marked);
// A size x size box of the pattern at (x, y), clipped to the layer.
void ditherBox(int layer, int x, int y, int size, int pattern, int current, int marked);
void ditherStroke(int layer, PicturePoint at, PicturePoint previous, int size, int pattern,
                  int current, int marked);

// Line, box, filled box, circle or filled circle from the anchor to the point: a circle is an
// ellipse centred on the anchor with radii |dx| and |dy|.
void drawShape(int layer, int tool, PicturePoint anchor, PicturePoint point, int colour);

// Five pixels at random angles and distances below 5 x size around the point.
void spray(int layer, PicturePoint at, int size, int colour, std::minstd_rand& random,
           const std::array<int32_t, AngleEntries>& cosTable,
           const std::array<int32_t, AngleEntries>& sinTable);

} // namespace level
