#pragma once

#include "framework/essence/controller.h"
#include "game/data/common_settings.h"
#include "platform/ads/rewarded_video_service.h"
#include "ui/popups/cta_buttons_pair_view.h"

namespace Game::Controllers::Canvas {

/// The logic of one ad button pair. Each time the pair shows it asks whether its placement is ready: if
/// so the ad button fades in and the decline button follows after CommonSettings.SecondButtonDelay; if
/// not, only the decline button shows. A pair that needs no video shows only its ad button, which grants
/// the offer at once. A watched video raises the view's VideoShowed and fades the decline button out; a
/// video not watched raises VideoFailed and brings the decline button in, so no offer is a dead end.
///
///     context.BindMediator<CtaButtonsPairController, CtaButtonsPairView>();
class CtaButtonsPairController : public Corvix::Essence::Controller {
public:
    CtaButtonsPairController(Views::Canvas::CtaButtonsPairView& view,
                             Features::Infra::Services::RewardedVideoService& rewardedVideoService,
                             Configs::CommonSettings& settings);

    bool IsVisible() const { return _isVisible; }
    bool IsCtaEnabled() const { return _isCtaEnabled; }

private:
    void OnShowed();
    void OnHidden();
    void OnCtaClicked();
    void OnVideoResult(bool isWatched);

    Views::Canvas::CtaButtonsPairView& _view;
    Features::Infra::Services::RewardedVideoService& _rewardedVideoService;
    Configs::CommonSettings& _settings;
    bool _isVisible = false;
    bool _isCtaEnabled = false;
};

} // namespace Game::Controllers::Canvas
