#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/data/localization_settings.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Views::Canvas {

struct CharacterPopupViewParts {
    Engine::Ui::Text& _txtName;
    Engine::Ui::Text& _txtDesc;
    Engine::Ui::CanvasGroup& _canvasGroup;
    /// Take the character: at once when free, for a video otherwise.
    Engine::Ui::Button& _rewardButton;
    /// The close button of another layout; it stays hidden.
    Engine::Ui::Button& _byteCloseButton;
    Engine::Ui::Button& _closeButton;
    /// The video mark on the reward button.
    Engine::Entity& _imgVideo;
    /// The hint under the offer of a video: what the character is good for, and for how long.
    Engine::Entity& _objTips;
    /// The characters' pictures; a character names its own by number, from 1.
    std::vector<std::shared_ptr<Engine::Ui::Sprite>> _spSkins;
    Engine::Ui::Image& _imgSkin;
    /// Where the name and description, which are ids, find their texts in the player's language.
    std::shared_ptr<Configs::LocalizationSettings> _texts;
    /// Seconds of game time.
    float _showTime = 0.25f;
};

/// The offer of a special character for the coming level: its picture, name and description over a
/// button that takes it. A free character can only be taken; one that costs a video gets its close
/// button after three seconds of game time. The fade and that delay are routines of the view's own
/// entity, so hiding the view ends them.
class CharacterPopupView : public Engine::WithParts<CharacterPopupViewParts> {
public:
    static constexpr float CloseButtonDelay = 3;

    using WithParts::WithParts;

    Engine::Signal<> RewardPressed;
    /// Either close button.
    Engine::Signal<> ClosePressed;

    bool IsShown() const;
    /// The name and description are ids of the texts' table; the video name is the number of the
    /// picture, from 1. Another video name is an error of the settings, and leaves the picture as it was.
    void Show(const std::string& name, const std::string& desc, const std::string& videoName,
              bool isNeedVideo);
    void Hide();

protected:
    void Created() override;

private:
    Engine::Routine FadeIn();
    Engine::Routine ShowCloseButtonLater();
    std::string Localized(const std::string& id) const;
};

} // namespace Game::Views::Canvas
