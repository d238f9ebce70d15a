#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace Game::Views::Canvas {

struct SuccRedeemPopupViewParts {
    Engine::Ui::CanvasGroup& _canvasGroup;
    /// The unlocked egg's icon and name.
    Engine::Ui::Image& _img;
    Engine::Ui::Button& _btn;
    Engine::Ui::Text& _name;
    /// Seconds of game time.
    float _showTime = 0.25f;
};

/// Names the egg that a redeem code has just unlocked. It fades in on the persistent game manager;
/// its one button raises BtnPressed.
class SuccRedeemPopupView : public Engine::WithParts<SuccRedeemPopupViewParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<> BtnPressed;

    void Show(std::shared_ptr<Engine::Ui::Sprite> icon, const std::string& name);
    void Hide();
    bool IsShown() const;
    const std::string& Name() const { return _name.GetText(); }

protected:
    void Created() override;
};

} // namespace Game::Views::Canvas
