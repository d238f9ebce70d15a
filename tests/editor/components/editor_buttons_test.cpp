/*
 * Drives the level editor's buttons with simulated touches and mouse moves and checks what they
 * report. The fixture builds each control on its own panel at a chosen position; the tests then
 * aim at its centre on the screen, so input takes the same path through the canvas as a real
 * pointer. Both values and the order of signals are checked.
 */
#include "editor/components/editor_buttons.h"
#include "engine/input/input.h"
#include "engine/scene/entity.h"
#include "support/canvas_test.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace LevelEditor::Components;
using namespace Testing;

namespace {

class EditorControls : public CanvasTest {
protected:
    // Works for any control that can be built from EditorButtonParts; the plain EditorButton is
    // the default. The image is added first because the button needs it.
    template <class T = EditorButton>
    T& AddButton(const std::string& name, Vec2 at)
    {
        Entity& entity = AddPanel(name);
        RectOf(entity).SetAnchoredPosition(at);
        Image& image = entity.Add<Image>();
        auto& button = entity.Add<Button>(&image);
        return entity.Add<T>(EditorButtonParts{button, image});
    }

    Vec2 Centre(Component& component) { return RectOf(component.GetEntity()).ScreenRect().Center(); }
};

TEST_F(EditorControls, TheStepperActsOnPressAndStaysWithinItsBounds)
{
    EditorButton& plus = AddButton("Plus", {200, 0});
    EditorButton& minus = AddButton("Minus", {-200, 0});
    Text& text = AddPanel("Value").Add<Text>("0");
    auto& stepper = AddPanel("Stepper").Add<EditorIntStepper>(EditorIntStepperParts{text, plus, minus});
    // Lets a frame pass so that the new panels are laid out before their screen positions are
    // used.
    RunFrames(1);
    std::vector<int> changes;
    stepper.ValueChanged.AddListener([&changes](int value) { changes.push_back(value); });

    Press(Centre(plus));
    EXPECT_EQ(stepper.Value(), 1) << "on the press, before any release";
    Release(Centre(plus));
    // The first tap goes from 1 to 0 and is announced; the second finds the value at the lower
    // bound and adds nothing to the list.
    Tap(Centre(minus));
    Tap(Centre(minus));
    EXPECT_EQ(changes, (std::vector<int>{1, 0})) << "a decrease at 0 is ignored";

    // 25 is clamped to the upper bound of 10, and the clamped value is what listeners hear.
    stepper.SetValue(25);
    EXPECT_EQ(stepper.Value(), 10);
    EXPECT_EQ(text.GetText(), "10");
    Tap(Centre(plus));
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 10})) << "an increase at 10 is ignored";

    stepper.SetMaxValue(4);
    EXPECT_EQ(stepper.Value(), 10) << "a new bound leaves the value";
    // One step down from 10 is 9, still above the new bound of 4, so the result is 4.
    Tap(Centre(minus));
    EXPECT_EQ(stepper.Value(), 4) << "the next change clamps";
}

TEST_F(EditorControls, ACellLightsUpUnderThePointerAndSelectionPaintsItsColour)
{
    auto& cell = AddButton<EditorCellButton>("Cell", {0, 0});
    std::vector<std::string> heard;
    // Each entry records the image's alpha at the moment of the signal, which shows whether the
    // colour changes before or after it.
    cell.PointerEnter.AddListener(
        [&] { heard.push_back("enter " + std::to_string(cell.GetImage().GetAlpha())); });
    cell.PointerExit.AddListener(
        [&] { heard.push_back("exit " + std::to_string(cell.GetImage().GetAlpha())); });
    InputFeed::MouseMove(Centre(cell));
    RunFrames(1);
    InputFeed::MouseMove({5, 5});
    RunFrames(1);
    // Both signals find the lit alpha of 0.5: the cell lights up before enter is sent and fades
    // only after exit is sent.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 0.500000", "exit 0.500000"}));
    EXPECT_FLOAT_EQ(cell.GetImage().GetAlpha(), 0.15f);

    // A button in front of the cell hides it from the pointer.
    AddButton("InFront", {0, 0});
    InputFeed::MouseMove(Centre(cell));
    RunFrames(1);
    // Still the two entries from before, although the pointer stands at the cell's centre again.
    EXPECT_EQ(heard.size(), 2u) << "no enter under a button in front";
    EXPECT_FALSE(cell.IsPointerOver());

    Entity& entity = AddPanel("Tool");
    Image& image = entity.Add<Image>();
    // The first colour is for the unselected button and the second for the selected one.
    auto& tool = entity.Add<EditorSelectableButton>(EditorButtonParts{entity.Add<Button>(&image), image},
                                                    Colors::Black, Colors::White);
    int clicks = 0;
    tool.Clicked.AddListener([&clicks] { ++clicks; });
    RunFrames(1);
    tool.SetSelected(true);
    EXPECT_EQ(image.GetColor(), Colors::White);
    tool.SetSelected(false);
    EXPECT_EQ(image.GetColor(), Colors::Black);
    Tap(Centre(tool));
    EXPECT_EQ(clicks, 1);
}

} // namespace
