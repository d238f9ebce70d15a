/*
 * Covers several small widgets on a test canvas: a stepped slider with its label, localized text,
 * a frame counter, a grid and a text button. Each test builds the widget from plain panels and
 * reads back the text, positions, colours or signals. Values set by code are kept apart from taps,
 * since only a tap should raise the slider's change.
 */
#include "engine/canvas/image.h"
#include "engine/scene/entity.h"
#include "game/components/fps_counter_view.h"
#include "game/components/grid_component.h"
#include "game/components/localized_text_view.h"
#include "game/components/range_slider.h"
#include "game/components/text_button.h"
#include "support/canvas_test.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components;
using namespace Testing;

namespace {

class SmallComponents : public CanvasTest {};

TEST_F(SmallComponents, ARangeSliderRoundsToItsStepAndReadsAutoAtTheTop)
{
    Entity& entity = AddPanel("Speed");
    RectOf(entity).SetSizeDelta({1000, 80});
    entity.Add<Image>();
    Slider& slider = entity.Add<Slider>();
    Text& label = AddPanel("Value", &entity).Add<Text>();
    RangeSlider& range =
        entity.Add<RangeSlider>({._slider = slider, ._valueText = label, ._round = 0.5f, ._format = "0.0"});
    range.SetRange(0, 4);
    std::vector<float> raised;
    range.ValueChanged.AddListener([&raised](float value) { raised.push_back(value); });

    // 1.3 / 0.5 = 2.6 rounds to 3 steps, which is 1.5. The slider holds the share of the range,
    // 1.5 / 4 = 0.375.
    range.SetValue(1.3f);
    EXPECT_EQ(label.GetText(), "1.5");
    EXPECT_EQ(slider.Value(), 1.5f / 4);
    // 1.25 / 0.5 = 2.5 lies between 2 and 3 steps; the even 2 is taken, which gives 1.0.
    range.SetValue(1.25f);
    EXPECT_EQ(label.GetText(), "1.0") << "an exact half goes to the even step";
    // The end of the range shows a word in place of "4.0".
    range.SetValue(4);
    EXPECT_EQ(label.GetText(), "auto");
    EXPECT_TRUE(raised.empty()) << "setting the value is not a change by the player";

    RunFrames(1);
    // The slider is 1000 wide and centred at 540, so its left edge is at 40. A tap at 30% means
    // 0.3 * 4 = 1.2, which rounds to 1.0, and the signal carries the rounded value.
    Tap({40 + 1000 * 0.3f, 960});
    EXPECT_EQ(raised, (std::vector{1.0f}));
    EXPECT_EQ(label.GetText(), "1.0");
}

TEST_F(SmallComponents, LabelsGridsAndCounters)
{
    Entity& entity = AddPanel("Title");
    Text& text = entity.Add<Text>("old");
    LocalizedTextView& view = entity.Add<LocalizedTextView>("LevelFormat", true);
    EXPECT_EQ(view.Id(), "LevelFormat");
    // Cyrillic letters are raised to capitals as well, so the change of case is not limited to
    // ASCII.
    view.SetText("уровень 5");
    EXPECT_EQ(text.GetText(), "УРОВЕНЬ 5");
    // Without a Text on its entity the view answers with no value rather than an empty string.
    EXPECT_EQ(AddPanel("Bare").Add<LocalizedTextView>("X").Text(), std::nullopt);

    FpsCounterView& fps = entity.AddChild("Fps").Add<FpsCounterView>(text);
    fps.SetValue(59);
    EXPECT_EQ(text.GetText(), "FPS:59");

    Entity& grid = Entity::Create("Grid");
    grid.Add<GridComponent>(2, 1.0f);
    for (int i = 0; i < 3; ++i)
        grid.AddChild("Cell");
    RunFrames(1);
    // Two columns with a step of 1 are centred on the origin, at x -0.5 and 0.5. The third cell
    // starts a second row, and the two rows are centred along z in the same way.
    EXPECT_TRUE(IsNear(grid.Children()[0]->LocalPosition(), {-0.5f, 0, -0.5f}));
    EXPECT_TRUE(IsNear(grid.Children()[1]->LocalPosition(), {0.5f, 0, -0.5f}));
    EXPECT_TRUE(IsNear(grid.Children()[2]->LocalPosition(), {-0.5f, 0, 0.5f}));
}

TEST_F(SmallComponents, ADisabledTextButtonDimsAndTakesNoClicks)
{
    Entity& entity = AddPanel("Ok");
    RectOf(entity).SetSizeDelta({300, 100});
    Image& background = entity.Add<Image>();
    Text& label = AddPanel("Label", &entity).Add<Text>("OK");
    TextButton& button = entity.Add<TextButton>({._button = entity.Add<Button>(),
                                                 ._text = label,
                                                 ._normalColor = Colors::White,
                                                 ._disabledColor = Colors::Black});
    int clicks = 0;
    button.Clicked.AddListener([&clicks] { ++clicks; });
    RunFrames(1);
    button.SetEnabled(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(label.GetAlpha(), TextButton::DisabledAlpha);
    // The image is not among the parts handed to the button, yet it takes the disabled colour.
    EXPECT_EQ(background.GetColor(), Colors::Black);
    button.SetEnabled(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

} // namespace
