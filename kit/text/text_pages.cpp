#include "kit/text/text_pages.h"

#include "kit/kit.h"

#include <algorithm>
#include <array>

namespace kit::text {

namespace {

constexpr int PageCells = TextColumns * TextRows;
// A cleared cell as the BIOS leaves it after a mode set: a space in light grey on black.
constexpr Cell BlankCell = {' ', 0x07};

std::array<std::array<Cell, PageCells>, TextPages> pages;
int shownPage = 0;
// The programs draw their own cursors, so the hardware cursor starts hidden.
TextCursor cursor = {1, 1, false};

int initText(int, int) {
    for (auto& page : pages) page.fill(BlankCell);
    shownPage = 0;
    cursor = {1, 1, false};
    return 0;
}

// Close keeps the pages: the programs draw their goodbye screens after closing the kit.
const kit::backend::Subsystem subsystem = {"text", initText, nullptr, nullptr};

} // namespace

TextCursor textCursor() {
    return cursor;
}

const kit::backend::Subsystem* textSubsystem() {
    return &subsystem;
}

} // namespace kit::text

namespace kit {

Cell* textPage(int page) {
    if (page < 0 || page >= TextPages) return nullptr;
    return text::pages[page].data();
}

void copyTextPage(int source, int destination) {
    if (source < 0 || source >= TextPages || destination < 0 || destination >= TextPages) return;
    text::pages[destination] = text::pages[source];
}

void showTextPage(int page) {
    if (page >= 0 && page < TextPages) text::shownPage = page;
}

int shownTextPage() {
    return text::shownPage;
}

void setTextCursor(int row, int column, bool visible) {
    text::cursor = {std::clamp(row, 1, TextRows), std::clamp(column, 1, TextColumns), visible};
}

} // namespace kit
