#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/signal.h"
#include "ui/hud/upgrade_item_view.h"

namespace Game::Views::Canvas {

struct UpgradeButtonsViewParts {
    UpgradeItemView& _kickItem;
    UpgradeItemView& _multiplierItem;
    Engine::Ui::CanvasGroup& _canvasGroup;
    /// What slides out when the run starts.
    Engine::Ui::RectTransform& _layoutTransform;
    /// The hands swing with the game's clock: radians per second, and canvas units.
    float _handSpeed = 6;
    float _handAmplitude = 24;
    /// The slide out: seconds of game time, and canvas units to the right.
    float _hideTime = 0.4f;
    float _hideDistance = 1200;
};

/// The two upgrades offered before a run, the kick and the reward multiplier. It swings the pointing
/// hands and pulses the tooltips every frame, and slides out to the side when it hides.
class UpgradeButtonsView : public Engine::WithParts<UpgradeButtonsViewParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<> KickItemClicked;
    Engine::Signal<> MultiplierItemClicked;

    UpgradeItemView& KickItem() const { return _kickItem; }
    UpgradeItemView& MultiplierItem() const { return _multiplierItem; }

    void SetPunchData(const std::string& value, const std::string& price) { _kickItem.SetData(value, price); }
    void SetMultiplierData(const std::string& value, const std::string& price)
    {
        _multiplierItem.SetData(value, price);
    }

    /// Back in place and active; nothing when it is active already.
    void Show();
    /// At once, or sliding out when it is active.
    void Hide(bool immediate);

protected:
    void Created() override;
    void Started() override;
    void Update() override;

private:
    Engine::Routine HideRoutine();

    Engine::Vec2 _initLayoutPosition{};
};

} // namespace Game::Views::Canvas
