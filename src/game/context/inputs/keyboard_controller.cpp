/*
 * Polls the keyboard and turns key presses and releases into game events, popups, clock changes
 * and screenshots. Steering is the one thing that lasts between frames: OnKeysDown sets a flag
 * through PressSteering, OnKeyReleased clears it, and OnUpdate sends a movement event in each
 * frame that finds a flag set. The other keys act once, on the frame of their press or release.
 */
#include "game/context/inputs/keyboard_controller.h"

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/numbers.h"
#include "engine/render/screen_capture.h"
#include "game/data/events.h"
#include "game/data/level_events.h"

namespace Game::Controllers::Inputs {

using Constants::Direction;
using Constants::Events;
using Constants::FailType;
using Constants::HeroState;
using Constants::LevelEvents;
using Constants::PopupType;
using Engine::Key;
namespace Input = Engine::Input;

void KeyboardController::OnUpdate(float /*deltaTime*/)
{
    if (Input::WentDown(Key::Escape))
        DispatchEvent(Events::ExitInputDown, Key::Escape);
    // Presses are read before releases, so a steering key that goes down and up within one frame
    // ends with its flag clear and sends no movement.
    OnKeysDown();
    OnKeyReleased();
    if (_leftPressed)
        DispatchEvent(Events::HorisontalMove, -1.0f);
    else if (_rightPressed)
        DispatchEvent(Events::HorisontalMove, 1.0f);
}

void KeyboardController::OnKeysDown()
{
    if (Input::WentDown(Key('a')))
        PressSteering(Direction::Left, _leftPressed);
    else if (Input::WentDown(Key('d')))
        PressSteering(Direction::Right, _rightPressed);
    else if (Input::WentDown(Key::F5))
        TakeScreenshot();
}

/// In the fighting stance a steering key dodges instead.
void KeyboardController::PressSteering(Direction direction, bool& pressed)
{
    // The stance is read only at the moment of the press. A key pressed in the stance leaves its
    // flag clear, so holding it on after the stance ends does not steer until it is pressed again.
    if (_model.HeroState == HeroState::Attack) {
        DispatchEvent(Events::Swipe, direction);
        return;
    }
    DispatchEvent(Events::TouchBegan, Engine::Vec3());
    pressed = true;
}

void KeyboardController::OnKeyReleased()
{
    // Steering ends with its key even when another key acts in the same frame.
    if (Input::WentUp(Key('a')))
        _leftPressed = false;
    if (Input::WentUp(Key('d')))
        _rightPressed = false;
    if (Input::WentUp(Key('c'))) {
        DispatchEvent(LevelEvents::Completed);
    } else if (Input::WentUp(Key('z'))) {
        _popupsManager.ShowPopup(PopupType::ChestRoom);
    } else if (Input::WentUp(Key('x'))) {
        _popupsManager.ShowPopup(PopupType::Revive,
                                 std::make_shared<DataTypes::RevivePopupData>(FailType::Boss));
    } else if (Input::WentUp(Key('r'))) {
        DispatchEvent(LevelEvents::Restart);
    } else if (Input::WentUp(Key('q'))) {
        DispatchEvent(Events::LevelFailed, FailType::Boss);
    } else if (Input::WentUp(Key('f'))) {
        DispatchEvent(LevelEvents::Restart);
        DispatchEvent(Events::FastCompleteLevel);
    } else if (Input::WentUp(Key('w'))) {
        DispatchEvent(Events::ScreenClicked);
        DispatchEvent(Events::TouchBegan, Engine::Vec3());
    } else if (Input::WentUp(Key('1'))) {
        DispatchEvent(Events::RageModeEnter);
    } else if (Input::WentUp(Key('2'))) {
        DispatchEvent(Events::RageModeExit);
    } else if (Input::WentUp(Key('n'))) {
        DispatchEvent(LevelEvents::Next);
    } else if (Input::WentUp(Key('p'))) {
        // Any scale other than 0 counts as running, and resuming gives 1, not the scale before the
        // pause: 0.3 during a slow motion goes to 0, then to 1.
        Engine::Time::SetScale(Engine::Time::Scale() == 0 ? 1 : 0);
    } else if (Input::WentUp(Key('h'))) {
        _popupsManager.ShowPopup(PopupType::Skin,
                                 std::make_shared<DataTypes::SkinPopupData>(
                                     Features::SkinShop::DataTypes::SkinShopSkinType::Common, 1));
    }
}

/// Without a window there is no screen to take: the capture says so, and the count stays.
void KeyboardController::TakeScreenshot()
{
    const Engine::Device& device = Engine::Device::Get();
    // With a 1080 by 1920 screen and two pictures saved so far, the name is
    // "1080x1920_Tolvane_3.png".
    const std::string name = fmt::format("{}x{}_Tolvane_{}.png", Engine::RoundToInt(device.screenSize.x),
                                         Engine::RoundToInt(device.screenSize.y), _screenShotNumber + 1);
    // With no data folder the bare name is used, since joining it with a slash would point at the
    // root of the file system.
    if (!Engine::ScreenCapture::Save(device.dataFolder.empty() ? name : device.dataFolder + "/" + name))
        return;
    ++_screenShotNumber;
    LogInfo(name + " saved.");
}

} // namespace Game::Controllers::Inputs
