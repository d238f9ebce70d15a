#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "game/components/fps_counter_view.h"
#include "game/components/loader_view.h"
#include "game/components/localized_text_view.h"
#include "scenes/main/scene_parts.h"
#include "scenes/widgets.h"
#include "ui/hud/collectables_view.h"
#include "ui/hud/flash_view.h"
#include "ui/hud/level_number_view.h"
#include "ui/hud/levels_progress_view.h"
#include "ui/hud/message_view.h"
#include "ui/hud/no_ads_button_view.h"
#include "ui/hud/restart_button_view.h"
#include "ui/hud/settings_button_view.h"
#include "ui/hud/tutorial_view.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Components;
using namespace Game::Views::Canvas;

namespace GameScenes {

namespace {

/// Rows of the pre-run screen, measured down from the top edge in reference units, all above the hero's
/// head: the cog, the caption and the gem balance; the strip; the tap hint (built with the tap area);
/// the steering finger; the toast, just above the hero's head, and in the run below the fight's bars.
/// In the run the collectables take the balance's corner, and the caption stays clear of the energy
/// bar's crown in the middle.
constexpr float TopRowY = -100;
constexpr float StripY = -225;
constexpr float FingerY = -425;
constexpr float ToastY = -540;

void AnchorTop(Entity& entity)
{
    RectOf(entity).SetAnchors({0.5f, 1}, {0.5f, 1});
}

/// Pictures and labels that only show something: touches go through them to the tap area.
void LetTouchesThrough(Entity& entity)
{
    for (Graphic* graphic : entity.FindAllInChildren<Graphic>())
        graphic->SetRaycastTarget(false);
}

LevelNumberView& BuildLevelCaption(Entity& hud)
{
    Entity& caption = AddPanel(hud, "LevelNumber", {335, TopRowY}, {320, 96});
    RectOf(caption).SetAnchors({0, 1}, {0, 1});
    Text& text = AddLabel(caption, "Text", SceneText("LevelFormat"), {}, {320, 96}, 72);
    RectOf(text.GetEntity()).Stretch();
    text.SetBestFit(true, 36);
    text.SetAlignment(TextAnchor::MiddleLeft);
    LetTouchesThrough(caption);
    return caption.Add<LevelNumberView>({._textField = text,
                                         ._rectTransform = RectOf(caption),
                                         ._normalColor = Palette::White,
                                         ._gemRushColor = Palette::Gold});
}

/// The points stand in a row, centred; the factories put them in as the strip's children.
LevelsProgressView& BuildLevelStrip(Entity& hud)
{
    Entity& strip = AddPanel(hud, "LevelsProgress", {0, StripY}, {900, 116});
    AnchorTop(strip);
    auto& row = strip.Add<HorizontalLayoutGroup>();
    row.childAlignment = TextAnchor::MiddleCenter;
    row.spacing = 44;
    return strip.Add<LevelsProgressView>();
}

MessageView& BuildToast(Entity& hud)
{
    Entity& toast =
        AddPicture(hud, "Message", "ui_pill", {0, ToastY}, {960, 100}, Palette::Trough.WithAlpha(0.88f), 40);
    AnchorTop(toast);
    Text& text = AddLabel(toast, "Text", "", {}, {}, 58, Palette::White);
    RectOf(text.GetEntity()).Stretch({40, 10}, {40, 10});
    text.SetBestFit(true, 34);
    LetTouchesThrough(toast);
    auto& view = toast.Add<MessageView>({._text = text, ._layoutTransform = RectOf(toast)});
    toast.SetActive(false);
    return view;
}

/// Mobs, gems and eggs of the run, in a plate along the top edge. It lies over the gem total, which
/// road gems call up during the run, and is opaque so that the total does not show through.
CollectablesView& BuildCollectables(Entity& hud)
{
    Entity& plate =
        AddPicture(hud, "Collectables", "ui_pill", {-257, TopRowY}, {474, 96}, Palette::Trough, 40);
    RectOf(plate).SetAnchors({1, 1}, {1, 1});
    auto& row = plate.Add<HorizontalLayoutGroup>();
    row.childAlignment = TextAnchor::MiddleCenter;
    row.spacing = 12;
    auto counter = [&](const std::string& name, const std::string& icon, Vec2 iconSize) -> Entity& {
        Entity& group = AddPanel(plate, name, {}, {140, 90});
        AddPicture(group, "Icon", icon, {-38, 0}, iconSize * 0.85f);
        Text& count = AddLabel(group, "Count", "0", {32, 0}, {76, 70}, 54);
        count.SetBestFit(true, 30);
        count.SetAlignment(TextAnchor::MiddleLeft);
        return group;
    };
    Entity& mobs = counter("Mobs", "icon_mob", {76, 76});
    Entity& gems = counter("Gems", "icon_gem", {72, 72});
    Entity& eggs = counter("Eggs", "icon_egg", {60, 74});
    LetTouchesThrough(plate);
    auto& view = plate.Add<CollectablesView>({._mobIcon = *mobs.Find("Icon")->Get<Image>(),
                                              ._mobsText = *mobs.Find("Count")->Get<Text>(),
                                              ._gemsText = *gems.Find("Count")->Get<Text>(),
                                              ._eggsText = *eggs.Find("Count")->Get<Text>(),
                                              ._mobsCounter = mobs,
                                              ._eggsCounter = eggs});
    plate.SetActive(false);
    return view;
}

/// The hints of the tutorial: a finger that slides for steering, above the hero's head; one that taps
/// for fighting and arrows for the big boss's dodges, over the road below the fighters.
TutorialView& BuildTutorial(Entity& hud)
{
    Entity& tutorial = AddPanel(hud, "Tutorial");
    RectOf(tutorial).Stretch();
    auto& group = tutorial.Add<CanvasGroup>();

    // The finger's tip rides on the track.
    Entity& moving = AddPanel(tutorial, "FingerMoving", {0, FingerY}, {640, 100});
    RectOf(moving).SetAnchors({0.5f, 1}, {0.5f, 1});
    AddPicture(moving, "Track", "ui_pill", {0, 30}, {540, 22}, Palette::White.WithAlpha(0.6f), 10);
    Entity& movingHand = AddPanel(moving, "Hand", {}, {76, 90});
    AddPicture(movingHand, "Finger", "icon_hand", {10, -6}, {76, 90});

    Entity& tapping = AddPanel(tutorial, "FastTapping", {250, -420}, {300, 300});
    Entity& point = AddPicture(tapping, "Point", "hud_ring", {}, {130, 130}, Palette::Gold);
    Entity& tappingHand = AddPanel(tapping, "Hand", {}, {130, 154});
    AddPicture(tappingHand, "Finger", "icon_hand", {40, -56}, {130, 154});

    auto arrow = [](Entity& parent, const std::string& name, float x, bool left) -> Image& {
        Entity& picture = AddPicture(parent, name, "icon_arrow", {x, 0}, {240, 180}, Palette::Gold);
        if (left)
            picture.SetLocalScale({-1, 1, 1});
        return *picture.Get<Image>();
    };
    Entity& swipeLeft = AddPanel(tutorial, "SwipeLeft", {0, -300}, {900, 200});
    arrow(swipeLeft, "Arrow", -220, true);
    Entity& swipeRight = AddPanel(tutorial, "SwipeRight", {0, -300}, {900, 200});
    arrow(swipeRight, "Arrow", 220, false);
    Entity& swipeBoth = AddPanel(tutorial, "SwipeLeftRight", {0, -300}, {900, 200});
    Image& arrowLeft = arrow(swipeBoth, "Left", -220, true);
    Image& arrowRight = arrow(swipeBoth, "Right", 220, false);

    LetTouchesThrough(tutorial);
    auto& view = tutorial.Add<TutorialView>(TutorialViewParts{._canvasGroup = group,
                                                              ._movingFingerTutorial = moving,
                                                              ._fastTappingTutorial = tapping,
                                                              ._swipeLeftTutorial = swipeLeft,
                                                              ._swipeRightTutorial = swipeRight,
                                                              ._swipeLeftRightTutorial = swipeBoth,
                                                              ._movingHandTransform = RectOf(movingHand),
                                                              ._movingSpeed = 3.2f,
                                                              ._movingAmplitude = 230,
                                                              ._tappingHandTransform = RectOf(tappingHand),
                                                              ._tappingPointTransform = RectOf(point),
                                                              ._tappingSpeed = 16,
                                                              ._tappingFingerAmplitude = 26,
                                                              ._tappingPointAmplitude = 0.25f,
                                                              ._arrowLeft = arrowLeft,
                                                              ._arrowRight = arrowRight,
                                                              ._arrowsBlinkSpeed = 15,
                                                              ._arrowsAlphaRange = {0.25f, 1}});
    tutorial.SetActive(false);
    return view;
}

/// The cog in the top left corner, level with the gem balance.
SettingsButtonView& BuildSettingsButton(Entity& hud)
{
    Button& button = AddButton(hud, "SettingsButton", "", {100, -100}, {116, 116}, Palette::Secondary);
    RectOf(button.GetEntity()).SetAnchors({0, 1}, {0, 1});
    Entity& icon = AddPicture(button.face->GetEntity(), "Icon", "icon_cog", {}, {84, 84});
    icon.Get<Image>()->SetRaycastTarget(false);
    auto& view = button.GetEntity().Add<SettingsButtonView>({._button = button});
    button.GetEntity().SetActive(false);
    return view;
}

/// The developer's pieces, which a player's build never shows: the frame rate, the restart button,
/// the no-ads button and the purchase spinner.
void BuildInertWidgets(Entity& hud)
{
    Entity& fps = AddPanel(hud, "FpsCounter", {150, -200}, {260, 60});
    RectOf(fps).SetAnchors({0, 1}, {0, 1});
    Text& fpsText = AddLabel(fps, "Text", "FPS:0", {}, {260, 60}, 44);
    LetTouchesThrough(fps);
    fps.Add<FpsCounterView>(fpsText);
    fps.SetActive(false);

    Button& restart = AddButton(hud, "RestartButton", "R", {-110, -220}, {110, 110}, Palette::Secondary, 60);
    RectOf(restart.GetEntity()).SetAnchors({1, 1}, {1, 1});
    restart.GetEntity().Add<RestartButtonView>({._button = restart});

    Button& noAds = AddButton(hud, "NoAdsButton", "", {-110, 0}, {150, 150}, Palette::Rage);
    RectOf(noAds.GetEntity()).SetAnchors({1, 0.5f}, {1, 0.5f});
    AddPicture(noAds.face->GetEntity(), "Icon", "icon_video", {}, {90, 68});
    noAds.GetEntity().Add<NoAdsButtonView>({._button = noAds, ._transform = RectOf(noAds.GetEntity())});
    noAds.GetEntity().SetActive(false);

    Entity& loader = AddPicture(hud, "Loader", "ui_panel", {}, {}, Palette::Outline.WithAlpha(0.6f));
    RectOf(loader).Stretch();
    Entity& spinner = AddPicture(loader, "Spinner", "popup_spinner", {}, {160, 160});
    loader.Add<LoaderView>({._spinner = RectOf(spinner)});
    loader.SetActive(false);
}

/// Over the whole HUD, above everything else on it; it takes no touches.
void BuildFlash(Entity& hud)
{
    Entity& flash = AddPanel(hud, "Flash");
    RectOf(flash).Stretch();
    Image& image = flash.Add<Image>();
    image.SetColor(Colors::White.WithAlpha(0));
    image.SetRaycastTarget(false);
    flash.Add<FlashView>({._image = image});
}

} // namespace

void BuildHudWidgets(Entity& hud)
{
    BuildLevelCaption(hud);
    BuildLevelStrip(hud);
    BuildCollectables(hud);
    BuildTutorial(hud);
    BuildToast(hud);
    BuildSettingsButton(hud);
    BuildInertWidgets(hud);
    BuildFlash(hud);
}

} // namespace GameScenes
