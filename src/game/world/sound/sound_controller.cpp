/*
 * Turns gameplay events into audio. The constructor ties each event to a sound ID through a
 * listener, then builds one SoundPlayer per ID from the settings. A raised event runs its
 * listener, which calls PlaySound; that finds the player in _soundsById and lets it choose a
 * source. The lookup happens only at play time, so listeners may be added before the sounds exist.
 * Events that share an ID share one player, and with it the shortest interval and the place in the
 * clip order.
 */
#include "game/world/sound/sound_controller.h"

#include "engine/core/enum_name.h"
#include "engine/core/time.h"
#include "game/data/big_boss_events.h"
#include "game/data/chest_room_events.h"
#include "game/data/events.h"
#include "game/data/skin_shop_events.h"

namespace Game::Controllers::Gameplay {
namespace {

using Constants::BigBossEvents;
using Constants::Events;
using DataTypes::SoundID;
using Features::ChestRoom::DataTypes::ChestRoomEvents;
using Features::SkinShop::DataTypes::SkinShopEvents;

} // namespace

// Needs at least one source, since Play takes a remainder by their count; AddSound rejects a sound
// without clips before it gets here.
SoundController::SoundPlayer::SoundPlayer(std::vector<Engine::AudioSource*> sources,
                                          DataTypes::SoundData data)
    : _sources(std::move(sources)), _data(std::move(data))
{}

void SoundController::SoundPlayer::Play()
{
    // The time is stamped only on an accepted play, so a run of requests can't keep pushing the
    // next sound back. With MinInterval at 0.1, requests at 1.00, 1.06 and 1.12 s play, drop and
    // play. An interval of zero or less lets every request through.
    if (_data.MinInterval > 0) {
        const auto now = static_cast<float>(Engine::Time::UnscaledNow());
        if (now - _timeStamp < _data.MinInterval)
            return;
        _timeStamp = now;
    }
    const auto count = static_cast<int32_t>(_sources.size());
    int32_t index = 0;
    if (_data.Randomize) {
        index = _randomizer.Next(count);
    } else {
        // With three clips the turns go 0, 1, 2, 0. A request dropped for coming too soon returns
        // earlier, so it uses up no turn.
        index = _iteration;
        // Wraps before it could overflow, however long the run.
        _iteration = (_iteration + 1) % count;
    }
    _sources[static_cast<size_t>(index)]->Play();
}

SoundController::SoundController(Views::Gameplay::SoundSourceContainer& container, Models::GameModel& model,
                                 Configs::SoundSettings& settings)
    : _container(container), _model(model)
{
    // Listeners with a payload of their own come first, so on the best prize the firework plays
    // before the prize's own sound.
    AddListener(Events::PainterReached, [this] { PlaySound(SoundID::ColorChanging); });
    AddListener(Events::WallSmash, [this] { PlaySound(SoundID::WallSmashing); });
    AddListener(Events::ClaimRewards, [this] { PlaySound(SoundID::ClaimGems); });
    AddListener(Events::Revive, [this] { PlaySound(SoundID::Revive); });
    AddListener(Events::LevelFailed, [this] { PlaySound(SoundID::LevelFailed); });
    AddListener(ChestRoomEvents::ClaimPrizes, [this] { PlaySound(SoundID::ClaimGems); });
    AddListener(ChestRoomEvents::BestPrizeCollected, [this] { PlaySound(SoundID::Firework); });
    // The handler needs the mob's colour, which RegisterSound's listeners don't receive. In rage
    // mode any colour counts as right; otherwise the mob must match the hero's colour at the
    // moment of the event.
    AddListener(Events::MobCollected, [this](Constants::ColorType color) {
        PlaySound(color == _model.HeroColor || _model.IsRageMode ? SoundID::MobCollected
                                                                 : SoundID::WrongMobCollected);
    });

    RegisterSound(ChestRoomEvents::Enter, SoundID::SkinUnlocked);
    RegisterSound(ChestRoomEvents::ChestOpened, SoundID::ChestRoomChestOpened);
    RegisterSound(ChestRoomEvents::BestPrizeCollected, SoundID::ChestRoomBestPrize);
    RegisterSound(ChestRoomEvents::KeyCollected, SoundID::KeyCollected);
    RegisterSound(ChestRoomEvents::MoreKeysReceived, SoundID::KeyCollected);
    RegisterSound(ChestRoomEvents::PrizeMultiplied, SoundID::Firework);
    RegisterSound(Events::ChestOpen, SoundID::GemRushChestOpened);
    RegisterSound(Events::Firework, SoundID::Firework);
    RegisterSound(Events::FootStep, SoundID::FootStep);
    RegisterSound(Events::BossFall, SoundID::Falling);
    RegisterSound(Events::HeroFall, SoundID::Falling);
    RegisterSound(Events::WallBreak, SoundID::WallBreaking);
    RegisterSound(Events::HeroPunch, SoundID::Punch);
    RegisterSound(Events::BossPunch, SoundID::Punch);
    RegisterSound(Events::BossFatalityCompleted, SoundID::Fatality);
    RegisterSound(Events::HeroFatalityCompleted, SoundID::Fatality);
    RegisterSound(Events::GemCollected, SoundID::GemCollected);
    RegisterSound(Events::LavaDamage, SoundID::LavaDamage);
    RegisterSound(Events::UpgradeKick, SoundID::Upgrade);
    RegisterSound(Events::UpgradeMultiplier, SoundID::Upgrade);
    RegisterSound(Events::CollideObstacle, SoundID::BigBossPunch);
    RegisterSound(Events::DodgeStart, SoundID::DodgeStart);
    RegisterSound(Events::HeroFatality, SoundID::Whoosh);
    RegisterSound(Events::BossFatality, SoundID::Whoosh);
    RegisterSound(Events::RageModeEnter, SoundID::RageMode);
    RegisterSound(Events::WinPopupShown, SoundID::LevelCompleted);
    RegisterSound(Events::BossLongDistanceFlying, SoundID::Wind);
    RegisterSound(Events::ObstacleClosed, SoundID::ObstacleButton);
    RegisterSound(Events::BalanceCounting, SoundID::GemsCounter);
    RegisterSound(SkinShopEvents::SkinPopupShowed, SoundID::SkinUnlocked);
    RegisterSound(SkinShopEvents::SkinUnlocked, SoundID::KeyCollected);
    RegisterSound(SkinShopEvents::SkinEquipped, SoundID::Upgrade);
    RegisterSound(BigBossEvents::Attack, SoundID::Whoosh);
    RegisterSound(BigBossEvents::Punch, SoundID::BigBossPunch);
    RegisterSound(BigBossEvents::Missed, SoundID::BigBossPunch);
    RegisterSound(BigBossEvents::Fall, SoundID::Falling);
    RegisterSound(BigBossEvents::Beaten, SoundID::BigBossTired);
    RegisterSound(BigBossEvents::Rage, SoundID::BigBossRage);
    RegisterSound(BigBossEvents::Tired, SoundID::BigBossTired);
    RegisterSound(Events::BreakableWallSmash, SoundID::WallBreakingSlowMo);
    RegisterSound(Events::FinishWallReached, SoundID::WallSmashing);

    for (const DataTypes::SoundData& data : settings._sounds)
        AddSound(data);
}

// Reads the flag on every request, so turning sound off blocks new plays at once but does not cut
// a clip that is already running. An ID without a player is logged and ignored.
void SoundController::PlaySound(SoundID id)
{
    if (_model.IsSoundDisabled)
        return;
    auto found = _soundsById.find(id);
    if (found == _soundsById.end()) {
        LogError("There is no sound with ID = {}", Engine::EnumName(id));
        return;
    }
    found->second.Play();
}

// Checks the entry before touching the container, so a rejected one leaves no stray source in the
// scene. When two entries share an ID the first stays, and the later one is logged and skipped.
void SoundController::AddSound(const DataTypes::SoundData& data)
{
    if (data.Id == SoundID::None) {
        LogError("Trying to add sound without ID.");
        return;
    }
    if (data.Sounds.empty()) {
        LogError("Trying to add sound without any AudioClip. Sound ID = {}", Engine::EnumName(data.Id));
        return;
    }
    if (_soundsById.contains(data.Id)) {
        LogError("Trying to add sound twice. Sound ID = {}", Engine::EnumName(data.Id));
        return;
    }
    std::vector<Engine::AudioSource*> sources;
    for (const auto& clip : data.Sounds)
        sources.push_back(&_container.RegisterSound(clip.Load(), data.Volume));
    _soundsById.emplace(data.Id, SoundPlayer(std::move(sources), data));
}

void SoundController::RegisterSound(const Corvix::Essence::CorvixEvent<>& key, SoundID id)
{
    _soundsByEvent[key.Hash()] = id;
    // The ID is captured by value, because the parameter is gone by the time the event is raised.
    // Registering a second sound for one event adds another listener, so both play, though the
    // table keeps just the later ID.
    AddListener(key, [this, id] { PlaySound(id); });
}

} // namespace Game::Controllers::Gameplay
