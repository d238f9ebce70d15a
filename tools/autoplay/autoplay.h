#pragma once

#include "engine/canvas/button.h"
#include "engine/input/input.h"
#include "engine/math/vectors.h"
#include "game/data/game_enums.h"
#include "game/data/game_model.h"
#include "game/data/obstacles_settings.h"
#include "game/world/camera/game_camera_type.h"
#include "game/world/obstacles/obstacle_view.h"

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

/// The automatic player: it plays the real game from the loader on, reading the scene to decide, and
/// acting only as a player would, through touches and the back key. Screen points are pixels from the
/// bottom left.
namespace Autoplay {

/// What a player can see this frame.
struct Sight {
    bool isLoading = true;
    const Game::Models::GameModel* model = nullptr;
    /// Buttons that are shown and answer, topmost canvas first.
    std::vector<Engine::Ui::Button*> buttons;
    /// A popup or window is in front of the road.
    bool isPopupOpen = false;
    /// The chest room is up.
    bool isChestRoomOpen = false;
    /// An advert card is up; a rewarded one pays only when closed after its countdown.
    bool isAdvertShown = false;
    Engine::Vec2 screenSize{540, 960};
    /// Where the hero stands on the screen, and where its next mobs of its own colour and of other
    /// colours are, in road metres across (x) and ahead (z) of the hero.
    std::optional<Engine::Vec2> heroOnScreen;
    std::vector<Engine::Vec2> friends;
    std::vector<Engine::Vec2> foes;
    /// The lava boxes from just behind the hero to 30 m ahead: x across the road from min to max, and
    /// z from min to max ahead of the hero.
    struct Area {
        Engine::Vec2 x;
        Engine::Vec2 z;
    };
    std::vector<Area> lava;
    /// The nearest key not yet taken within 30 m ahead: x across, z ahead of the hero.
    std::optional<Engine::Vec2> key;
    /// The level's obstacles that stand, with what times their movement.
    std::vector<Game::Views::Gameplay::Obstacles::ObstacleView*> obstacles;
    const Game::Configs::ObstaclesSettings* obstaclesSettings = nullptr;
    /// The hero's scale, which its collider follows.
    float heroScale = 1;
    /// The gems not yet picked up, in the same measure.
    std::vector<Engine::Vec2> gems;
    /// The eggs on the road not yet picked up, in the same measure.
    std::vector<Engine::Vec2> eggs;
    /// The camera of the rig that the game has asked for.
    std::optional<Game::Constants::GameCameraType> camera;
    /// The big boss's yaw while it stands in the level, in degrees: it punches where it faces.
    std::optional<float> bigBossYaw;
    /// How far across the road, in metres at the hero's depth, a pixel on the screen spans: where the
    /// finger's travel starts from; the player learns the rest of its reach by feel.
    float metresPerPixel = 0;
    /// The record wall stands on the finish track.
    bool isRecordWallShown = false;
    /// What the next kick and reward multiplier upgrades cost, as their buttons show.
    int kickPrice = 0;
    int multiplierPrice = 0;

    /// The first shown button whose entity's name contains one of the words, in the words' order.
    Engine::Ui::Button* FindButton(std::initializer_list<std::string_view> words) const;
    /// The same, among the buttons below the named entity.
    Engine::Ui::Button* FindButtonUnder(std::string_view ancestor,
                                        std::initializer_list<std::string_view> words) const;
};

Sight Look(Engine::Vec2 screenSize);

/// How fast a player's hands may go. Zero for both: as fast as the frames allow.
struct Pace {
    /// The shortest time from one press (a touch or a key going down) to the next, in real seconds.
    double pressGap = 0;
    /// What the player decides on a frame reaches the screen this many real seconds later: it acts on
    /// what it saw that long ago.
    double reaction = 0;
};

/// A finger and the back key, or, in the authoring tool, the mouse and the keyboard: the mouse's left
/// button goes down and up as a key does and presses as a finger, as the window hands it on. A press
/// and its release never share a frame.
class Hands {
public:
    enum class Kind { Finger, Mouse };
    explicit Hands(Kind kind = Kind::Finger, Pace pace = {}) : _kind(kind), _pace(pace) {}
    explicit Hands(Pace pace) : Hands(Kind::Finger, pace) {}

    void Tap(Engine::Vec2 point);
    void TapButton(const Engine::Ui::Button& button);
    /// Holds the finger down and slides it to the point; the first call presses.
    void Drag(Engine::Vec2 point);
    void Release();
    void Back() { PressKey(Engine::Key::Escape); }
    /// A key of the keyboard, down and up again in the next frame.
    void PressKey(Engine::Key key);
    /// A key held down until let go, as Control is for a shortcut.
    void HoldKey(Engine::Key key);
    void LetGoKey(Engine::Key key);
    /// The mouse moves with no button held.
    void Point(Engine::Vec2 point);
    bool IsBusy() const { return _pendingRelease || _pendingKey.has_value(); }
    /// Whether the finger is down, or on its way down.
    bool IsHolding() const { return _isHolding; }
    /// How long after a decision its touch lands.
    double Reaction() const { return _pace.reaction; }
    /// Whether a press now would keep to the pace; a press that would not is left out.
    bool CanPress() const;
    /// Once a frame, before the frame runs: lets go of what the last frame pressed, and passes on the
    /// touches whose time has come.
    void BeginFrame();

private:
    void Down(Engine::Vec2 point);
    void Move(Engine::Vec2 point);
    void Up(Engine::Vec2 point);

    Kind _kind;
    /// A touch or key on its way to the screen, when the hands keep a pace.
    struct Motion {
        enum class Kind { Down, Move, Up, KeyDown, KeyUp };
        double at = 0;
        Kind kind = Kind::Down;
        Engine::Vec2 point{};
        Engine::Key key{};
    };
    bool IsPaced() const { return _pace.pressGap > 0 || _pace.reaction > 0; }
    /// Queues a motion for its time, never before one queued earlier.
    void Send(Motion::Kind kind, double delay, Engine::Vec2 point = {}, Engine::Key key = {});

    Pace _pace;
    std::deque<Motion> _motions;
    double _lastPress = -1e9;
    long _liftedFrame = -10;
    bool _isHolding = false;
    bool _pendingRelease = false;
    std::optional<Engine::Key> _pendingKey;
    Engine::Vec2 _at{};
};

enum class Style { Good, Idle, Random };
/// What to do when the revive popup offers a second chance: as the style would (wait for the offer to
/// run out), take it for a video, or turn it down at once.
enum class Revive { AsStyle, Take, Decline };

class Player {
public:
    /// With `offersCharacters`, the player presses the developer's key 4 before each run, which offers
    /// a special character; with `takesCharacters` it takes also those that cost a video.
    Player(Style style, unsigned seed, Revive revive = Revive::AsStyle, bool offersCharacters = false,
           bool takesCharacters = false)
        : _style(style), _revive(revive), _offersCharacters(offersCharacters),
          _takesCharacters(takesCharacters), _random(seed)
    {}

    /// Decides this frame's touches. `focus` is set to what the window's focus should become.
    void Act(const Sight& sight, Hands& hands, bool& focus);
    /// Leaves the hat shop to whoever drives the player, as a scenario does.
    void LeaveShopping() { _leavesShopping = true; }
    /// The hats that it has bought in the shop so far.
    int HatsBought() const { return _hatsBought; }

private:
    void Steer(const Sight& sight, Hands& hands);
    /// The target, or the nearest place across the road that keeps the hero out of the lava ahead.
    float AroundLava(const Sight& sight, float target) const;
    /// Swipes out of the way of a big boss's punch that faces the hero; true when it has.
    bool Dodge(const Sight& sight, Hands& hands);
    void Press(const Sight& sight, Hands& hands);
    /// Answers the hat popup, and pays the hat shop its one visit; true when it has acted or waits.
    bool HatPopupAndShop(const Sight& sight, Hands& hands);
    /// Answers the guide and the special-character offer; true when one of them is open.
    bool AnswerSpecialPopups(const Sight& sight, Hands& hands);
    /// Gets through a red-packet window that shows; false when none does.
    bool AnswerRedPackets(const Sight& sight, Hands& hands);
    /// Opens the chest room's chests while keys last, then asks for more keys or claims; true while the
    /// room is up.
    bool VisitChestRoom(const Sight& sight, Hands& hands);
    /// Answers the redeem popup, the code's keypad and the success popup; true when one of them is up.
    bool PressRedeemChain(const Sight& sight, Hands& hands);
    void Scramble(const Sight& sight, Hands& hands, bool& focus);
    /// Where to run past the next obstacle, when one is near: on its button while it has one that is
    /// still to come, else in the middle of the safe lane nearest the hero.
    std::optional<float> ObstacleLane(const Sight& sight);

    Style _style;
    Revive _revive;
    bool _offersCharacters;
    bool _takesCharacters;
    /// Whether this attempt's character offer was asked for.
    bool _hasAskedOffer = false;
    /// Frames for which the open guide or offer has been looked at.
    int _readingFrames = 0;
    std::mt19937 _random;
    /// Frames to wait before the next press, so that each screen is seen settle.
    int _cooldown = 30;
    /// The upgrades that it has bought.
    int _upgrades = 0;
    /// The good player visits the hat shop once, and buys one hat there.
    bool _hasShopped = false;
    bool _leavesShopping = false;
    bool _hasBoughtHat = false;
    int _hatsBought = 0;
    /// Whether it has opened the settings popup yet.
    bool _hasSeenSettings = false;
    /// The good player has taken more keys for a video in the chest room's present visit.
    bool _hasTakenMoreKeys = false;
    /// Frames for which an advert card has been up.
    int _advertFrames = 0;
    /// The safe lanes of each obstacle of the level, worked out once as it comes near.
    std::map<const void*, std::vector<float>> _safeLanes;
    int _lanesLevel = -1;
    float _steerX = 0;
    float _fingerX = -1;
    /// Where the finger's travel since it went down has sent the hero across the road, from where it
    /// last stood still, and how far off the finger's reach the player has found the sight's measure.
    float _aimX = 0;
    float _restX = 0;
    float _reach = 1;
    /// The finger was lifted only to be put down again: the hero is where it was sent.
    bool _isLifted = false;
    /// When the finger last travelled, and how long the hero has been seen standing still across the road.
    double _aimMovedAt = 0;
    float _seenX = 0;
    int _stillFrames = 0;
    /// How fast the hero runs down the road, as seen, in metres a second.
    float _lastHeroZ = 0;
    float _forwardSpeed = 10;
    /// Frames left of a dodging swipe, and the way it goes (+1 right, −1 left).
    int _swipeFrames = 0;
    float _swipeSide = 1;
    int _dodges = 0;
    /// The whole redeem code, as the redeem popup last showed it; typed on the keypad that follows.
    std::string _code;
};

} // namespace Autoplay
