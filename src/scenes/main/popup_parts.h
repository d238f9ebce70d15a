#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/components/buttons/cta_button.h"
#include "game/components/buttons/rewards_button.h"
#include "scenes/widgets.h"
#include "ui/popups/base_popup_view.h"

#include <string>

/// The pieces that the full-screen popups of the game scene share: their frame, their lipped buttons
/// and their localized labels. Sizes are reference pixels of the 1080x1920 canvas.
namespace GameScenes {

/// A label of our own, in the player's language, which the localization applier knows by its id. A
/// long text shrinks to fit, down to `smallest` of the font size.
Engine::Ui::Text& AddLocalizedLabel(Engine::Entity& parent, const std::string& name, const std::string& id,
                                    Engine::Vec2 at, Engine::Vec2 size, float fontSize,
                                    Engine::Color color = Palette::White,
                                    Engine::Color outline = Palette::Outline, float smallest = 0.5f);

/// Dark ink on a cream card, without an outline, in the same way.
Engine::Ui::Text& AddInkLabel(Engine::Entity& parent, const std::string& name, const std::string& id,
                              Engine::Vec2 at, Engine::Vec2 size, float fontSize, float smallest = 0.5f);

/// A popup that is one cream card in the middle of the screen: the stretched popup itself darkens the
/// game behind it and takes its touches, and its group fades the whole.
struct CardPopup {
    Engine::Entity& popup;
    Engine::Ui::CanvasGroup& group;
    Engine::Entity& card;
};
CardPopup AddCardPopup(Engine::Entity& parent, const std::string& name, Engine::Vec2 cardAt,
                       Engine::Vec2 cardSize);

/// The grey "No, thanks" button with a lip at the foot of a card, under the offer's own button, for
/// declining it at no cost. The card grows downwards to hold it; add it once the rest of the card stands.
Engine::Ui::Button& AddNoThanksButton(Engine::Entity& card, const std::string& name);

struct LippedButton {
    Engine::Entity& entity;
    Engine::Entity& face;
    Engine::Ui::Image& faceImage;
    Engine::Ui::Button& button;
};

/// The interface's large button with a lip, and the parts of it that the popups' buttons take.
LippedButton AddLippedButton(Engine::Entity& parent, const std::string& name, Engine::Vec2 at,
                             Engine::Vec2 size, Engine::Color face);

/// A button that offers a reward: an icon of the video (or a spinner while one loads), the amount and a
/// gem. A decline button has neither video nor spinner.
Game::Components::Buttons::RewardsButton& AddRewardsButton(Engine::Entity& parent, const std::string& name,
                                                           Engine::Vec2 at, Engine::Vec2 size,
                                                           Engine::Color face, Engine::Color outline,
                                                           bool isDecline);

/// Where a popup's panel hangs from the top of the screen, below the gem balance that the rewards fly
/// to, and its size, which ends above the native advert: its top edge stands 869 units below the top of
/// a 3:4 screen (lower on the taller ones).
constexpr float PopupPanelTop = 250;
constexpr Engine::Vec2 PopupPanelSize = {940, 610};

/// The backdrop, and the cream panel with its ribbon and title; by default high on the screen, clear of
/// the gem balance above it and of the native advert below it.
Game::Views::Popups::BasePopupViewParts AddPopupFrame(Engine::Entity& popup, const std::string& titleId,
                                                      Engine::Vec2 size = PopupPanelSize,
                                                      float top = PopupPanelTop);

/// Where a popup's buttons stand, one under the other from the top, so that a hidden one leaves no gap.
Engine::Entity& AddButtonColumn(Engine::Entity& panel);

/// The watch-a-video button of a popup's pair, with the video icon and its spinner and the id's text,
/// which follows the player's language unless the popup sets it itself; and the pair's plain decline
/// button, "No, thanks", which has neither icon.
Game::Components::Buttons::CtaButton& AddWatchButton(Engine::Entity& parent, const std::string& name,
                                                     const std::string& textId, bool followsLanguage);
Game::Components::Buttons::CtaButton& AddDeclineButton(Engine::Entity& parent, const std::string& name,
                                                       Engine::Vec2 size = {400, 90});

/// The missions module on a canvas: its context with the missions settings, the indicator badge, the
/// notifier's banner and the list with one mission row, under one inactive panel. Nothing in this
/// edition builds it into a scene.
Engine::Entity& BuildMissionsObjects(Engine::Entity& canvas);

/// The popups of the level flow that show nothing on a device in this edition; each is built inactive.
void BuildFreeUpgradePopup(Engine::Entity& popups);
void BuildLimitedOfferPopup(Engine::Entity& popups);
void BuildProgressPopup(Engine::Entity& popups);

} // namespace GameScenes
