/*
 * Chooses the caption's text when a level loads and switches its visibility through the run. The
 * text is set only on load, so a restart or a revive shows again what the view already holds.
 * Every path that shows the caption goes through Show, which applies the creative-mode rule.
 */
#include "ui/hud/level_number_controller.h"

#include "engine/math/numbers.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Canvas {

using namespace Constants;

LevelNumberController::LevelNumberController(Views::Canvas::LevelNumberView& view, Models::GameModel& model,
                                             Configs::LocalizationSettings& localizationSettings)
    : _view(view), _model(model), _localizationSettings(localizationSettings)
{
    AddListener(LevelEvents::Load, &LevelNumberController::OnLevelLoad);
    AddListener(LevelEvents::Restart, &LevelNumberController::Show);
    AddListener(LevelEvents::Completed, [this] { _view.Hide(false); });
    AddListener(Events::LevelFailed, [this] { _view.Hide(false); });
    AddListener(Events::Revive, [this] { Show(); });
}

void LevelNumberController::OnLevelLoad()
{
    if (_model.IsGemRushMode()) {
        _view.SetBonusLevel(_localizationSettings.GetLocalizedText(BonusLevelTextID).value_or(""));
    } else {
        // Level counts from 0, so level 7 reads as 8. Without a translation the bare number is
        // shown; a bonus title falls back to empty text.
        const std::string format = _localizationSettings.GetLocalizedText(LevelTextID).value_or("{0}");
        _view.SetLevelNumber(Engine::FormatPattern(format, _model.Level + 1));
    }
    Show();
}

void LevelNumberController::Show()
{
    // Hides actively rather than just returning, so a caption already on screen goes away too.
    if (DataTypes::GameFlags::IsCreativeMode())
        _view.Hide(false);
    else
        _view.Show(false);
}

} // namespace Game::Controllers::Canvas
