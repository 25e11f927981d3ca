// The three text pages behind kit::textPage, and what the renderers need to know about them.
#pragma once

#include "kit/core/backend.h"

namespace kit::text {

struct TextCursor {
    int row;    // 1..25
    int column; // 1..80
    bool visible;
};
TextCursor textCursor();

// Clears the pages at kit::init and shows page 0 with the cursor hidden.
const kit::backend::Subsystem* textSubsystem();

} // namespace kit::text
