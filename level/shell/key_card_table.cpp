/*
 * Holds the wording of the key cards and hands it out in two forms: as spans of rows for the card
 * drawn on the screen, and as one Markdown text. Both read the same tables, so the screen and the
 * document cannot differ in their rows. ModeCards ties each mode to its rows and is indexed
 * directly by mode number, which the compile-time checks beneath it make valid.
 */
#include "level/shell/key_card_table.h"

#include "level/shell/mode_table.h"

namespace level {

namespace {

constexpr KeyCardRow MasterRows[] = {
    {"click map", "select the sector of a level"},
    {"hold on world", "highlight a world"},
    {"LOAD buttons", "load world, level, pictures, music"},
    {"arrows", "step the background, tiles, music"},
    {"typing", "the level text; Backspace erases"},
    {"SAVE", "save everything, as F10"},
};

constexpr KeyCardRow PreviewRows[] = {
    {"hold left", "the view glides toward the pointer"},
    {"right click", "demo levels: the demo's start here"},
};

constexpr KeyCardRow ObjectsRows[] = {
    {"left, drag", "place the current object; 0 erases"},
    {"right", "pick the cell's object"},
    {"arrow keys", "current number -10, -1, +1, +10"},
    {"wheel", "up +1, down -1; Shift: +10, -10"},
    {"O, G, S", "object panel, grid, scroll pad"},
};

constexpr KeyCardRow TilesRows[] = {
    {"left, drag", "paint the current cell code"},
    {"right, drag", "pick the code; drag a selection"},
    {"Z, X", "copy the selection; paste at pointer"},
    {"arrow keys", "current code -10, -1, +1, +10"},
    {"wheel", "up +1, down -1; Shift: +10, -10"},
    {"T, G, S", "tile panel, grid, scroll pad"},
};

// The first five rows repeat TilesRows word for word, so a change to the painting keys has to be
// made in both tables. Only the panel row differs: O shows the layer panel here.
constexpr KeyCardRow SecondLayerRows[] = {
    {"left, drag", "paint the current cell code"},
    {"right, drag", "pick the code; drag a selection"},
    {"Z, X", "copy the selection; paste at pointer"},
    {"arrow keys", "current code -10, -1, +1, +10"},
    {"wheel", "up +1, down -1; Shift: +10, -10"},
    {"T, G, S, O", "tiles, grid, scroll pad, layer panel"},
};

// O means a different panel here than in the object and second layer modes, so each of those cards
// words it for itself.
constexpr KeyCardRow OptionsRows[] = {
    {"O", "the background panel: scroll modes"},
    {"G, S", "grid, scroll pad"},
    {"scroll pad", "move the view while an arrow is held"},
};

constexpr KeyCardRow PictureRows[] = {
    {"left", "use the tool on the window"},
    {"right", "pick a colour; the old one is marked"},
    {"C, P", "copy, paste the colour's R, G, B"},
    {"I", "gradient from the marked colour"},
    {"R", "swap current and marked in selection"},
    {"+ or =, - or _", "every pixel of the selection +1, -1"},
    {"Z", "tile set: copy tiles to clipboard"},
};

constexpr KeyCardRow PaletteRows[] = {
    {"boxes", "fades and rotations on or off"},
    {"arrows", "colours, steps, ranges, opacity"},
    {"squares", "the translucent colour to edit"},
    {"REFRESH ALL!", "rebuild the translucency table"},
};

constexpr KeyCardRow DemoRows[] = {
    {"Demo # arrows", "the next or previous demo record"},
    {"arrows", "energy, tanks and the six values"},
    {"boxes", "items 1..4 on or off"},
    {"click a column", "the selected column"},
};

// Drawn beneath the rows of each mode, so a row added here makes all the cards 10 pixels taller.
constexpr KeyCardRow EveryModeRows[] = {
    {"F1..F8, ~", "modes 1..8, mode 0"},
    {"F10", "save everything"},
    {"Ctrl+Z", "undo the last step of the history"},
    {"Ctrl+Y", "redo (also Ctrl+Shift+Z)"},
    {"Esc", "leave the editor"},
    {"F12", "this card"},
};

// The span only points at the rows, so they must be arrays that live as long as the program, like
// the constants above.
struct ModeCard {
    EditorMode mode;
    std::span<const KeyCardRow> rows;
};

// A card's position must equal its mode's index, since lookups do not search. Only number and
// order are checked at compile time; the wording has to be kept in step with the key handling by
// hand.
constexpr ModeCard ModeCards[] = {
    {EditorMode::MasterSaveLoad, MasterRows},
    {EditorMode::SectorPreview, PreviewRows},
    {EditorMode::Objects, ObjectsRows},
    {EditorMode::Tiles, TilesRows},
    {EditorMode::SecondTileLayer, SecondLayerRows},
    {EditorMode::Options, OptionsRows},
    {EditorMode::PictureEditor, PictureRows},
    {EditorMode::PaletteEffects, PaletteRows},
    {EditorMode::DemoVariables, DemoRows},
};
// Also keeps the loop below within the array, as it counts to ModeCount and not to the array's
// size.
static_assert(std::size(ModeCards) == ModeCount, "a card per mode");

// Run by the compiler: two cards swapped by mistake stop the build instead of showing the wrong
// keys.
constexpr bool inModeOrder() {
    for (int i = 0; i < ModeCount; ++i)
        if (modeIndex(ModeCards[i].mode) != i) return false;
    return true;
}
static_assert(inModeOrder(), "the cards in the order of the modes");

} // namespace

// Indexes without a range check, so the mode must be one of the modes in the table. The span stays
// valid for the whole run.
std::span<const KeyCardRow> modeKeyCardRows(EditorMode mode) {
    return ModeCards[modeIndex(mode)].rows;
}

std::span<const KeyCardRow> everyModeKeyCardRows() {
    return EveryModeRows;
}

// Writes one heading and table per mode, starting with mode 0, and puts the shared keys once at
// the end instead of repeating them under each mode.
std::string keyCardsMarkdown() {
    std::string out;
    for (const ModeCard& card : ModeCards)
        out += "### Mode " + std::to_string(modeIndex(card.mode)) + ": " +
               std::string(modeRow(card.mode).title) + "\n\n" +
               kit::keyCardMarkdownTable(card.rows);
    return out + "### Every mode\n\n" + kit::keyCardMarkdownTable(EveryModeRows);
}

} // namespace level
