#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/math/color.h"
#include "engine/scene/entity.h"
#include "game/components/buttons/rewards_button.h"
#include "ui/popups/base_popup_view.h"

#include <string>

/// The pieces that the popups' screens share: localized labels, the large buttons with a lip, the
/// reward buttons, and the cream panel that hangs from the top of the screen. Sizes are reference
/// pixels of the 1080x1920 canvas.
namespace GameScenes {

/// The text of an id in the player's language; the id itself when the table lacks it.
std::string Localized(const std::string& id);

/// A label of our own, in the player's language, which the localization applier knows by its id.
Engine::Ui::Text& AddLocalizedLabel(Engine::Entity& parent, const std::string& name, const std::string& id,
                                    Engine::Vec2 at, Engine::Vec2 size, float fontSize, Engine::Color color,
                                    Engine::Color outline);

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

/// The backdrop, and the cream panel high on the screen, clear of the gem balance above it and of the
/// native advert below it.
Game::Views::Popups::BasePopupViewParts AddPopupFrame(Engine::Entity& popup, const std::string& titleId);

/// Where a popup's buttons stand, one under the other from the top, so that a hidden one leaves no gap.
Engine::Entity& AddButtonColumn(Engine::Entity& panel);

} // namespace GameScenes
