/*
 * Lays out a window of level points around the current one and makes the middle point pulse. Each
 * Loaded event sets the strip's visibility and rebuilds its points, even if the strip stays
 * hidden; a restart only sets the visibility, and a started run hides it. BuildStrip works in
 * slots, a numbering that holds both levels and bonus rounds, and turns a slot back into a level
 * to choose the point. It leaves a weak reference to the middle point, which OnUpdate scales.
 */
#include "ui/hud/levels_progress_controller.h"

#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"

#include <cmath>

namespace Game::Controllers::Canvas {

using namespace Constants;
using namespace Views::Canvas;

LevelsProgressController::LevelsProgressController(LevelsProgressView& view, Models::GameModel& model,
                                                   Configs::LevelsProgressSettings& settings,
                                                   Configs::BigBossFightingSettings& bigBossSettings,
                                                   Configs::GemRushSettings& gemRushSettings)
    : _view(view), _model(model), _settings(settings), _bigBossSettings(bigBossSettings),
      _gemRushSettings(gemRushSettings),
      _regularPointFactory(settings.RegularPointTemplate, view.GetEntity()),
      _bonusPointFactory(settings.BonusPointTemplate, view.GetEntity()),
      _bossPointFactory(settings.BossPointTemplate, view.GetEntity())
{
    AddListener(LevelEvents::Loaded, [this] {
        UpdateVisibility();
        BuildStrip();
    });
    AddListener(LevelEvents::Restart, &LevelsProgressController::UpdateVisibility);
    AddListener(LevelEvents::Started, [this] { _view.Hide(false); });
}

void LevelsProgressController::UpdateVisibility()
{
    if (_model.Level < _settings.AvailableFromLevel || DataTypes::GameFlags::IsCreativeMode())
        _view.Hide(true);
    else
        _view.Show(true);
}

void LevelsProgressController::BuildStrip()
{
    // The old points go before any new one is made. New points are added as last children, so
    // making them in slot order keeps them in order across the three factories.
    _bonusPointFactory.Clear();
    _bossPointFactory.Clear();
    _regularPointFactory.Clear();

    // Slots count the levels and, after each group of G of them, the bonus level played in between.
    const int64_t level = _model.Level;
    const int64_t groups = _gemRushSettings.LevelsBetweenGemRush;
    const int64_t bonusesPassed = groups > 0 ? level / groups : 0;
    // With groups of 3, slots 0 to 2 are levels 0 to 2, slot 3 is the bonus and slot 4 is level 3.
    // Level 3 has passed one bonus, giving slot 4; while its gem rush is being played, the 1 taken
    // off gives slot 3.
    const int64_t current = level + bonusesPassed - (_model.IsGemRushMode() && groups > 0 ? 1 : 0);
    // An even count has no true middle: 4 points put two before the current one and one after.
    const int centre = _settings.LevelsInBar / 2;
    for (int i = 0; i < _settings.LevelsInBar; ++i) {
        const int64_t slot = current - centre + i;
        LevelsProgressBasePointView* point = nullptr;
        // In groups of 3 every fourth slot is a bonus: slot 3 gives 4 % 4 = 0, and so does slot 7.
        if (groups > 0 && (slot + 1) % (groups + 1) == 0) {
            point = &_bonusPointFactory.Instantiate();
        } else {
            // C++ division truncates toward zero, as the slots before the first level expect.
            const int64_t slotLevel = groups > 0 ? slot - slot / (groups + 1) : slot;
            // Takes away the bonus slots already passed, so slot 6 in groups of 3 is level 6 - 1 =
            // 5. The boss test counts from 0, while the number shown adds 1.
            if (_bigBossSettings.IsBigBossLevel(static_cast<int>(slotLevel))) {
                point = &_bossPointFactory.Instantiate();
            } else {
                auto& regular = _regularPointFactory.Instantiate();
                regular.SetNumber(static_cast<int>(slotLevel + 1));
                point = &regular;
            }
        }
        // The current slot counts as passed, so its disc is lit as well as ringed.
        point->SetStatus(slot <= current, i == centre);
        if (i == centre) {
            _currentPointTransform = &point->GetEntity();
            _hasCurrentPoint = true;
        }
    }
}

void LevelsProgressController::OnUpdate(float /*deltaTime*/)
{
    if (!_hasCurrentPoint)
        return;
    // The reference is weak, so a point that no longer exists is skipped.
    if (Engine::Entity* point = _currentPointTransform.Get()) {
        const double phase = Engine::Time::UnscaledNow() * _settings.PulseSpeed;
        // Shifts the sine from -1..1 to 0..1, so an amplitude of 0.2 swings between 1 and 1.2, and
        // the point never shrinks below its own size. The phase stays a double because a float
        // would grow coarse as the running time adds up.
        const float scale = 1 + _settings.PulseAmplitude * (static_cast<float>(std::sin(phase)) + 1) / 2;
        point->SetLocalScale(Engine::Vec3(scale));
    }
}

} // namespace Game::Controllers::Canvas
