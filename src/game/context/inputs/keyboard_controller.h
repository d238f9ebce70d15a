#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/popups_manager.h"

/// The keyboard of the authoring tool, read once a frame: Escape asks to exit; A and D steer left and right
/// while held (both held steers left), or swipe in the fighting stance; F5 saves a picture of the screen,
/// "<width>x<height>_Tolvane_<n>.png" in the data folder, n counting from 1 through the life of the context.
/// Releasing a key jumps around the game: C completes the level, Z opens the chest room, X the revive popup
/// after the boss, R restarts the level, Q loses it to the boss, F restarts it and finishes it at once, W
/// starts the run, 1 and 2 enter and leave rage mode, N goes on to the next level, P pauses or resumes the
/// clock, H offers the second common hat in the hat popup. Of these keys released in one frame only the first
/// of that list acts.
namespace Game::Controllers::Inputs {

class KeyboardController : public Corvix::Essence::Controller {
public:
    KeyboardController(Models::GameModel& model, Services::IPopupsManager& popupsManager)
        : _model(model), _popupsManager(popupsManager)
    {}

protected:
    void OnUpdate(float deltaTime) override;

private:
    void OnKeysDown();
    void PressSteering(Constants::Direction direction, bool& pressed);
    void OnKeyReleased();
    void TakeScreenshot();

    Models::GameModel& _model;
    Services::IPopupsManager& _popupsManager;
    bool _leftPressed = false;
    bool _rightPressed = false;
    int _screenShotNumber = 0;
};

} // namespace Game::Controllers::Inputs
