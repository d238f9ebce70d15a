/*
 * Drives simulated touches through a canvas of buttons, toggles and a slider and checks which of
 * them react. The Pointers fixture builds the buttons and logs their clicks by name into one list,
 * so a test sees both that the right target was clicked and that the others were not. Screen
 * points are absolute with (540, 960) at the centre, where targets are often stacked on purpose. A
 * press goes to the topmost graphic that takes raycasts, and a drag handler on an ancestor takes
 * it over once the finger has moved far enough.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/entity.h"
#include "support/canvas_test.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;

namespace {

/// Notes every drag event it takes.
class DragRecorder : public Component, public DragHandler {
public:
    using Component::Component;
    std::vector<std::string> events;
    // Position of the latest begin or drag event. EndDrag leaves it alone, so after a release it
    // still holds the last move.
    Vec2 last;

    void BeginDrag(const PointerEvent& event) override { events.push_back("begin"), last = event.position; }
    void Drag(const PointerEvent& event) override { events.push_back("drag"), last = event.position; }
    void EndDrag(const PointerEvent&) override { events.push_back("end"); }
};

class Pointers : public CanvasTest {
protected:
    Button& AddButton(const std::string& name, Vec2 center, Entity* parent = nullptr)
    {
        Entity& entity = AddPanel(name, parent);
        RectOf(entity).SetSizeDelta({300, 120});
        // Anchored positions count from the centre here, so the screen centre is taken off: {540,
        // 600} becomes {0, -360}. A parent has to be centred on the screen too, as a stretched
        // panel is.
        RectOf(entity).SetAnchoredPosition(center - Vec2(540, 960));
        entity.Add<Image>();
        auto& button = entity.Add<Button>();
        // The name is captured by value because the listener outlives this call and its reference
        // parameter.
        button.Clicked.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // Grows through a whole test without being cleared, so later expectations on the full list
    // repeat the earlier clicks.
    std::vector<std::string> clicks;
};

TEST_F(Pointers, AClickIsAPressAndAReleaseOnTheSameButton)
{
    Button& play = AddButton("Play", {540, 960});
    AddButton("Shop", {540, 600});
    RunFrames(1);

    Press({540, 960});
    EXPECT_TRUE(play.IsPressed());
    EXPECT_EQ(play.targetGraphic->Tint(), play.pressedTint);
    EXPECT_TRUE(clicks.empty()) << "not on the press";
    // Five units off the press point is still inside Play, which spans 390 to 690 in x and 900 to
    // 1020 in y.
    Release({545, 965});
    EXPECT_EQ(clicks, (Texts{"Play"}));
    EXPECT_FALSE(play.IsPressed());

    // Pressed on one button and released on another, or beside it: no click.
    Press({540, 960});
    Release({540, 600});
    Press({540, 960});
    Release({900, 960});
    Tap({100, 100});
    EXPECT_EQ(clicks, (Texts{"Play"}));
}

TEST_F(Pointers, OnlyTheTopmostTargetTakesThePress)
{
    AddButton("Covered", {540, 960});
    Entity& cover = AddPanel("Cover");
    RectOf(cover).SetSizeDelta({400, 400});
    // The cover is 400 by 400 and hides the whole 300 by 120 button. Being half transparent does
    // not let a press through.
    cover.Add<Image>().SetColor(Colors::Black.WithAlpha(0.5f));
    RunFrames(1);
    Tap({540, 960});
    EXPECT_TRUE(clicks.empty());

    // A cover that takes no raycasts, or a group that lets them through, passes the press on.
    cover.Get<Image>()->SetRaycastTarget(false);
    Tap({540, 960});
    cover.Get<Image>()->SetRaycastTarget(true);
    // The image takes raycasts again by now, so it is the group alone that lets this press
    // through.
    cover.Add<CanvasGroup>().blocksRaycasts = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, (Texts{"Covered", "Covered"}));

    // A later canvas of a higher sorting order lies on top, whatever the order of the entities.
    Entity& popup = Entity::Create("Popup");
    popup.Add<Canvas>().SetSortingOrder(5);
    // At 10 this canvas beats the popup at 5, and at 0 further down it loses, with no entity moved
    // in between.
    canvas.SetSortingOrder(10);
    AddButton("Front", {540, 960}, nullptr);
    Entity& back = popup.AddChild("Back");
    RectOf(back).SetSizeDelta({600, 600});
    back.Add<Image>();
    back.Add<Button>().Clicked.AddListener([this] { clicks.push_back("Back"); });
    RunFrames(1);
    Tap({540, 960});
    EXPECT_EQ(clicks.back(), "Front");
    canvas.SetSortingOrder(0);
    Tap({540, 960});
    EXPECT_EQ(clicks.back(), "Back");
}

TEST_F(Pointers, AGroupThatIsNotInteractableSilencesItsButtonsButStillBlocks)
{
    Entity& panel = AddPanel("Panel");
    RectOf(panel).Stretch();
    auto& group = panel.Add<CanvasGroup>();
    Button& ok = AddButton("Ok", {540, 960}, &panel);
    AddButton("Below", {540, 960});
    // Below was added last and would lie over the panel. Index 0 puts it underneath, so a press
    // leaking through Ok would show up as a click on Below.
    root.Children().back()->SetSiblingIndex(0);
    group.interactable = false;
    RunFrames(1);
    Tap({540, 960});
    EXPECT_TRUE(clicks.empty());
    // The button's own flag has not been touched: the group alone gives it the disabled tint.
    EXPECT_EQ(ok.targetGraphic->Tint(), ok.disabledTint);

    group.interactable = true;
    ok.SetInteractable(false);
    Tap({540, 960});
    EXPECT_TRUE(clicks.empty());
    ok.SetInteractable(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, (Texts{"Ok"}));

    // An inactive button takes nothing, and what lies below it gets the press.
    ok.GetEntity().SetActive(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, (Texts{"Ok", "Below"}));
}

TEST_F(Pointers, ADragTakesThePressOverFromAButton)
{
    Entity& area = AddPanel("Area");
    RectOf(area).Stretch();
    area.Add<Image>().SetAlpha(0);
    auto& recorder = area.Add<DragRecorder>();
    AddButton("Item", {540, 960}, &area);
    RunFrames(1);

    // Small moves stay a press and still click.
    Press({540, 960});
    // Ten units do not start a drag and the sixty further down do, so the threshold lies between
    // them.
    MoveTo({550, 960});
    Release({550, 960});
    EXPECT_EQ(clicks, (Texts{"Item"}));
    EXPECT_TRUE(recorder.events.empty());

    Press({540, 960});
    MoveTo({600, 960});
    MoveTo({700, 980});
    // The button has given up the press while the finger is still down, not because it was lifted
    // elsewhere.
    EXPECT_FALSE(area.Children()[0]->Get<Button>()->IsPressed());
    Release({700, 980});
    // The first long move gives both a begin and a drag, the second move one more drag.
    EXPECT_EQ(recorder.events, (Texts{"begin", "drag", "drag", "end"}));
    EXPECT_EQ(recorder.last, Vec2(700, 980));
    EXPECT_EQ(clicks, (Texts{"Item"}));
}

TEST_F(Pointers, TogglesAndSliders)
{
    Entity& switchEntity = AddPanel("Switch");
    RectOf(switchEntity).SetSizeDelta({200, 100});
    switchEntity.Add<Image>();
    auto& toggle = switchEntity.Add<Toggle>();
    Entity& check = AddPanel("Check", &switchEntity);
    check.Add<Image>();
    toggle.graphic = check.Get<Image>();
    std::vector<bool> values;
    toggle.ValueChanged.AddListener([&values](bool value) { values.push_back(value); });
    // The listener is already attached, so the silent setter keeps this starting state out of the
    // recorded values.
    toggle.SetCheckedWithoutNotify(false);
    RunFrames(1);
    Tap({540, 960});
    Tap({540, 960});
    EXPECT_EQ(values, (std::vector{true, false}));
    EXPECT_FALSE(check.IsActiveSelf());

    // In a group, one is always on: a click on it changes nothing, a click on another moves it.
    Entity& other = AddPanel("Other");
    RectOf(other).SetSizeDelta({200, 100});
    RectOf(other).SetAnchoredPosition({300, 0});
    other.Add<Image>();
    auto& second = other.Add<Toggle>();
    auto& group = root.Add<ToggleGroup>();
    toggle.SetGroup(&group);
    second.SetGroup(&group);
    toggle.SetChecked(true);
    RunFrames(1);
    Tap({540, 960});
    EXPECT_TRUE(toggle.IsChecked());
    Tap({840, 960});
    EXPECT_TRUE(second.IsChecked());
    EXPECT_FALSE(toggle.IsChecked());
    // The last two entries are the toggle going on in its group and going off when the other is
    // tapped. The tap on it while it was on adds none.
    EXPECT_EQ(values, (std::vector{true, false, true, false}));

    Entity& sliderEntity = AddPanel("Slider");
    RectOf(sliderEntity).SetSizeDelta({1000, 60});
    RectOf(sliderEntity).SetAnchoredPosition({0, -400});
    sliderEntity.Add<Image>();
    auto& slider = sliderEntity.Add<Slider>();
    Entity& fill = AddPanel("Fill", &sliderEntity);
    RectOf(fill).SetSizeDelta({0, 0});
    slider.fillRect = &RectOf(fill);
    slider.minValue = 10;
    slider.maxValue = 20;
    RunFrames(1);
    // The slider is 1000 wide around x = 540, so it runs from 40 to 1040. A press 250 along is a
    // quarter of the way: 10 + 0.25 * 10 = 12.5, set before any move.
    Press({40 + 250, 560});
    EXPECT_NEAR(slider.Value(), 12.5f, 1e-4f);
    MoveTo({40 + 750, 560});
    // Far beyond the right end at 1040 the drag still holds the slider, and the value stops at the
    // maximum.
    MoveTo({2000, 560});
    Release({2000, 560});
    EXPECT_EQ(slider.Value(), 20);
    slider.SetValue(15);
    // 15 is halfway from 10 to 20, so the fill covers 500 of the 1000 units.
    EXPECT_NEAR(RectOf(fill).ScreenRect().size.x, 500, 0.01f);
}

} // namespace
