#include "autoplay.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scenes.h"
#include "game/components/buttons/cta_button.h"
#include "game/world/obstacles/obstacles_controller.h"
#include "ui/popups/input_code_popup_view.h"
#include "ui/popups/redeem_popup_view.h"
#include "ui/skin_shop/skin_shop_item_view.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using Game::Constants::BigBossState;
using Game::Constants::BigBossTutorialStep;
using Game::Constants::HeroState;

namespace Autoplay {

// Hands

namespace {

/// How long a paced finger or key stays down for a tap.
constexpr double TapLength = 0.05;

} // namespace

void Hands::Down(Vec2 point)
{
    if (_kind == Kind::Mouse) {
        InputFeed::MouseMove(point);
        InputFeed::KeyDown(Key::Mouse);
    }
    InputFeed::TouchDown(point);
}

void Hands::Move(Vec2 point)
{
    if (_kind == Kind::Mouse)
        InputFeed::MouseMove(point);
    InputFeed::TouchMove(point);
}

void Hands::Up(Vec2 point)
{
    if (_kind == Kind::Mouse)
        InputFeed::KeyUp(Key::Mouse);
    InputFeed::TouchUp(point);
}

bool Hands::CanPress() const
{
    return !IsPaced() || Time::UnscaledNow() + _pace.reaction >= _lastPress + _pace.pressGap;
}

void Hands::Send(Motion::Kind kind, double delay, Vec2 point, Key key)
{
    double at = Time::UnscaledNow() + _pace.reaction + delay;
    if (!_motions.empty())
        at = std::max(at, _motions.back().at);
    if (kind == Motion::Kind::Down || kind == Motion::Kind::KeyDown)
        _lastPress = at;
    _motions.push_back({.at = at, .kind = kind, .point = point, .key = key});
}

void Hands::Tap(Vec2 point)
{
    if (IsPaced()) {
        if (!CanPress())
            return;
        if (_isHolding)
            Send(Motion::Kind::Up, 0, _at);
        _isHolding = false;
        Send(Motion::Kind::Down, 0, point);
        Send(Motion::Kind::Up, TapLength, point);
        _at = point;
        return;
    }
    Down(point);
    _at = point;
    _pendingRelease = true;
}

void Hands::TapButton(const Ui::Button& button)
{
    Tap(Ui::RectOf(button.GetEntity()).ScreenRect().Center());
}

void Hands::Drag(Vec2 point)
{
    if (IsPaced()) {
        if (!_isHolding) {
            if (!CanPress())
                return;
            Send(Motion::Kind::Down, 0, point);
            _isHolding = true;
        } else {
            Send(Motion::Kind::Move, 0, point);
        }
        _at = point;
        return;
    }
    if (!_isHolding) {
        if (Time::FrameCount() - _liftedFrame < 2)
            return;
        Down(point);
        _isHolding = true;
    } else {
        Move(point);
    }
    _at = point;
}

void Hands::Release()
{
    if (_isHolding) {
        if (IsPaced())
            Send(Motion::Kind::Up, 0, _at);
        else {
            Up(_at);
            _liftedFrame = Time::FrameCount();
        }
    }
    _isHolding = false;
}

void Hands::PressKey(Key key)
{
    if (IsPaced()) {
        if (!CanPress())
            return;
        Send(Motion::Kind::KeyDown, 0, {}, key);
        Send(Motion::Kind::KeyUp, TapLength, {}, key);
        return;
    }
    InputFeed::KeyDown(key);
    _pendingKey = key;
}

void Hands::HoldKey(Key key)
{
    InputFeed::KeyDown(key);
}

void Hands::LetGoKey(Key key)
{
    InputFeed::KeyUp(key);
}

void Hands::Point(Vec2 point)
{
    InputFeed::MouseMove(point);
    _at = point;
}

void Hands::BeginFrame()
{
    if (_pendingRelease) {
        Up(_at);
        _liftedFrame = Time::FrameCount();
    }
    if (_pendingKey)
        InputFeed::KeyUp(*_pendingKey);
    _pendingRelease = false;
    _pendingKey.reset();
    // A frame sees at most one press or release, and a finger once lifted stays off the glass for a whole
    // frame: lifted and put down again at once, it would read to the game as a slide.
    bool hasChanged = false;
    while (!_motions.empty() && _motions.front().at <= Time::UnscaledNow()) {
        const Motion& motion = _motions.front();
        const bool isChange = motion.kind != Motion::Kind::Move;
        if (isChange && hasChanged)
            break;
        if (motion.kind == Motion::Kind::Down && Time::FrameCount() - _liftedFrame < 2)
            break;
        if (motion.kind == Motion::Kind::Up)
            _liftedFrame = Time::FrameCount();
        hasChanged |= isChange;
        switch (motion.kind) {
        case Motion::Kind::Down: Down(motion.point); break;
        case Motion::Kind::Move: Move(motion.point); break;
        case Motion::Kind::Up: Up(motion.point); break;
        case Motion::Kind::KeyDown: InputFeed::KeyDown(motion.key); break;
        case Motion::Kind::KeyUp: InputFeed::KeyUp(motion.key); break;
        }
        _motions.pop_front();
    }
}

// Player

namespace {

using Game::Views::Gameplay::Obstacles::ObstacleView;

/// Obstacles nearer ahead than this take over the steering.
constexpr float ObstacleSight = 24;
/// How far before and past its centre an obstacle can reach the hero.
constexpr float ObstacleReach = 7.5f;
constexpr float LaneStep = 0.25f;
constexpr float MaxLane = 3.5f;
/// How much of a finger's travel across the screen the hero follows, at its own depth.
constexpr float SteeringFactor = 0.9f;
/// How fast the hero can be counted on to cross the road, in metres a second.
constexpr float CrossingSpeed = 10;

/// Whether a hero standing at (x, z) of the level, of the scale, touches the harmful part as it
/// stands now. The hero is a vertical capsule; a little room is kept around it.
bool Touches(const Engine::Entity& part, Vec3 hero, float scale)
{
    const float radius = 0.32f * scale + 0.15f;
    const Mat4 toPart = glm::inverse(part.WorldMatrix());
    for (const float height : {0.3f, 0.9f, 1.6f}) {
        const Vec3 point = hero + Vec3(0, height * scale, 0);
        if (const auto* box = part.Get<Engine::BoxCollider>()) {
            // In the part's space, against the box grown by the room (the parts are not scaled).
            const Vec3 local = Vec3(toPart * Vec4(point, 1)) - box->Center();
            const Vec3 half = box->Size() * 0.5f + Vec3(radius);
            if (std::abs(local.x) < half.x && std::abs(local.y) < half.y && std::abs(local.z) < half.z)
                return true;
        } else if (const auto* ball = part.Get<Engine::SphereCollider>()) {
            const Vec3 centre = Vec3(part.WorldMatrix() * Vec4(ball->Center(), 1));
            if (glm::length(point - centre) < ball->Radius() + radius)
                return true;
        }
    }
    return false;
}

/// Poses the obstacle as it will stand when the hero is at each step of its way past it, and keeps
/// the lanes in which no harmful part meets the hero; then poses it back for the hero's place now.
std::vector<float> SafeLanes(ObstacleView& obstacle, const Sight& sight)
{
    const float period = Game::Controllers::Gameplay::ObstaclesController::GetPeriod(
        *sight.obstaclesSettings, obstacle.Type, sight.model->Level);
    const float centre = obstacle.GetEntity().Position().z;
    const int lanes = static_cast<int>(2 * MaxLane / LaneStep) + 1;
    std::vector<bool> isSafe(static_cast<size_t>(lanes), true);
    const auto phaseAt = [&](float heroZ) {
        return Game::Controllers::Gameplay::ObstaclesController::GetPhase(centre - heroZ, period);
    };
    for (float z = centre - ObstacleReach; z <= centre + ObstacleReach; z += 0.2f) {
        obstacle.UpdatePosition(phaseAt(z));
        for (int i = 0; i < lanes; ++i)
            for (const auto* trigger : obstacle.Triggers())
                if (Touches(trigger->GetEntity(), {-MaxLane + LaneStep * static_cast<float>(i), 0, z},
                            sight.heroScale))
                    isSafe[static_cast<size_t>(i)] = false;
    }
    obstacle.UpdatePosition(phaseAt(sight.model->HeroPosition.z));
    std::vector<float> safe;
    for (int i = 0; i < lanes; ++i)
        if (isSafe[static_cast<size_t>(i)])
            safe.push_back(-MaxLane + LaneStep * static_cast<float>(i));
    return safe;
}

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
    // An advert covers everything, a red-packet window too: it is sat out first.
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
    if (state != HeroState::Idle)
        _hasAskedOffer = false;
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

bool Player::AnswerSpecialPopups(const Sight& sight, Hands& hands)
{
    // Each is looked at first, as a player reads it.
    if (Ui::Button* next = sight.FindButtonUnder("GuidePopup", {"ContinueButton"})) {
        if (++_readingFrames < 45)
            return true;
        _readingFrames = 0;
        hands.TapButton(*next);
        _cooldown = 60;
        return true;
    }
    Ui::Button* take = sight.FindButtonUnder("CharacterPopup", {"RewardButton"});
    if (!take)
        return false;
    if (++_readingFrames < 45)
        return true;
    // A free character shows no hint of a video and can only be taken; a paid one is turned down by
    // both players, once its close button has come, unless they were told to take it.
    const Entity* tips = take->GetEntity().Parent()->Find("Tips");
    if ((tips && !tips->IsActiveSelf()) || _takesCharacters) {
        hands.TapButton(*take);
        _cooldown = 90;
        _readingFrames = 0;
    } else if (Ui::Button* close = sight.FindButtonUnder("CharacterPopup", {"CloseButton"})) {
        hands.TapButton(*close);
        _cooldown = 90;
        _readingFrames = 0;
    }
    return true;
}

void Player::Press(const Sight& sight, Hands& hands)
{
    if (AnswerRedPackets(sight, hands))
        return;
    if (AnswerSpecialPopups(sight, hands))
        return;
    // The good player takes what it has earned, and rage when it is offered, and moves on; the idle one
    // turns every offer down.
    const std::initializer_list<std::string_view> good = {"Claim", "Continue", "Next",  "RageButton",
                                                          "Close", "Restart",  "Start", "Retry"};
    const std::initializer_list<std::string_view> idle = {"Decline", "NoThanks", "Skip", "Close", "Restart",
                                                          "Claim",   "Continue", "Next", "Retry"};
    if (PressRedeemChain(sight, hands))
        return;
    if (_revive != Revive::AsStyle)
        if (Ui::Button* button =
                sight.FindButtonUnder("RevivePopup", {_revive == Revive::Take ? "Watch" : "Cancel"})) {
            hands.TapButton(*button);
            _cooldown = 150;
            return;
        }
    if (HatPopupAndShop(sight, hands)) {
        _cooldown = 90;
        return;
    }
    if (VisitChestRoom(sight, hands))
        return;
    if (Ui::Button* button = sight.FindButton(_style == Style::Good ? good : idle)) {
        hands.TapButton(*button);
        // Watches what the press brings: the gems' flight, the next screen.
        _cooldown = 150;
        return;
    }
    if (!_hasSeenSettings && !sight.isPopupOpen && sight.model->HeroState == HeroState::Idle)
        if (Ui::Button* settings = sight.FindButton({"SettingsButton"})) {
            // Once a game, as a new player looks around: the settings open, and Close takes them away.
            _hasSeenSettings = true;
            hands.TapButton(*settings);
            _cooldown = 90;
            return;
        }
    if (_style == Style::Good && !sight.isPopupOpen && sight.model->HeroState == HeroState::Idle) {
        // Before each run it buys what the gems afford, the kick and the reward in turn.
        const int gems = sight.model->GemsBalance;
        const bool isKickFirst = _upgrades % 2 == 0;
        for (const bool isKick : {isKickFirst, !isKickFirst}) {
            if (gems < (isKick ? sight.kickPrice : sight.multiplierPrice) || sight.kickPrice == 0)
                continue;
            if (Ui::Button* upgrade = sight.FindButton({isKick ? "Kick" : "Multiplier"})) {
                hands.TapButton(*upgrade);
                ++_upgrades;
                _cooldown = 45;
                return;
            }
        }
    }
    if (_offersCharacters && !_hasAskedOffer && !sight.isPopupOpen &&
        sight.model->HeroState == HeroState::Idle) {
        _hasAskedOffer = true;
        hands.PressKey(Key('4'));
        _cooldown = 30;
        return;
    }
    if (!sight.isPopupOpen && sight.model->HeroState == HeroState::Idle) {
        // Tap to start.
        hands.Tap(sight.screenSize * Vec2(0.5f, 0.35f));
        _cooldown = 60;
    }
}

bool Player::AnswerRedPackets(const Sight& sight, Hands& hands)
{
    // A red packet closes only by being claimed; the cash-out window that follows is closed again,
    // since its withdraw button never pays.
    Ui::Button* button = sight.FindButtonUnder("HongbaoWin", {"HongbaoClaim"});
    if (!button)
        button = sight.FindButtonUnder("TixianWin", {"TixianClose"});
    if (!button)
        return false;
    hands.TapButton(*button);
    _cooldown = 60;
    return true;
}

bool Player::VisitChestRoom(const Sight& sight, Hands& hands)
{
    constexpr std::string_view Room = "ChestRoomPopup";
    if (!sight.isChestRoomOpen) {
        _hasTakenMoreKeys = false;
        return false;
    }
    // A chest answers only while a key is left; a short wait lets each opening finish.
    if (Ui::Button* chest = sight.FindButtonUnder(Room, {"ChestButton"})) {
        hands.TapButton(*chest);
        _cooldown = 40;
        return true;
    }
    Ui::Button* button = nullptr;
    if (_style == Style::Good) {
        if (!_hasTakenMoreKeys)
            if ((button = sight.FindButtonUnder(Room, {"MoreKeys"})))
                _hasTakenMoreKeys = true;
        if (!button)
            button = sight.FindButtonUnder(Room, {"ClaimMultiplied", "NoThanks", "ClaimPlain"});
    } else {
        button = sight.FindButtonUnder(Room, {"NoThanks", "ClaimPlain"});
    }
    // Waits in the room for the button it wants, such as a decline that comes after the offer.
    if (!button)
        return true;
    hands.TapButton(*button);
    _cooldown = 150;
    return true;
}

bool Player::PressRedeemChain(const Sight& sight, Hands& hands)
{
    using Game::Views::Canvas::InputCodePopupView;
    using Game::Views::Canvas::RedeemPopupView;
    const bool isGood = _style == Style::Good;
    for (const InputCodePopupView* keypad : Scenes::FindAll<InputCodePopupView>())
        if (keypad->IsContentShown()) {
            // The good player types the code that it saw, a touch a digit; the idle one closes.
            std::string word = "CloseButton";
            const std::string& typed = keypad->InputNumbers();
            if (isGood && !_code.empty()) {
                if (typed == _code)
                    word = "RedeemButton";
                else if (typed.size() < _code.size() && _code.starts_with(typed))
                    word = std::string(1, _code[typed.size()]);
                else
                    word = "ClearButton";
            }
            if (Ui::Button* button = sight.FindButtonUnder("InputCodePopup", {word})) {
                hands.TapButton(*button);
                if (word == "RedeemButton")
                    _code.clear();
                _cooldown = 20;
            }
            return true;
        }
    for (const RedeemPopupView* popup : Scenes::FindAll<RedeemPopupView>())
        if (popup->IsShown()) {
            Ui::Button* button = nullptr;
            if (isGood) {
                if ((button = sight.FindButtonUnder("RedeemPopup", {"RedeemButton"})))
                    _code = popup->NumbersText();
                else
                    button = sight.FindButtonUnder("RedeemPopup", {"RewardButton", "CloseButton"});
            } else {
                button = sight.FindButtonUnder("RedeemPopup", {"CloseButton"});
            }
            if (button) {
                hands.TapButton(*button);
                _cooldown = 60;
            }
            return true;
        }
    return false;
}

bool Player::HatPopupAndShop(const Sight& sight, Hands& hands)
{
    using Game::Features::SkinShop::DataTypes::SkinShopItemState;
    using Game::Features::SkinShop::Views::SkinShopItemView;
    // The good player wears the hat it is offered; the idle one leaves it, unless wearing it is the only
    // way on.
    if (_style == Style::Good) {
        if (Ui::Button* wear = sight.FindButtonUnder("SkinPopup", {"Wear"})) {
            hands.TapButton(*wear);
            return true;
        }
    } else if (Ui::Button* button = sight.FindButtonUnder("SkinPopup", {"Cancel", "Wear"})) {
        const bool isOnlyWay =
            button->GetEntity().Name() == "Wear" &&
            !button->GetEntity().Get<Game::Components::Buttons::CtaButton>()->IsAdsAvailable();
        if (button->GetEntity().Name() == "Cancel" || isOnlyWay) {
            hands.TapButton(*button);
            return true;
        }
    }
    if (_style != Style::Good)
        return false;
    // Once in a game, with the shop's mark showing an affordable hat: the shop opens, the cheapest hat
    // that the gems buy is bought and worn, and the shop closes.
    if (!sight.isPopupOpen && sight.model->HeroState == HeroState::Idle && !_hasShopped && !_leavesShopping)
        if (Ui::Button* shop = sight.FindButton({"SkinShopButton"}))
            if (const Entity* mark = shop->GetEntity().Find("Indicator"); mark && mark->IsActiveSelf()) {
                hands.TapButton(*shop);
                _hasShopped = true;
                _hasBoughtHat = false;
                return true;
            }
    if (!_hasShopped)
        return false;
    if (!_hasBoughtHat) {
        Ui::Button* cheapest = nullptr;
        int lowest = 0;
        for (Ui::Button* button : sight.buttons) {
            const SkinShopItemView* tile = button->GetEntity().Get<SkinShopItemView>();
            if (!tile || tile->GetState() != SkinShopItemState::Unlocked || !tile->IsAvailable())
                continue;
            if (!cheapest || tile->Cost < lowest) {
                cheapest = button;
                lowest = tile->Cost;
            }
        }
        if (cheapest) {
            hands.TapButton(*cheapest);
            _hasBoughtHat = true;
            ++_hatsBought;
            return true;
        }
    }
    if (Ui::Button* close = sight.FindButtonUnder("SkinShopPopup", {"Close"})) {
        hands.TapButton(*close);
        _hasBoughtHat = true;
        return true;
    }
    // Waits in the open shop for its close button.
    return sight.FindButtonUnder("SkinShopPopup", {"Hat"}) != nullptr;
}

void Player::Steer(const Sight& sight, Hands& hands)
{
    // Aims for the mob of the hero's own colour that is cheapest to reach (near ahead, little to the
    // side), or a gem where no such mob is near, and keeps clear of other colours just in front; drags
    // the finger across as far as the hero still has to go.
    const float heroX = sight.model->HeroPosition.x;
    const float dt = Time::UnscaledDeltaTime();
    if (dt > 0 && sight.model->HeroPosition.z > _lastHeroZ)
        _forwardSpeed = Lerp(_forwardSpeed, (sight.model->HeroPosition.z - _lastHeroZ) / dt, 0.1f);
    _lastHeroZ = sight.model->HeroPosition.z;
    // Plans from where the finger has already sent the hero, and passes over what the hero can no longer
    // reach: the touch lands late, and the hero crosses the road at a limited speed.
    const float fromX = hands.IsHolding() ? _aimX : heroX;
    const float late = static_cast<float>(hands.Reaction());
    // Where the hero will be across the road when it is so far ahead, on its way to x: it holds its line
    // until the touch lands, then crosses as fast as it can.
    const auto wayTo = [&](float x, float ahead) {
        const float crossing = std::max(0.0f, ahead / std::max(_forwardSpeed, 1.0f) - late) * CrossingSpeed;
        return fromX + std::clamp(x - fromX, -crossing, crossing);
    };
    // A way that runs into mobs of another colour costs the hero more than the mob at its end brings: it
    // is worth taking only when nothing better is near.
    const float room = 0.7f + 0.35f * sight.heroScale;
    const auto isBlocked = [&](const Vec2& item) {
        return std::ranges::any_of(sight.foes, [&](const Vec2& foe) {
            return foe.y > 0 && foe.y < item.y + 0.5f && std::abs(foe.x - wayTo(item.x, foe.y)) < room;
        });
    };
    float target = _steerX;
    float best = 1e9f;
    const auto consider = [&](const Vec2& item, float weight) {
        const float across = std::max(0.0f, std::abs(item.x - fromX) - 0.5f);
        if (item.y < 0.3f + _forwardSpeed * (late + across / CrossingSpeed))
            return;
        const float cost = (item.y + std::abs(item.x - fromX) * 3) * (isBlocked(item) ? 4 : weight);
        if (cost < best) {
            best = cost;
            target = item.x;
        }
    };
    for (const Vec2& mob : sight.friends)
        consider(mob, 1);
    for (const Vec2& gem : sight.gems)
        consider(gem, 2.5f);
    // An egg is worth more than any mob: it brings a digit of a code.
    for (const Vec2& egg : sight.eggs)
        consider(egg, 0.15f);
    if (sight.key && best > sight.key->y + 4)
        // A key with nothing better near: worth the detour.
        target = sight.key->x;
    const float near = 5 + _forwardSpeed * late;
    for (const Vec2& foe : sight.foes)
        if (foe.y > 0 && foe.y < near && std::abs(foe.x - target) < 1.1f)
            target = foe.x + (target >= foe.x ? 1.2f : -1.2f);
    target = AroundLava(sight, std::clamp(target, -4.0f, 4.0f));
    if (const std::optional<float> lane = ObstacleLane(sight))
        // Past an obstacle the hero holds the lane.
        target = *lane;
    _steerX = std::clamp(target, -4.0f, 4.0f);
    const float width = sight.screenSize.x;
    if (_fingerX < width * 0.05f || _fingerX > width * 0.95f) {
        // Out of room for the finger: lift it and put it down in the middle again. The hero stays where
        // the finger has sent it.
        hands.Release();
        _fingerX = width * 0.5f;
        _isLifted = true;
        return;
    }
    const float metresPerPixel =
        (sight.metresPerPixel > 0 ? sight.metresPerPixel : 0.01f) * SteeringFactor * _reach;
    if (!hands.IsHolding() && !_isLifted)
        _aimX = _restX = heroX;
    _isLifted = false;
    // The hero comes to rest where the finger has sent it, unless the road's edge or a ridge holds it
    // back: once it has stood still for a moment after the finger's last travel could have reached it,
    // where it stands is where the finger has it. How far it went beside how far it was sent teaches the
    // player the finger's reach, as a person learns it in the first seconds.
    _stillFrames = std::abs(heroX - _seenX) < 0.005f ? _stillFrames + 1 : 0;
    _seenX = heroX;
    if (_stillFrames >= 5 && Time::UnscaledNow() - _aimMovedAt > hands.Reaction() + 0.2) {
        const float sent = _aimX - _restX;
        const float went = heroX - _restX;
        // A ridge or the road's edge that held the hero back teaches nothing: far-off answers are left out.
        if (const float ratio = went / sent;
            std::abs(sent) > 0.3f && std::abs(heroX) < 3.3f && ratio > 0.5f && ratio < 2.5f)
            _reach = std::clamp(_reach * std::sqrt(ratio), 0.5f, 4.0f);
        _aimX = _restX = heroX;
    }
    // The finger goes as far as the hero still has to go, counted from where the finger has already
    // sent it, and not from where the hero is seen, which is late.
    const float step = std::clamp((_steerX - _aimX) / metresPerPixel, -width * 0.05f, width * 0.05f);
    _fingerX += step;
    _aimX += step * metresPerPixel;
    if (step != 0)
        _aimMovedAt = Time::UnscaledNow();
    hands.Drag({_fingerX, sight.screenSize.y * 0.3f});
}

float Player::AroundLava(const Sight& sight, float target) const
{
    // Lava counts from a little behind to as far ahead as the hero needs to get clear of it sideways.
    const float heroX = sight.model->HeroPosition.x;
    const auto burns = [&sight](float x, float ahead) {
        for (const Sight::Area& area : sight.lava)
            if (area.z.y > -0.6f && area.z.x < ahead && x > area.x.x - 0.5f && x < area.x.y + 0.5f)
                return true;
        return false;
    };
    const auto lane = [&](float x) { return burns(x, 9) || burns((x + heroX) * 0.5f, 4); };
    if (!lane(target))
        return target;
    // The free place across the road nearest to the target.
    float best = target;
    float bestCost = 1e9f;
    for (float x = -4; x <= 4.01f; x += 0.25f)
        if (!lane(x) && std::abs(x - target) < bestCost) {
            bestCost = std::abs(x - target);
            best = x;
        }
    return best;
}

std::optional<float> Player::ObstacleLane(const Sight& sight)
{
    if (!sight.obstaclesSettings)
        return std::nullopt;
    if (sight.model->Level != _lanesLevel) {
        _lanesLevel = sight.model->Level;
        _safeLanes.clear();
    }
    const Vec3 hero = sight.model->HeroPosition;
    ObstacleView* next = nullptr;
    for (ObstacleView* obstacle : sight.obstacles) {
        const float ahead = obstacle->GetEntity().Position().z - hero.z;
        if (obstacle->GetEntity().IsActiveInHierarchy() && ahead > -ObstacleReach && ahead < ObstacleSight &&
            (!next || ahead < next->GetEntity().Position().z - hero.z))
            next = obstacle;
    }
    if (!next)
        return std::nullopt;
    if (next->IsEnabled() && next->HasButton()) {
        const Vec3 button = next->Button()->GetEntity().Position();
        if (button.z > hero.z - 0.5f)
            return button.x;
    }
    if (!next->IsEnabled())
        return std::nullopt;
    auto found = _safeLanes.find(next);
    if (found == _safeLanes.end())
        found = _safeLanes.emplace(next, SafeLanes(*next, sight)).first;
    const std::vector<float>& safe = found->second;
    if (safe.empty())
        return std::nullopt;
    // The middle of the run of safe lanes nearest the hero.
    float best = safe.front();
    float bestCost = 1e9f;
    for (size_t i = 0; i < safe.size();) {
        size_t end = i + 1;
        while (end < safe.size() && safe[end] - safe[end - 1] < LaneStep * 1.5f)
            ++end;
        const float middle = (safe[i] + safe[end - 1]) * 0.5f;
        const float width = safe[end - 1] - safe[i];
        const float cost = std::abs(middle - hero.x) - width;
        if (cost < bestCost) {
            bestCost = cost;
            best = middle;
        }
        i = end;
    }
    return best;
}

void Player::Scramble(const Sight& sight, Hands& hands, bool& focus)
{
    std::uniform_real_distribution<float> unit(0, 1);
    const float roll = unit(_random);
    const Vec2 point{unit(_random) * sight.screenSize.x, unit(_random) * sight.screenSize.y};
    if (!focus) {
        // Away for a moment, half a second on average: a game left unfocused for long only waits.
        if (roll < 0.03f)
            focus = true;
        return;
    }
    if (roll < 0.002f) {
        hands.Release();
        hands.Back();
    } else if (roll < 0.003f) {
        hands.Release();
        focus = false;
    } else if (roll < 0.04f) {
        hands.Release();
        hands.Tap(point);
    } else if (roll < 0.05f) {
        // Now and then one of the buttons shown, whatever it does: a stray finger alone hardly ever
        // finds a window's small close button, and would sit in front of it for good.
        hands.Release();
        if (sight.buttons.empty())
            hands.Tap(point);
        else
            hands.TapButton(
                *sight.buttons[std::uniform_int_distribution<size_t>(0, sight.buttons.size() - 1)(_random)]);
    } else if (roll < 0.2f) {
        hands.Drag(point);
    } else if (roll < 0.25f) {
        hands.Release();
    }
}

} // namespace Autoplay
