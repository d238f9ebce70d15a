#include "autoplay.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using Game::Constants::BigBossState;
using Game::Constants::BigBossTutorialStep;
using Game::Constants::HeroState;

namespace Autoplay {

// Hands

void Hands::Tap(Vec2 point)
{
    InputFeed::TouchDown(point);
    _at = point;
    _pendingRelease = true;
}

void Hands::TapButton(const Ui::Button& button)
{
    Tap(Ui::RectOf(button.GetEntity()).ScreenRect().Center());
}

void Hands::Drag(Vec2 point)
{
    if (!_isHolding) {
        InputFeed::TouchDown(point);
        _isHolding = true;
    } else {
        InputFeed::TouchMove(point);
    }
    _at = point;
}

void Hands::Release()
{
    if (_isHolding)
        InputFeed::TouchUp(_at);
    _isHolding = false;
}

void Hands::Back()
{
    InputFeed::KeyDown(Key::Escape);
    _pendingBackUp = true;
}

void Hands::BeginFrame()
{
    if (_pendingRelease)
        InputFeed::TouchUp(_at);
    if (_pendingBackUp)
        InputFeed::KeyUp(Key::Escape);
    _pendingRelease = _pendingBackUp = false;
}

// Player

namespace {

bool IsFighting(HeroState state)
{
    return state == HeroState::Attack || state == HeroState::Punch || state == HeroState::Hurt ||
           state == HeroState::CounterAttacked || state == HeroState::Dodge;
}

/// The big-boss tutorial has a prompt to come: the player waits for the game to stop and ask.
bool IsTutorialWaiting(const Game::Models::GameModel& model)
{
    return model.IsBigBossTutorial && model.BigBossTutorialStep != BigBossTutorialStep::None;
}

} // namespace

void Player::Act(const Sight& sight, Hands& hands, bool& focus)
{
    if (hands.IsBusy())
        return;
    if (_swipeFrames > 0) {
        // A swipe under way: the finger slides across, then lifts.
        if (--_swipeFrames == 0)
            hands.Release();
        else
            hands.Drag(sight.screenSize *
                       Vec2(0.5f + _swipeSide * 0.08f * static_cast<float>(4 - _swipeFrames), 0.3f));
        return;
    }
    if (_style == Style::Random) {
        Scramble(sight, hands, focus);
        return;
    }
    if (sight.isLoading || !sight.model) {
        hands.Release();
        return;
    }
    if (sight.isAdvertShown) {
        // Sits the advert out, then closes it.
        hands.Release();
        if (++_advertFrames > 160)
            if (Ui::Button* close = sight.FindButton({"Close"})) {
                hands.TapButton(*close);
                _advertFrames = 0;
                _cooldown = 45;
            }
        return;
    }
    _advertFrames = 0;
    const HeroState state = sight.model->HeroState;
    if (state == HeroState::Running && !sight.isPopupOpen) {
        if (_style == Style::Good)
            Steer(sight, hands);
        return;
    }
    hands.Release();
    if (IsFighting(state) && Dodge(sight, hands))
        return;
    if (_cooldown > 0) {
        --_cooldown;
        return;
    }
    if (IsFighting(state) && sight.model->IsBigBossMode()) {
        // Punches only a big boss that can be hit: a tap at an attacking one would end the tutorial's
        // wait for the tiring before it has come.
        const BigBossState boss = sight.model->BigBossState;
        const bool isAsked = !IsTutorialWaiting(*sight.model) || Time::Scale() == 0;
        if ((boss == BigBossState::Tired || boss == BigBossState::Beaten) && isAsked) {
            hands.Tap(sight.screenSize * Vec2(0.5f, 0.4f));
            _cooldown = 4;
        }
        return;
    }
    if (IsFighting(state)) {
        // Taps as fast as a keen player's thumb.
        hands.Tap(sight.screenSize * Vec2(0.5f, 0.4f));
        _cooldown = 4;
        return;
    }
    Press(sight, hands);
}

bool Player::Dodge(const Sight& sight, Hands& hands)
{
    const Game::Models::GameModel& model = *sight.model;
    if (!model.IsBigBossMode() || !sight.bigBossYaw || model.BigBossState != BigBossState::Punch ||
        model.HeroState != HeroState::Attack)
        return false;
    // The hero stands where the boss faces: the punch will land on it.
    const float heroAngle = ToEuler(model.CameraPointerRotation).y + 180;
    if (std::abs(DeltaAngle(heroAngle, *sight.bigBossYaw)) > 30)
        return false;
    // The tutorial asks for right, then left, once it has stopped the game to ask; the idle player does
    // only what it is asked.
    const BigBossTutorialStep step = model.BigBossTutorialStep;
    if (IsTutorialWaiting(model) && Time::Scale() > 0)
        return true;
    if (step == BigBossTutorialStep::FirstAttack)
        _swipeSide = 1;
    else if (step == BigBossTutorialStep::SecondAttack)
        _swipeSide = -1;
    else if (_style == Style::Good && step == BigBossTutorialStep::None)
        // Back and forth, so that the fight stays in front of the camera.
        _swipeSide = ++_dodges % 2 == 0 ? 1.0f : -1.0f;
    else
        return false;
    hands.Drag(sight.screenSize * Vec2(0.5f, 0.3f));
    _swipeFrames = 4;
    return true;
}

void Player::Press(const Sight& sight, Hands& hands)
{
    // The good player takes what it has earned and moves on; the idle one turns every offer down.
    const std::initializer_list<std::string_view> good = {"Claim",   "Continue", "Next", "Close",
                                                          "Restart", "Start",    "Retry"};
    const std::initializer_list<std::string_view> idle = {"Decline", "NoThanks", "Skip", "Close", "Restart",
                                                          "Claim",   "Continue", "Next", "Retry"};
    if (Ui::Button* button = sight.FindButton(_style == Style::Good ? good : idle)) {
        hands.TapButton(*button);
        // Watches what the press brings: the gems' flight, the next screen.
        _cooldown = 150;
        return;
    }
    if (_style == Style::Good && !sight.isPopupOpen && sight.model->HeroState == HeroState::Idle &&
        sight.model->Level != _upgradedLevel) {
        // One upgrade before each run, the kick and the reward in turn, when the panel offers one.
        _upgradedLevel = sight.model->Level;
        const bool kick = sight.model->Level % 2 == 0;
        if (Ui::Button* upgrade =
                sight.FindButton({kick ? "Kick" : "Multiplier", kick ? "Multiplier" : "Kick"})) {
            hands.TapButton(*upgrade);
            _cooldown = 90;
            return;
        }
    }
    if (!sight.isPopupOpen && sight.model->HeroState == HeroState::Idle) {
        // Tap to start.
        hands.Tap(sight.screenSize * Vec2(0.5f, 0.35f));
        _cooldown = 60;
    }
}

void Player::Steer(const Sight& sight, Hands& hands)
{
    // Aims for the mob of the hero's own colour that is cheapest to reach (near ahead, little to the
    // side), and keeps clear of other colours just in front; drags the finger across as far as the
    // hero still has to go.
    const float heroX = sight.model->HeroPosition.x;
    float target = _steerX;
    float best = 1e9f;
    for (const Vec2& mob : sight.friends) {
        if (mob.y < 0.3f)
            continue;
        const float cost = mob.y + std::abs(mob.x - heroX) * 3;
        if (cost < best) {
            best = cost;
            target = mob.x;
        }
    }
    for (const Vec2& foe : sight.foes)
        if (foe.y > 0 && foe.y < 5 && std::abs(foe.x - target) < 1.1f)
            target = foe.x + (target >= foe.x ? 1.2f : -1.2f);
    _steerX = std::clamp(target, -4.0f, 4.0f);
    const float width = sight.screenSize.x;
    if (_fingerX < width * 0.05f || _fingerX > width * 0.95f) {
        // Out of room for the finger: lift it and put it down in the middle again.
        hands.Release();
        _fingerX = width * 0.5f;
        return;
    }
    _fingerX += std::clamp((_steerX - heroX) * width * 0.06f, -width * 0.05f, width * 0.05f);
    hands.Drag({_fingerX, sight.screenSize.y * 0.3f});
}

void Player::Scramble(const Sight& sight, Hands& hands, bool& focus)
{
    std::uniform_real_distribution<float> unit(0, 1);
    const float roll = unit(_random);
    const Vec2 point{unit(_random) * sight.screenSize.x, unit(_random) * sight.screenSize.y};
    if (roll < 0.002f) {
        hands.Release();
        hands.Back();
    } else if (roll < 0.003f) {
        focus = !focus;
    } else if (roll < 0.05f) {
        hands.Release();
        hands.Tap(point);
    } else if (roll < 0.2f) {
        hands.Drag(point);
    } else if (roll < 0.25f) {
        hands.Release();
    }
}

} // namespace Autoplay
