/*
 * Picks a landing by flight distance, or from the wall's own pack, then by wrapped index.
 */
#include "game/data/finish_track_settings.h"

namespace Game::Configs {

RagdollPreset FinishTrackSettings::GetWallRagdollPreset(int index) const
{
    return GetRagdollPreset(_wallRagdollPresets, index);
}

RagdollPreset FinishTrackSettings::GetRagdollPreset(float distance, int index) const
{
    if (_ragdollPresets.empty())
        return {};
    // The first match wins, so packs must ascend by MaxDistance: with limits 10 and 20, a flight
    // of 15 takes the second.
    for (const RagdollPresetsPack& pack : _ragdollPresets)
        if (pack.MaxDistance >= distance)
            return GetRagdollPreset(pack, index);
    return GetRagdollPreset(_ragdollPresets.back(), index);
}

RagdollPreset FinishTrackSettings::GetRagdollPreset(const RagdollPresetsPack& pack, int index)
{
    if (pack.Presets.empty())
        return {};
    const int count = static_cast<int>(pack.Presets.size());
    // The index only grows, but a wrapped one still lands in the list.
    RagdollPreset preset = pack.Presets[static_cast<size_t>(((index % count) + count) % count)];
    // Only the copy changes; the preset's own stored speed is overridden.
    preset.Speed = pack.Speed;
    return preset;
}

} // namespace Game::Configs
