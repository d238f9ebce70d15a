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

struct GuidePopupViewParts {
    Engine::Ui::CanvasGroup& _canvasGroup;
    Engine::Ui::Button& _continueButton;
    Engine::Ui::Image& _imgGuide;
    /// A picture for each guide, by index.
    std::vector<std::shared_ptr<Engine::Ui::Sprite>> _spGuide;
    /// The line under the picture, and its text's id for each guide, by index.
    Engine::Ui::Text& _txtGuide;
    std::vector<std::string> _guideTextIds;
    std::shared_ptr<Configs::LocalizationSettings> _texts;
    /// Seconds of real time: the guide opens while the game's time stands still.
    float _showTime = 0.25f;
};

/// A picture that explains what the hero is about to meet, with a button to play on. It fades in on
/// unscaled time, run by the persistent game manager.
class GuidePopupView : public Engine::WithParts<GuidePopupViewParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<> ContinuePressed;

    bool IsShown() const;
    /// An index without a picture shows the last picture shown.
    void Show(int index);
    void Hide();

protected:
    void Created() override;
};

} // namespace Game::Views::Canvas
