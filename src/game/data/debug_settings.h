#pragma once

#include "game/data/settings_record.h"

namespace Engine {
class Material;
}

/// Overrides for developer builds: modes, a start state for the authoring tool, and the hero's speed.
/// A 0 level leaves the game's own value alone. Nothing reads it outside a developer build.
namespace Game::Configs {

struct DebugSettings : SettingsRecord<DebugSettings> {
    bool IsCreativeMode = false;
    bool DisableAds = false;
    bool DisableBossAttack = false;
    int Level = 0;
    int HeroLevel = 0;
    int BossLevel = 0;
    int MultiplierLevel = 0;
    int KickLevel = 0;
    int GemsBalance = 0;
    float LastMultiplierDelta = 0;
    int UnlockedSkins = 0;
    int BoughtSkins = 0;
    float UnlockSkinProgress = 0;
    Engine::Asset<Engine::Material> DefaultSkyMaterial;
    Engine::Asset<Engine::Material> SimpleSkyMaterial;
    float HeroSpeedMultiplier = 0;

    RECORD_FIELDS(IsCreativeMode, DisableAds, DisableBossAttack, Level, HeroLevel, BossLevel, MultiplierLevel,
                  KickLevel, GemsBalance, LastMultiplierDelta, UnlockedSkins, BoughtSkins, UnlockSkinProgress,
                  DefaultSkyMaterial, SimpleSkyMaterial, HeroSpeedMultiplier)
};

} // namespace Game::Configs
