#pragma once

#include "game/data/environment_presets.h"
#include "game/data/event_keys.h"

namespace Game::Views::Gameplay {
class MobView;
}

/// The game's event keys, in the order in which they are made when the program starts. A key is raised
/// with DispatchEvent and heard with AddListener; one with a payload hands one value to every listener.
/// Only LoadLevelFromEditor leaves the context that raises it.
namespace Game::Constants {

struct Events {
    /// The saved player state has been loaded into the game model, one frame after start.
    static inline const CorvixEvent<> PlayerStateLoaded;
    /// The run is lost; payload = why.
    static inline const CorvixEvent<FailType> LevelFailed;
    /// The hero grew by one level.
    static inline const CorvixEvent<> ScaleIncreased;
    /// The hero shrank by one level.
    static inline const CorvixEvent<> ScaleDecreased;
    /// The hero's scale was recomputed.
    static inline const CorvixEvent<> ScaleChanded;
    /// The hero touched a mob; payload = the mob's colour.
    static inline const ColorEvent MobCollected;
    /// A mob was absorbed: one of the hero's colour, or any mob in rage mode.
    static inline const CorvixEvent<> MobCollected2;
    /// The hero's colour changed (haptics).
    static inline const CorvixEvent<> ColorChanged;
    /// The hero passed a painter; payload = the new colour.
    static inline const ColorEvent PainterReached;
    /// The hero's blinking after a hit ended (camera).
    static inline const CorvixEvent<> BlinkFinished;
    /// One step of the multiplier bonus (gem rush and big-boss hits).
    static inline const CorvixEvent<> IncreaseMultiplierBonus;
    /// The player revived after a rewarded video; payload = the failure being undone.
    static inline const CorvixEvent<FailType> Revive;
    /// The gem balance changed.
    static inline const CorvixEvent<> BalanceUpdated;
    /// One tick of a gem count-up animation (sound).
    static inline const CorvixEvent<> BalanceCounting;
    /// A gem on the road was picked up.
    static inline const CorvixEvent<> GemCollected;
    /// Gems picked up on the road are credited; payload = the reward.
    static inline const ClaimRewardsEvent CollectClaimGems;
    /// Gems were spent; payload = the amount.
    static inline const IntEvent GemsSpent;
    /// A reward is claimed and credited; payload = the reward.
    static inline const ClaimRewardsEvent ClaimRewards;
    /// The kick upgrade was bought.
    static inline const CorvixEvent<> UpgradeKick;
    /// The multiplier upgrade was bought.
    static inline const CorvixEvent<> UpgradeMultiplier;
    /// The hero takes lava damage (every damage period).
    static inline const CorvixEvent<> LavaDamage;
    /// The hero entered lava.
    static inline const CorvixEvent<> LavaEnter;
    /// The hero left lava.
    static inline const CorvixEvent<> LavaExit;
    /// Lava haptic tick while the hero is in lava.
    static inline const CorvixEvent<> LavaFeedback;
    /// Rage mode begins.
    static inline const CorvixEvent<> RageModeEnter;
    /// Rage mode ends.
    static inline const CorvixEvent<> RageModeExit;
    /// The hero reached the gem-rush chest.
    static inline const CorvixEvent<> ChestReached;
    /// The gem-rush chest was punched.
    static inline const CorvixEvent<> ChestDamage;
    /// The gem-rush chest broke open.
    static inline const CorvixEvent<> ChestOpen;
    /// The hero's kick on the gem-rush chest landed.
    static inline const CorvixEvent<> GemRushCompleted;
    /// The hero reached a wall.
    static inline const CorvixEvent<> WallReached;
    /// The hero broke through a wall.
    static inline const CorvixEvent<> WallBreak;
    /// A wall too strong stopped the hero; payload = the wall's front z position.
    static inline const FloatEvent WallSmash;
    /// The hero is past the current wall by more than the wall settings' pass distance (camera).
    static inline const CorvixEvent<> WallPassed;
    /// Wall contact haptic.
    static inline const CorvixEvent<> WallFeedback;
    /// The flying boss smashed the finish track's wall (sound, haptics).
    static inline const CorvixEvent<> FinishWallReached;
    /// The hero hit an obstacle.
    static inline const CorvixEvent<> CollideObstacle;
    /// The hero hit an obstacle's switch, which turns the obstacle off (sound, haptics).
    static inline const CorvixEvent<> ObstacleClosed;
    /// The hero entered the breakable finish wall.
    static inline const CorvixEvent<> BreakableWallEnter;
    /// The breakable finish wall shattered (sound).
    static inline const CorvixEvent<> BreakableWallSmash;
    /// The hero left the breakable finish wall.
    static inline const CorvixEvent<> BreakableWallExit;
    /// The hero reached the boss arena.
    static inline const CorvixEvent<> BossReached;
    /// The boss fight begins.
    static inline const CorvixEvent<> StartFighting;
    /// A hero punch landed.
    static inline const CorvixEvent<> HeroPunch;
    /// The hero kicks (gem rush).
    static inline const CorvixEvent<> HeroKick;
    /// The hero's kick finished.
    static inline const CorvixEvent<> HeroKickCompleted;
    /// The hero's finishing blow on the boss begins.
    static inline const CorvixEvent<> HeroFatality;
    /// The hero's finishing blow on the big boss begins.
    static inline const CorvixEvent<> HeroBigFatality;
    /// The hero's finishing blow landed.
    static inline const CorvixEvent<> HeroFatalityCompleted;
    /// The hero falls after losing a fight.
    static inline const CorvixEvent<> HeroFall;
    /// A boss punch landed on the hero.
    static inline const CorvixEvent<> BossPunch;
    /// The boss's finishing blow on the hero begins.
    static inline const CorvixEvent<> BossFatality;
    /// The boss counter-attacks a hero punch.
    static inline const CorvixEvent<> BossCounterAttack;
    /// The boss's finishing blow landed.
    static inline const CorvixEvent<> BossFatalityCompleted;
    /// The kicked boss starts flying along the finish track.
    static inline const CorvixEvent<> BossStartFlying;
    /// The boss's flight along the finish track ended.
    static inline const CorvixEvent<> BossCompleteFlying;
    /// The boss has flown longer than the finish track's wind duration (sound).
    static inline const CorvixEvent<> BossLongDistanceFlying;
    /// The flying boss went limp.
    static inline const CorvixEvent<> BossSwitchedToRagdoll;
    /// The boss falls (sound, haptics).
    static inline const CorvixEvent<> BossFall;
    /// The current fight ends at once in the hero's favour.
    static inline const CorvixEvent<> InstantKill;
    /// The boss won; payload = the boss view's transform for the camera.
    static inline const TransformEvent BossVictory;
    /// A big-boss dodge begins.
    static inline const CorvixEvent<> DodgeStart;
    /// A big-boss dodge ended.
    static inline const CorvixEvent<> DodgeCompleted;
    /// A press began; payload = pointer position.
    static inline const VectorEvent TouchBegan;
    /// A press ended; payload = pointer position; nobody hears it.
    static inline const VectorEvent TouchEnded;
    /// The pointer moved while pressed; payload = position and delta; nobody hears it.
    static inline const CorvixEvent<DataTypes::TouchMoveData> TouchMoved;
    /// A swipe; payload = direction.
    static inline const CorvixEvent<Direction> Swipe;
    /// Keyboard steering (authoring tool only); payload = sideways amount.
    static inline const FloatEvent HorisontalMove;
    /// Full-screen white flash.
    static inline const CorvixEvent<> Flash;
    /// Fireworks (sound).
    static inline const CorvixEvent<> Firework;
    /// A hero footstep (sound).
    static inline const CorvixEvent<> FootStep;
    /// The tap that starts the run.
    static inline const CorvixEvent<> ScreenClicked;
    /// Shake the camera; payload = shake force.
    static inline const FloatEvent CameraShake;
    /// Any interface button pressed (click sound).
    static inline const CorvixEvent<> ButtonClicked;
    /// The frame-rate governor lowered the quality.
    static inline const CorvixEvent<> FpsDowngraded;
    /// The no-ads purchase succeeded.
    static inline const CorvixEvent<> NoAdsPurchased;
    /// The win popup appeared (sound).
    static inline const CorvixEvent<> WinPopupShown;
    /// The limited offer's bookkeeping ran (analytics).
    static inline const CorvixEvent<> LimitedOfferShown;
    /// One step of the chest-key progress (haptics).
    static inline const CorvixEvent<> KeysProgressUpdated;
    /// Developer panel: switch environment; payload = the preset.
    static inline const CorvixEvent<Configs::EnvironmentPreset> EnvironmentChanged;
    /// The hero's level was set from outside (reset to the level's start value).
    static inline const CorvixEvent<> HeroLevelChanged;
    /// Developer panel: the boss's level changed.
    static inline const CorvixEvent<> BossLevelChanged;
    /// Finish the level at once (authoring-tool key).
    static inline const CorvixEvent<> FastCompleteLevel;
    /// The developer panel opened.
    static inline const CorvixEvent<> DebugPanelShown;
    /// The level editor asks the game to play a level; cross-context; payload = level number and type.
    static inline const CorvixEvent<DataTypes::EditorLevelData> LoadLevelFromEditor =
        CorvixEvent<DataTypes::EditorLevelData>().CrossContext();
    /// Declared; never raised or heard.
    static inline const CorvixEvent<> LoadLevel;
    /// Show the guide popup; payload = guide index (0 on level 5, 1 on level 6).
    static inline const IntEvent PopupGuide;
    /// Open the redeem-code keypad.
    static inline const CorvixEvent<> PopupInputCode;
    /// The hero picked up an egg.
    static inline const CorvixEvent<> CollectedEggs;
    /// An egg was counted; nobody hears it.
    static inline const CorvixEvent<> AfterCollectEggs;
    /// Open the redeem-success popup; payload = whether the keypad was opened from the redeem popup's button.
    static inline const BoolEevent RedeemSuccPanel;
    /// An egg was unlocked by its code; payload = the egg's index.
    static inline const IntEvent UnlockEggs;
    /// Put an egg in place of a road mob; payload = the mob view.
    static inline const CorvixEvent<Views::Gameplay::MobView*> ReplaceMobToEgg;
    /// Declared; never raised or heard.
    static inline const CorvixEvent<> EggChanged;
    /// Declared; never raised or heard.
    static inline const IntEvent SkinEquipped;
    /// The back key was pressed; payload = key code (Escape).
    static inline const InputEvent ExitInputDown;
    /// Show a short message; payload = the text.
    static inline const StringEvent ShowMessage;
    /// The sound setting was toggled.
    static inline const CorvixEvent<> ChangeAudioSet;
    /// Declared; never raised or heard.
    static inline const CorvixEvent<> SaveData;
    /// Respawn the hero after the respawn popup.
    static inline const CorvixEvent<> HeroRespawn;
    /// The hat shop closed.
    static inline const CorvixEvent<> ShopClose;
    /// The exit popup closed.
    static inline const CorvixEvent<> ExitClose;
    /// The mini-video item may show again.
    static inline const CorvixEvent<> ShowMiniVideo;
    /// Hide the mini-video item (a covering popup opens).
    static inline const CorvixEvent<> HideMiniVideo;
    /// Follow reward of the short-video host; heard, never raised.
    static inline const CorvixEvent<> FollowDY;
    /// A desktop shortcut was requested.
    static inline const CorvixEvent<> CreateShortcut;
    /// Launch from the desktop shortcut (reward).
    static inline const CorvixEvent<> LaunchFromDesktop;
    /// Open the share popup; heard, never raised.
    static inline const CorvixEvent<> ShareVideo;
    /// The share popup closed (the game goes on).
    static inline const CorvixEvent<> AfterShare;
    /// A share succeeded (reward).
    static inline const CorvixEvent<> SuccShare;
    /// A special character was chosen; payload = its index.
    static inline const IntEvent ReplaceCharacter;
    /// The redeem chain closed.
    static inline const CorvixEvent<> CloseRedeemPopup;
};

} // namespace Game::Constants
