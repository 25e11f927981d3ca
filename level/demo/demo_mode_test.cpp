/*
 * Drives the mode with input passes at screen positions and checks the records, then draws it on a
 * kit layer and checks single pixels. DemoMode runs without the kit; DemoDrawing opens and closes
 * it around each test, since drawing needs the layers. Positions and colours are written out as
 * numbers, so moving a control or a picture in the mode means changing them here too.
 */
#include "level/demo/demo_mode.h"

#include <gtest/gtest.h>

#include <memory>

#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/controls/test_input.h"
#include "level/demo/demo_record.h"

namespace level {
namespace {

class DemoMode : public ::testing::Test {
  protected:
    // One input step of mode 8, with the ids cleared as the pass does.
    void pass(int left, int x, int y, bool pulse = false) {
        test::setPassInput(*editor, "", left, x, y, pulse);
        demoModeInput(*editor);
    }
    // A full click takes three passes; the last one, with the button up, leaves nothing pressed
    // for the next click.
    void click(int x, int y) {
        pass(ButtonPressed, x, y);
        pass(ButtonReleased, x, y);
        pass(ButtonUp, x, y);
    }
    DemoRecord& demo(int k) { return editor->data.demoVariables[static_cast<size_t>(k)]; }
    int current() const { return editor->data.editorState.currentDemo; }

    std::unique_ptr<Editor> editor = std::make_unique<Editor>();
};

TEST_F(DemoMode, DemosWrapAndASwitchChangesNoRecord) {
    setDemoEnergy(demo(1), 300);
    demo(1)[DemoTanks] = 4;
    click(110, 45); // previous from "Demo #" 1
    EXPECT_EQ(current(), 3);
    click(110, 37); // next from "Demo #" 4
    EXPECT_EQ(current(), 0);
    // A record damaged beyond the range is held in range while it is shown, and only then.
    demo(1)[DemoEnergyHigh] = 9;
    // Word 1 = 9 alone means 9 x 256 = 2304, far above 899.
    demo(0)[DemoEnergyHigh] = 9;
    // The pass works on the record shown at its start, so it clamps record 0. Record 1 has to wait
    // for the ButtonUp pass below, which clicks nothing.
    pass(ButtonPressed, 110, 37);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(demoEnergy(demo(0)), MaxDemoEnergy);
    EXPECT_EQ(demo(1)[DemoEnergyHigh], 9) << "the demo switched to is not touched in that pass";
    pass(ButtonUp, 110, 37);
    EXPECT_EQ(demoEnergy(demo(1)), MaxDemoEnergy);
    EXPECT_EQ(demo(1)[DemoTanks], 4);
}

TEST_F(DemoMode, EnergyArrowsRepeatOnThePulseAndStopAtTheEnds) {
    setDemoEnergy(demo(0), 250);
    // The press itself must count as a pulse, since the energy steps only on clickPulse.
    pass(ButtonPressed, 88, 113); // +100
    EXPECT_EQ(demoEnergy(demo(0)), 350);
    EXPECT_TRUE(editor->data.unsavedChanges);
    pass(ButtonHeld, 88, 113); // between pulses
    EXPECT_EQ(demoEnergy(demo(0)), 350);
    // Unclamped, this would reach 1150. The sixth pulse takes 850 to 950, which is held at 899 = 3
    // x 256 + 131.
    for (int i = 0; i < 8; ++i) pass(ButtonHeld, 88, 113, true);
    EXPECT_EQ(demoEnergy(demo(0)), 899);
    EXPECT_EQ(demo(0)[DemoEnergyLow], 131);
    EXPECT_EQ(demo(0)[DemoEnergyHigh], 3);
    pass(ButtonHeld, 100, 113, true); // moved onto +1: not the active control
    EXPECT_EQ(demoEnergy(demo(0)), 899);
    pass(ButtonUp, 0, 0);
    click(96, 121); // -10
    EXPECT_EQ(demoEnergy(demo(0)), 889);
    // Eight clicks bring 889 down to 89, the ninth stops at 0 and the tenth stays there.
    for (int i = 0; i < 10; ++i) click(88, 121); // -100
    EXPECT_EQ(demoEnergy(demo(0)), 0);
}

TEST_F(DemoMode, TanksValuesItemsAndColumns) {
    DemoRecord& record = demo(0);
    record[DemoTanks] = 8;
    click(104, 142); // tanks +1 at 8
    EXPECT_EQ(record[DemoTanks], 8);
    click(96, 142);
    EXPECT_EQ(record[DemoTanks], 7);

    // The value arrows lie inside the column areas and win over them.
    record[DemoFirstColumnValue + 5] = 4;
    click(284, 139); // word 16 +1 at 4
    EXPECT_EQ(record[DemoFirstColumnValue + 5], 4);
    click(276, 139); // word 16 -1
    EXPECT_EQ(record[DemoFirstColumnValue + 5], 3);
    click(162, 139); // word 11 -1 at 0
    EXPECT_EQ(record[DemoFirstColumnValue], 0);
    // The clicks at x 284 and 276 lie in the third column's area, so this word would be 2 if the
    // columns won.
    EXPECT_EQ(record[DemoSelectedColumn], 0) << "an arrow does not select its column";
    click(230, 160);
    EXPECT_EQ(record[DemoSelectedColumn], 1);

    const int boxes[4][2] = {{272, 121}, {127, 98}, {288, 35}, {156, 42}}; // items 1..4
    for (int item = 0; item < 4; ++item) {
        pass(ButtonPressed, boxes[item][0], boxes[item][1]);
        // A second toggle would put the word back to 0.
        pass(ButtonHeld, boxes[item][0], boxes[item][1], true); // held: no second toggle
        pass(ButtonReleased, boxes[item][0], boxes[item][1]);
        pass(ButtonUp, 0, 0);
        // Item 4 lands on word 7 + 3 = 10, the colour toggle.
        EXPECT_EQ(record[DemoFirstItem + item], 1) << "item " << item + 1;
    }
}

// Pictures of the interface page as plain colours, so the frame shows which one was drawn.
class DemoDrawing : public DemoMode {
  protected:
    void SetUp() override {
        ASSERT_EQ(kit::init(EditorLayers, 0, 0), 0);
        ASSERT_EQ(kit::allocBaseLayer(FrameLayer), 0);
        // These are the two 8 x 8 areas that drawEnergy copies its tanks from.
        kit::filledBox(InterfacePageLayer, 280, 88, 287, 95, FullTank);
        kit::filledBox(InterfacePageLayer, 272, 88, 279, 95, EmptyTank);
    }
    void TearDown() override { kit::close(); }
    // Reads a pixel inside tank t, whose picture starts at (34 + 8t, 160): tank 3 is read at (61,
    // 163).
    static int tankAt(int t) { return kit::getByte(FrameLayer, 34 + 8 * t + 3, 163); }

    static constexpr int FullTank = 77, EmptyTank = 78;
};

TEST_F(DemoDrawing, TankPicturesFollowTheEnergy) {
    setDemoEnergy(demo(0), 250);
    demo(0)[DemoTanks] = 3;
    drawDemoMode(*editor);
    EXPECT_EQ(tankAt(1), FullTank);
    EXPECT_EQ(tankAt(2), FullTank);
    EXPECT_EQ(tankAt(3), EmptyTank);
    // Colour 1 is the fill of the panel, so nothing was drawn there.
    EXPECT_EQ(tankAt(4), 1) << "no fourth tank";

    // Demo 2 shown: its own energy and tanks.
    setDemoEnergy(demo(1), 899);
    demo(1)[DemoTanks] = 5;
    editor->data.editorState.currentDemo = 1;
    drawDemoMode(*editor);
    EXPECT_EQ(tankAt(3), FullTank);
    EXPECT_EQ(tankAt(5), FullTank);
    EXPECT_EQ(tankAt(6), 1) << "no sixth tank";
    editor->data.editorState.currentDemo = 0;

    demo(0)[DemoTanks] = 200; // a damaged record: the panel shows at most eight
    drawDemoMode(*editor);
    // The energy is still 250, so tank 8 is drawn empty; a ninth would start at x 106.
    EXPECT_EQ(tankAt(8), EmptyTank);
    EXPECT_NE(tankAt(9), EmptyTank);
}

TEST_F(DemoDrawing, TheSelectedColumnIsHighlightedAndFramed) {
    constexpr int Plain = 81, Highlighted = 82;
    kit::filledBox(InterfacePageLayer, 112 + 16 * 2, 120, 127 + 16 * 2, 135, Plain); // first, v 2
    kit::filledBox(InterfacePageLayer, 16 * 2 - 16, 88, 16 * 2 - 1, 103, Highlighted);
    // This is word 13; at 0 it would show the empty picture instead of the two painted above.
    demo(0)[DemoFirstColumnValue + 2] = 2; // column 2's first value
    const auto valueShown = [] { return kit::getByte(FrameLayer, 208 + 8, 148 + 8); };
    demo(0)[DemoSelectedColumn] = 0;
    drawDemoMode(*editor);
    EXPECT_EQ(valueShown(), Plain);
    EXPECT_NE(kit::getByte(FrameLayer, 155 + 48, 150), 4) << "no frame round column 2";
    demo(0)[DemoSelectedColumn] = 1;
    drawDemoMode(*editor);
    EXPECT_EQ(valueShown(), Highlighted);
    // Row 160 lies between the top and bottom lines, so it meets only the sides: x 203, 204, 205
    // on the left and 244, 243, 242 on the right.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kit::getByte(FrameLayer, 155 + 48 + i, 160), 4 + i) << "left side " << i;
        EXPECT_EQ(kit::getByte(FrameLayer, 196 + 48 - i, 160), 4 + i) << "right side " << i;
    }
}

TEST_F(DemoDrawing, AnItemThatIsOnShowsItsLabelAndPointer) {
    constexpr int Label = 83;
    kit::filledBox(InterfacePageLayer, 120, 165, 160, 169, Label); // item 1's label
    demo(0)[DemoFirstItem] = 0;
    drawDemoMode(*editor);
    // This point lies in the label put at (254, 112), and (236, 89) lies on the line from (226,
    // 89) to (246, 89).
    EXPECT_NE(kit::getByte(FrameLayer, 260, 114), Label);
    EXPECT_NE(kit::getByte(FrameLayer, 236, 89), 4);
    demo(0)[DemoFirstItem] = 1;
    drawDemoMode(*editor);
    EXPECT_EQ(kit::getByte(FrameLayer, 260, 114), Label);
    EXPECT_EQ(kit::getByte(FrameLayer, 236, 89), 4) << "the pointer line";
    EXPECT_EQ(kit::getByte(FrameLayer, 236, 88), 6) << "its light copy one pixel higher";
}

TEST_F(DemoDrawing, TheColourToggleGreysTheHeroine) {
    demo(0)[DemoColourToggle] = 1;
    drawDemoMode(*editor);
    // A palette entry takes three bytes. The toggle works on the palette, so no pixel is read
    // here.
    const uint8_t* grey = &editor->data.workPalette[28 * 3];
    EXPECT_EQ(grey[0], 16);
    EXPECT_EQ(grey[2], 16);
    demo(0)[DemoColourToggle] = 0;
    drawDemoMode(*editor);
    const uint8_t* own = &editor->data.workPalette[38 * 3];
    EXPECT_EQ(own[0], 55);
    EXPECT_EQ(own[1], 37);
    EXPECT_EQ(own[2], 51);
}

} // namespace
} // namespace level
