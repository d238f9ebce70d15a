#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "framework/data_types/float_range.h"
#include "game/data/game_enums.h"

namespace Game::Views::Canvas {

struct TutorialViewParts {
    Engine::Ui::CanvasGroup& _canvasGroup;
    Engine::Entity& _movingFingerTutorial;
    Engine::Entity& _fastTappingTutorial;
    Engine::Entity& _swipeLeftTutorial;
    Engine::Entity& _swipeRightTutorial;
    Engine::Entity& _swipeLeftRightTutorial;
    /// The finger that slides left and right for steering.
    Engine::Ui::RectTransform& _movingHandTransform;
    /// Radians per second of unscaled time; canvas units.
    float _movingSpeed = 3;
    float _movingAmplitude = 200;
    /// The finger that taps for fighting, and the ring where it taps.
    Engine::Ui::RectTransform& _tappingHandTransform;
    Engine::Ui::RectTransform& _tappingPointTransform;
    float _tappingSpeed = 14;
    float _tappingFingerAmplitude = 40;
    float _tappingPointAmplitude = 0.3f;
    Engine::Ui::Image& _arrowLeft;
    Engine::Ui::Image& _arrowRight;
    float _arrowsBlinkSpeed = 15;
    /// The arrows' alpha between its dimmest and brightest.
    Plugins::Corvix::DataTypes::FloatRange _arrowsAlphaRange{0.2f, 1};
};

/// The tutorial's hints: a sliding finger for steering, a tapping finger for fighting, and arrows for
/// the big boss's swipes. One hint at a time fades in and out over `_showTime` of unscaled time, and
/// its animation runs on unscaled time, so it moves while the tutorial holds the game still.
class TutorialView : public Engine::WithParts<TutorialViewParts> {
public:
    TutorialView(Engine::Entity& entity, TutorialViewParts parts, float showTime = 0.25f)
        : WithParts(entity, parts), _showTime(showTime)
    {}

    void Show(DataTypes::TutorialType type);
    /// Only while the view is active; then it ends with no hint.
    void Hide();

    DataTypes::TutorialType Type() const { return _type; }
    Engine::Entity* HintObject(DataTypes::TutorialType type) const;

protected:
    void Update() override;

private:
    Engine::Routine Fade(float from, float to, bool deactivates);

    float _showTime;
    DataTypes::TutorialType _type = DataTypes::TutorialType::None;
    Engine::RoutineHandle _fade;
    double _startTime = 0;
};

} // namespace Game::Views::Canvas
