#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/localization_settings.h"
#include "platform/ads/rewarded_video_service.h"
#include "ui/hud/message_view.h"

namespace Game::Controllers::Canvas {

/// The message toast. Each message replaces the one on show and hides after its own time of scaled
/// time: the first two regular levels' hints, the finish message when the kicked boss takes off, texts
/// that other features send, and the notice of a rewarded video that did not play.
class MessageController : public Corvix::Essence::Controller {
public:
    static constexpr const char* CollectStickmansTextID = "CollectStickmans";
    static constexpr const char* RightColorsTextID = "CollectRightColors";
    static constexpr const char* MaxScoreTextID = "UpgradeScoreMessage";
    static constexpr const char* AdFailedTextID = "AdNotLoaded";
    static constexpr float TutorialHideDelay = 2.5f;
    static constexpr float MaxScoreHideDelay = 4.1f;
    static constexpr float MessageHideDelay = 2;

    MessageController(Views::Canvas::MessageView& view, Models::GameModel& model,
                      Features::Infra::Services::RewardedVideoService& service,
                      Configs::LocalizationSettings& localizationSettings);

private:
    void ShowHint();
    void ShowLocalized(const char* id, float hideDelay);
    void ShowMessage(const std::string& text, float hideDelay);

    Views::Canvas::MessageView& _view;
    Models::GameModel& _model;
    Features::Infra::Services::RewardedVideoService& _service;
    Configs::LocalizationSettings& _localizationSettings;
};

} // namespace Game::Controllers::Canvas
