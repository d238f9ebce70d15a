#pragma once

#include "game/data/chest_room_model.h"
#include "game/data/chest_room_settings.h"
#include "game/services/chest_room_service.h"
#include "ui/chest_room/chest_room_popup_view.h"
#include "ui/chest_room/chest_room_scene_view.h"
#include "ui/popups/base_popup_controller.h"

#include <vector>

/// The chest room, a popup of the manager. At entry the player holds exactly KeysForOpenRoom keys; each
/// tap on a closed chest spends one and reveals the service's next prize, with at least
/// ClickCooldownTime seconds between two openings. With the keys gone and chests left it offers more
/// keys for a video; then the gems are claimed, plainly or multiplied by ClaimMultiplier for a video,
/// and the room closes after HideDelay, counting the visit and saving it. It reads the stored record
/// when it is made, at the context's start.
namespace Game::Features::ChestRoom::Controllers {

class ChestRoomPopupController : public Game::Controllers::Popups::BasePopupController<> {
public:
    ChestRoomPopupController(Views::ChestRoomPopupView& view, Views::ChestRoomSceneView& sceneView,
                             ChestRoomModel& model, ChestRoomSettings& settings,
                             Services::ChestRoomService& service);

private:
    void OnShowPopup() override;
    void OnUpdate(float deltaTime) override;

    void OnItemClicked(int index);
    void OnMoreKeys();
    void OnCancel();
    void ShowClaimButtons();
    void Claim(float factor, Engine::Vec3 origin);
    void Close();
    bool AreAllChestsOpen() const;

    Views::ChestRoomPopupView& _view;
    Views::ChestRoomSceneView& _sceneView;
    ChestRoomModel& _model;
    ChestRoomSettings& _settings;
    Services::ChestRoomService& _service;

    std::vector<bool> _chestOpenFlags;
    int _totalGems = 0;
    float _clickCooldown = 0;
    /// Set by the first claim of a visit: the popup hears no second one.
    bool _isClaimed = false;
};

} // namespace Game::Features::ChestRoom::Controllers
