/*
 * Turns level and game events into toast texts. A handler picks a text id with a hide delay, or
 * takes a ready text from the event, and both ways end in ShowMessage. That method fills the view,
 * shows it and starts a single hide timer.
 */
#include "ui/hud/message_controller.h"

#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Canvas {

using namespace Constants;

MessageController::MessageController(Views::Canvas::MessageView& view, Models::GameModel& model,
                                     Features::Infra::Services::RewardedVideoService& service,
                                     Configs::LocalizationSettings& localizationSettings)
    : _view(view), _model(model), _service(service), _localizationSettings(localizationSettings)
{
    _service.failCallback.AddListener(this, [this] { ShowLocalized(AdFailedTextID, MessageHideDelay); });
    AddListener(LevelEvents::Loaded, &MessageController::ShowHint);
    AddListener(LevelEvents::Restart, &MessageController::ShowHint);
    AddListener(Events::BossSwitchedToRagdoll, [this] { ShowLocalized(MaxScoreTextID, MaxScoreHideDelay); });
    AddListener(Events::ShowMessage,
                [this](const std::string& text) { ShowMessage(text, MessageHideDelay); });
}

void MessageController::ShowHint()
{
    if (DataTypes::GameFlags::IsCreativeMode() || !_model.IsRegularLevel())
        return;
    // Levels count from 0, so the hints belong to the first two; from Level 2 on nothing is shown.
    if (_model.Level == 0)
        ShowLocalized(CollectStickmansTextID, TutorialHideDelay);
    else if (_model.Level == 1)
        ShowLocalized(RightColorsTextID, TutorialHideDelay);
}

void MessageController::ShowLocalized(const char* id, float hideDelay)
{
    ShowMessage(_localizationSettings.GetLocalizedText(id).value_or(""), hideDelay);
}

void MessageController::ShowMessage(const std::string& text, float hideDelay)
{
    _view.SetText(text);
    _view.Show(false);
    // The earlier message's timer must go before the new one starts. A hint shown at 0 s would
    // otherwise hide a notice sent at 1 s already at 2.5 s instead of 3 s.
    StopAllRoutines();
    DelayedCall(hideDelay, [this] { _view.Hide(false); });
}

} // namespace Game::Controllers::Canvas
