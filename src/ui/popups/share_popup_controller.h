#pragma once

#include "framework/essence/controller.h"
#include "ui/popups/share_popup_view.h"

namespace Game::Controllers::Canvas {

/// Offers to share the run's recording on the short-video host when the game loop asks
/// (Events::ShareVideo). A share that the host confirms raises Events::SuccShare, which the reward
/// popup pays for; a share or a close ends with Events::AfterShare, on which the game loop goes on.
/// This edition's host records nothing and never confirms a share.
class SharePopupController : public Corvix::Essence::Controller {
public:
    explicit SharePopupController(Views::Canvas::SharePopupView& view);

private:
    void OnSharePressed();
    void Close();

    Views::Canvas::SharePopupView& _view;
};

} // namespace Game::Controllers::Canvas
