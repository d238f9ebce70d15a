/*
 * Checks buttons on a simulated canvas: the video button's looks and fades, a button that covers
 * the screen, and a pair of toggles joined by a switcher. The tests build panels by hand, change
 * state through the components' own calls or by taps at screen points, and run frames so that
 * layout, fades and delayed changes take effect. Results are read from colours, alphas, active
 * flags and counted signals.
 */
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "framework/extensions/transform_extensions.h"
#include "game/components/buttons/cta_button.h"
#include "game/components/buttons/screen_button.h"
#include "game/components/buttons/toggle_button.h"
#include "game/components/debug_panel_switcher.h"
#include "sdk/game_manager.h"
#include "support/canvas_test.h"

#include <cmath>

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components;
using namespace Game::Components::Buttons;
using namespace Testing;
using Corvix::Extensions::GetRotationZ;

namespace {

/// A watch-a-video button in the middle of the screen, with its icon, spinner and label.
class CtaButtons : public CanvasTest {
protected:
    CtaButtons()
    {
        // The members below are built before this body runs, so the button already exists here;
        // the first frame is run only once the manager exists and the size is set.
        Entity::Create("GameManager").Add<GameManager>();
        RectOf(entity).SetSizeDelta({500, 160});
        RunFrames(1);
    }

    Entity& entity = AddPanel("Cta");
    Image& background = entity.Add<Image>();
    Entity& spinner = AddPanel("Spinner", &entity);
    Image& icon = AddPanel("Icon", &entity).Add<Image>();
    Text& label = AddPanel("Label", &entity).Add<Text>("x3");
    // Members are initialised in the order they are declared, so the button must stay below the
    // image, spinner, icon and label it refers to.
    CtaButton& cta = entity.Add<CtaButton>(
        {._spinnerTransform = spinner,
         ._videoIcon = icon,
         ._image = background,
         ._normalColor = Color::Rgb(0x43A047),
         ._disabledColor = Color::Rgb(0x9E9E9E)},
        TextButtonParts{._button = entity.Add<Button>(), ._text = label, ._rectTransform = &RectOf(entity)});
};

TEST_F(CtaButtons, ShowTheSpinnerOrTheVideoIconByEnabledAndAds)
{
    struct Case {
        bool enabled;
        bool ads;
        bool spinner;
        bool icon;
    };
    // With ads, a disabled button shows the spinner and an enabled one the icon; without ads
    // neither shows. One button goes through the cases in turn, so each also tests the change from
    // the state before it.
    for (const auto [enabled, ads, spinnerShown, iconShown] : {Case{true, true, false, true},
                                                               {false, true, true, false},
                                                               {false, false, false, false},
                                                               {true, false, false, false}}) {
        cta.SetAdsAvailable(ads);
        cta.SetEnabled(enabled);
        EXPECT_EQ(spinner.IsActiveSelf(), spinnerShown) << enabled << ads;
        EXPECT_EQ(icon.GetEntity().IsActiveSelf(), iconShown) << enabled << ads;
        EXPECT_EQ(cta.CanvasGroup().interactable, enabled);
        EXPECT_EQ(label.GetAlpha(), enabled ? 1 : 0.5f);
        EXPECT_EQ(entity.Get<Image>()->GetColor(), enabled ? Color::Rgb(0x43A047) : Color::Rgb(0x9E9E9E));
    }
}

TEST_F(CtaButtons, TheSpinnerTurnsOnUnscaledTimeWhileDisabledWithAds)
{
    cta.SetEnabled(false);
    Time::SetScale(0);
    RunSeconds(1);
    // One second turns the spinner by 25 degrees backwards, which reads as 335 in a range of 0 to
    // 360. The time scale is 0, so only unscaled time can have moved it.
    EXPECT_NEAR(GetRotationZ(spinner), 360 - 25, 0.5f);
    cta.SetEnabled(true);
    RunSeconds(1);
    EXPECT_NEAR(GetRotationZ(spinner), 360 - 25, 0.5f) << "stands still while enabled";
}

TEST_F(CtaButtons, AFadedShowLeavesADisabledButtonNonInteractable)
{
    cta.Hide(true);
    cta.SetEnabled(false);
    // A fade in normally ends by making the group interactable; here the end of the fade must
    // respect the disabled state set while the button was hidden.
    cta.Show(false);
    RunSeconds(0.3f);
    EXPECT_EQ(cta.CanvasGroup().alpha, 1);
    EXPECT_FALSE(cta.CanvasGroup().interactable);
    cta.Hide(true);
    cta.SetEnabled(true);
    cta.Show(false);
    RunSeconds(0.3f);
    EXPECT_TRUE(cta.CanvasGroup().interactable);
}

TEST_F(CtaButtons, TheIconFollowsOneFrameLaterEvenWhileInactive)
{
    cta.Hide(true);
    cta.SetIconVisible(false);
    EXPECT_TRUE(icon.GetEntity().IsActiveSelf()) << "not at once";
    RunFrames(1);
    EXPECT_FALSE(icon.GetEntity().IsActiveSelf());
    cta.SetIconVisible(true);
    // The icon change asked for just above is still waiting for its frame when the button goes, so
    // it must not reach for the destroyed icon.
    cta.GetEntity().Destroy();
    RunFrames(2);
    EXPECT_EQ(TakeErrors(), Texts()) << "a button destroyed before the frame is over is left alone";
}

TEST_F(CtaButtons, AClickRaisesClickedAndItsPositionIsItsRectangles)
{
    int clicks = 0;
    cta.Clicked.AddListener([&clicks] { ++clicks; });
    // This is the middle of the screen, where the 500 by 160 button lies.
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(IsNear(cta.Position(), {540, 960, 0}));
    cta.SetEnabled(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1) << "its group is not interactable";
}

class Presses : public CanvasTest {};

TEST_F(Presses, AScreenButtonFiresOnThePressAndToggleButtonsSwitch)
{
    Entity& screen = AddPanel("Screen");
    RectOf(screen).Stretch();
    // An image with alpha 0 still takes the press, so the button can cover the screen unseen.
    screen.Add<Image>().SetAlpha(0);
    int presses = 0;
    screen.Add<ScreenButton>().Pressed.AddListener([&presses] { ++presses; });
    RunFrames(1);
    Press({100, 1800});
    EXPECT_EQ(presses, 1) << "before the release";
    Release({100, 1800});
    // A tap is a press with its release and adds one to the count, not two.
    Tap({900, 100});
    EXPECT_EQ(presses, 2);

    auto addToggle = [this](const std::string& name, Vec2 at) -> ToggleButton& {
        Entity& entity = AddPanel(name);
        RectOf(entity).SetSizeDelta({200, 100});
        RectOf(entity).SetAnchoredPosition(at);
        Image& image = entity.Add<Image>();
        return entity.Add<ToggleButton>({._image = image,
                                         ._button = entity.Add<Button>(),
                                         ._unactiveColor = Colors::Black,
                                         ._activeColor = Colors::White});
    };
    // The offsets of 200 either side of the centre at 540 put the toggles at 340 and 740, where
    // the taps below go.
    ToggleButton& on = addToggle("On", {-200, 0});
    ToggleButton& off = addToggle("Off", {200, 0});
    auto& switcher =
        AddPanel("Switcher").Add<DebugPanelSwitcher>({._enabledButton = on, ._disabledButton = off});
    std::vector<bool> values;
    switcher.ValueChanged.AddListener([&values](bool value) { values.push_back(value); });
    int clicks = 0;
    // Only the first toggle's own signal is counted, so two taps on the pair give two switcher
    // values but one click.
    on.Clicked.AddListener([&clicks] { ++clicks; });
    RunFrames(1);
    Tap({340, 960});
    Tap({740, 960});
    EXPECT_EQ(values, (std::vector{true, false}));
    EXPECT_EQ(clicks, 1);
    // The second tap chose "Off", so the colours have swapped: the chosen toggle has the active
    // colour and the other has lost it.
    EXPECT_EQ(on.GetEntity().Get<Image>()->GetColor(), Colors::Black);
    EXPECT_EQ(off.GetEntity().Get<Image>()->GetColor(), Colors::White);
    EXPECT_EQ(presses, 2) << "the toggles cover the screen button";
}

} // namespace
