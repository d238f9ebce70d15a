#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/popups/base_popup_view.h"

#include <memory>
#include <vector>

namespace Game::Views::Popups {

struct ProgressPopupViewParts {
    /// The levels up to the next gem rush, in order; the last is the gem rush's chest.
    std::vector<Engine::Ui::Image*> _progressPoints;
    /// The key slots, filled up to the balance.
    std::vector<Engine::Ui::Image*> _keys;
    /// The next hat, filled from the bottom by its unlock progress, over its empty silhouette.
    Engine::Ui::Image& _hatImage;
    Engine::Ui::Image& _hatShadow;
    /// "{0}%".
    Engine::Ui::Text& _percentText;
    /// Over the whole screen: a tap anywhere.
    Engine::Ui::Button& _fullScreenButton;
    /// Blinks on unscaled time.
    Engine::Ui::Text& _continueText;
    Engine::Color _passedColor;
    Engine::Color _currentColor;
    Engine::Color _aheadColor;
    Engine::Color _keyColor;
    Engine::Color _emptyKeyColor;
    /// Blinks per second.
    float _blinkSpeed = 1.2f;
};

/// The popup between levels that shows how far the player is: the levels to the next gem rush, the keys
/// of the chest room and the next hat filling up with its percentage. A tap anywhere raises Tapped.
class ProgressPopupView : public Engine::WithParts<ProgressPopupViewParts, BasePopupView> {
public:
    ProgressPopupView(Engine::Entity& entity, Parts parts, BasePopupViewParts base);

    Engine::Signal<> Tapped;

    /// `passed` points are behind, the next one is current, and only the first `count` show.
    void SetLevelPoints(int passed, int count);
    void SetKeys(int keys);
    void SetHatSprite(std::shared_ptr<Engine::Ui::Sprite> sprite);
    /// 0..1: the fill and the percentage, rounded down.
    void SetHatProgress(float progress);

    const Engine::Ui::Text& PercentText() const { return _percentText; }
    int PointsCount() const { return static_cast<int>(_progressPoints.size()); }

protected:
    void Update() override;
    void Destroyed() override { Tapped.Clear(); }
};

} // namespace Game::Views::Popups
