#include "level/objects/objects_mode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/input/pass_keys.h"
#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/controls/test_input.h"
#include "level/controls/test_text.h"
#include "level/data/test_world.h"
#include "level/map/edit_field.h"
#include "level/objects/object_panel.h"

namespace level {
namespace {

std::string extended(uint8_t scanCode) {
    return std::string(1, '\0') + char(scanCode);
}

TEST(ObjectPanel, KeysAndButtonsStepWithinTheByte) {
    struct KeyCase {
        int current;
        uint8_t key;
        int expected;
    };
    const KeyCase keys[] = {{250, kit::DownKey, 255}, {5, kit::UpKey, 0},
                            {100, kit::LeftKey, 99},  {255, kit::RightKey, 255},
                            {0, kit::LeftKey, 0},     {40, kit::DownKey, 50}};
    for (const KeyCase& c : keys)
        EXPECT_EQ(applyObjectKey(c.current, extended(c.key)), c.expected) << c.current;
    EXPECT_EQ(applyObjectKey(40, "x"), 40);

    struct ButtonCase {
        int x, y, button;
    };
    const ButtonCase buttons[] = {{36, 152, 1}, {43, 159, 1}, {44, 152, 2}, {59, 159, 3},
                                  {36, 160, 4}, {51, 167, 5}, {59, 167, 6}, {35, 152, 0},
                                  {60, 160, 0}, {40, 151, 0}, {40, 168, 0}};
    for (const ButtonCase& c : buttons)
        EXPECT_EQ(objectPanelButton(c.x, c.y), c.button) << c.x << "," << c.y;
    const int steps[][3] = {{200, 1, 255}, {200, 2, 210}, {200, 3, 201},
                            {50, 4, 0},    {50, 5, 40},   {50, 6, 49}};
    for (const auto& s : steps) EXPECT_EQ(applyObjectPanelButton(s[0], s[1]), s[2]);
}

class ObjectsModeTest : public testing::Test {
  protected:
    void SetUp() override {
        editor = std::make_unique<Editor>();
        EditorState& state = editor->data.editorState;
        state.mode = EditorMode::Objects;
        state.objectPanelShown = false;
        state.scrollPadShown = false;
        editor->data.settings.sectorsAcross = 2;
        editor->data.settings.sectorsDown = 1;
    }
    // One pass of input with the pointer at (x, y); the pass clears the active id while
    // the left button is up, as the shell does.
    void pass(int x, int y, int left, int right = ButtonUp, const std::string& key = "") {
        test::setPassInput(*editor, key, left, x, y, false);
        editor->input.right = right;
        objectsModeInput(*editor);
    }
    uint8_t object(int column, int row) { return objectCell(editor->data.objectMap, column, row); }
    int current() { return editor->data.editorState.currentObject; }

    std::unique_ptr<Editor> editor;
};

TEST_F(ObjectsModeTest, ADragPlacesAlongItsPathAndAnEmptyPickErases) {
    editor->data.editorState.currentObject = 98;
    editor->data.editorState.scrollX = 32; // column 2 at the field's left edge
    pass(20, 20, ButtonPressed);           // cell (2, 0)
    pass(100, 70, ButtonHeld);             // cell (7, 3), in one jump
    pass(100, 70, ButtonReleased);
    EXPECT_TRUE(editor->data.unsavedChanges);
    for (const auto& [c, r] : {std::pair{2, 0}, {3, 1}, {5, 2}, {7, 3}})
        EXPECT_EQ(object(c, r), 98) << c << "," << r;
    EXPECT_EQ(object(2, 3), 0);
    EXPECT_EQ(editor->ids.modeHot, FieldId);

    editor->data.unsavedChanges = false;
    pass(150, 150, ButtonUp, ButtonPressed); // an empty cell: CurrentObject 0
    EXPECT_EQ(current(), 0);
    pass(100, 70, ButtonUp, ButtonHeld); // held over an object it picks nothing more
    EXPECT_EQ(current(), 0);
    EXPECT_FALSE(editor->data.unsavedChanges); // picking changes nothing saved
    pass(20, 20, ButtonPressed);
    pass(52, 36, ButtonHeld);
    EXPECT_EQ(object(2, 0), 0);
    EXPECT_EQ(object(3, 1), 0);
    EXPECT_EQ(object(7, 3), 98);
    EXPECT_TRUE(editor->data.unsavedChanges);

    pass(52, 36, ButtonUp);
    pass(100, 70, ButtonUp, ButtonPressed); // a new right click picks again
    EXPECT_EQ(current(), 98);
}

TEST_F(ObjectsModeTest, ThePanelAndThePadTakeThePointerFromTheField) {
    EditorState& state = editor->data.editorState;
    state.currentObject = 7;
    state.objectPanelShown = true;
    pass(40, 100, ButtonPressed); // over the panel, not a button: nothing is placed
    EXPECT_EQ(object(1, 5), 0);
    EXPECT_EQ(editor->ids.modeHot, 0);
    pass(40, 100, ButtonUp);
    pass(44, 152, ButtonPressed); // +10 on the click
    EXPECT_EQ(current(), 17);
    EXPECT_EQ(editor->ids.modeHot, ObjectPanelButtonBaseId + 2);
    EXPECT_EQ(editor->ids.active, ObjectPanelButtonBaseId + 2);
    pass(44, 152, ButtonHeld); // no pulse: no step
    EXPECT_EQ(current(), 17);
    pass(44, 152, ButtonUp);
    state.objectPanelShown = false;
    pass(40, 100, ButtonPressed); // the hidden panel leaves the field its cell
    EXPECT_EQ(object(1, 5), 17);

    state.scrollPadShown = true;
    pass(230, 100, ButtonPressed, ButtonUp, extended(kit::DownKey)); // keys still act
    EXPECT_EQ(current(), 27);
    EXPECT_EQ(object(13, 5), 0);
    pass(264, 164, ButtonHeld); // the pad's arrow "2 right": the view moves
    EXPECT_EQ(state.scrollX, 2);
}

TEST_F(ObjectsModeTest, BottomButtonsToggleOnThePress) {
    EditorState& state = editor->data.editorState;
    struct Case {
        int x, y;
        bool EditorState::*flag;
    };
    const Case cases[] = {{30, 188, &EditorState::objectPanelShown},
                          {150, 190, &EditorState::gridShown},
                          {270, 193, &EditorState::scrollPadShown}};
    for (const Case& c : cases) {
        const bool before = state.*c.flag;
        pass(c.x, c.y, ButtonPressed);
        EXPECT_NE(state.*c.flag, before);
        pass(c.x, c.y, ButtonHeld);
        EXPECT_NE(state.*c.flag, before);
        pass(c.x, c.y, ButtonUp);
    }
    EXPECT_FALSE(editor->data.unsavedChanges);
}

class ObjectsScreen : public test::GameFolder {};

TEST_F(ObjectsScreen, ButtonsAndThePanelsNumber) {
    ASSERT_EQ(kit::allocBaseLayer(FrameLayer), 0);
    ASSERT_EQ(test::loadCodeFont(), 0);
    auto editor = std::make_unique<Editor>();
    EditorState& state = editor->data.editorState;
    state.objectPanelShown = true;
    state.currentObject = 7;
    drawObjectsMode(*editor);
    // Push buttons not pressed: the text at (x + 8, y + 1) in colour 6.
    EXPECT_EQ(test::readText(32, 185, 6), "OBJECTS");
    EXPECT_EQ(test::readText(153, 185, 6), "GRID");
    EXPECT_EQ(test::readText(232, 185, 6), "SCROLL");
    EXPECT_EQ(test::readText(36, 144, 23), "007");
    EXPECT_EQ(kit::getByte(FrameLayer, 24, 96), 224); // the panel's upper box
    EXPECT_EQ(kit::getByte(FrameLayer, 71, 167), 7);  // its lower box
    EXPECT_EQ(kit::getByte(FrameLayer, 21, 93), 4);   // the outer frame line, colour 6 - 2
    EXPECT_EQ(kit::getByte(FrameLayer, 44, 116), 1);  // the sample: shape 7 is a filled cell
    EXPECT_EQ(kit::getByte(FrameLayer, 38, 112), 23); // a corner mark
}

} // namespace
} // namespace level
