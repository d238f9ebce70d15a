/*
 * Builds the missions interface under a canvas: an indicator disc, a notifier banner and a list
 * panel with one mission row. AddMissionItem makes the row's widgets and gives them to its
 * MissionItemView, which in turn goes to the popup view of the list. The settings are loaded into
 * a MissionsContext on the common root before the views are added.
 */
#include "engine/animation/animator.h"
#include "game/data/settings_record.h"
#include "scenes/main/popup_parts.h"
#include "scenes/widgets.h"
#include "ui/missions/missions_context.h"
#include "ui/missions/missions_settings.h"
#include "ui/missions/missions_views.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Corvix::Hyper::Features::Missions;

namespace GameScenes {

namespace {

constexpr Color Ink = Palette::WarmOutline;

/// One mission: its description over its progress bar, the reward beside it, and the claim button,
/// or the word for a complete mission in its place.
Views::MissionItemView& AddMissionItem(Entity& list, Vec2 at)
{
    Entity& row = AddPicture(list, "MissionItem", "ui_panel", at, {820, 240}, Palette::White, 40);
    // The row has two columns: this one is centred on -120 and 540 wide, so it runs from -390 to
    // 150, and the claim button at 270, 220 wide, starts at 160. A wider description or bar would
    // run into the button.
    Text& description =
        AddLocalizedLabel(row, "Description", "mission_win_levels", {-120, 55}, {540, 80}, 44, Ink, Ink);
    description.SetOutline(Ink, 0);
    Slider& bar = AddBar(row, "Progress", {-120, -40}, {540, 44}, Palette::Action);
    // Sets the starting value without raising the slider's change event.
    bar.SetValueWithoutNotify(0);
    Text& reward = AddLabel(row, "Reward", "0", {270, 60}, {200, 70}, 52, Palette::Gold);
    Button& claim = AddButton(row, "Claim", "", {270, -40}, {220, 100}, Palette::Action);
    Text& claimText = AddLocalizedLabel(claim.GetEntity(), "Label", "missions_claim", {0, 7}, {190, 70}, 48,
                                        Palette::White, Palette::Outline);
    Text& complete = AddLocalizedLabel(row, "Complete", "missions_complete", {270, -40}, {220, 100}, 44,
                                       Palette::Action, Palette::Outline);
    // It shares the claim button's position and size, so the two must not show together; the row
    // starts with the button.
    complete.GetEntity().SetActive(false);
    // The animator is created while the view's parts are being filled in, with a default graph to
    // which nothing is added here.
    return row.Add<Views::MissionItemView>({._animator = row.Add<Animator>(std::make_shared<AnimatorGraph>()),
                                            ._claimButton = claim,
                                            ._progressBar = bar,
                                            ._descriptionText = description,
                                            ._rewardText = reward,
                                            ._completeText = complete,
                                            ._claimButtonText = claimText});
}

} // namespace

// Returns the root still inactive; nothing in here switches it on, so that is left to whoever
// holds the reference.
Entity& BuildMissionsObjects(Entity& canvas)
{
    Entity& missions = AddPanel(canvas, "Missions");
    missions.SetActive(false);
    auto& context = missions.Add<MissionsContext>();
    context.AddSettings(Game::Configs::LoadSettings<Configs::MissionsSettings>());

    Entity& indicator =
        AddPicture(missions, "Indicator", "hud_disc", {-420, 800}, {140, 140}, Palette::Secondary);
    AddPicture(indicator, "Icon", "icon_check", {}, {80, 80});
    indicator.Add<Views::MissionsIndicatorView>();

    Entity& notifier = AddPicture(missions, "Notifier", "ui_panel", {0, 620}, {900, 160}, Palette::Panel, 40);
    // Uses the same text key as a finished row's label, so a changed translation shows in both
    // places.
    AddLocalizedLabel(notifier, "Title", "missions_complete", {}, {820, 110}, 56, Ink, Ink);
    notifier.Add<Views::MissionsNotifierView>();

    Entity& list = AddPanel(missions, "List", {0, -50}, {940, 620});
    AddPicture(list, "Panel", "ui_panel", {}, {940, 620}, Palette::Panel, 40);
    AddLocalizedLabel(list, "Title", "missions_title", {0, 210}, {800, 120}, 72, Palette::Secondary,
                      Palette::Outline);
    // At -50 and 240 high the row spans -170 to 70, clear of the title, which begins at 150.
    Views::MissionItemView& item = AddMissionItem(list, {0, -50});
    list.Add<Views::MissionsPopupView>({._items = item});
    return missions;
}

} // namespace GameScenes
