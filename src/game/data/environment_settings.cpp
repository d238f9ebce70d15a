/*
 * Gathers the named presets into ordered lists and serves single entries by index. Each call
 * builds its list from the current fields, and the order fixes what an index means. The GemRush
 * presets are in none of the lists.
 */
#include "game/data/environment_settings.h"

namespace Game::Configs {
namespace {

// Returns a copy because the callers pass a temporary list, into which a reference would dangle.
template <class T>
T EntryOf(const std::vector<T>& list, int i)
{
    // The cast would make -1 huge and at() would throw anyway; this check gives a readable
    // message.
    if (i < 0)
        throw std::out_of_range("There is no preset " + std::to_string(i) + ".");
    return list.at(static_cast<size_t>(i));
}

} // namespace

std::vector<WaterPreset> EnvironmentSettings::GetWaterPresets() const
{
    return {DefaultWaterPreset, BlueWaterPreset, DarkWaterPreset, AcidWaterPreset, LavaWaterPreset};
}

std::vector<SkyPreset> EnvironmentSettings::GetSkyPresets() const
{
    return {DefaultSkyPreset, OrangeSkyPreset, YellowSkyPreset, PinkSkyPreset, PurpleSkyPreset};
}

std::vector<PathPreset> EnvironmentSettings::GetPathPresets() const
{
    return {DefaultPathPreset, NavyBluePathPreset, OrangePathPreset,
            BrightPathPreset,  BluePathPreset,     PinkPathPreset};
}

WaterPreset EnvironmentSettings::GetWaterPreset(int i) const
{
    return EntryOf(GetWaterPresets(), i);
}

SkyPreset EnvironmentSettings::GetSkyPreset(int i) const
{
    return EntryOf(GetSkyPresets(), i);
}

PathPreset EnvironmentSettings::GetPathPreset(int i) const
{
    return EntryOf(GetPathPresets(), i);
}

std::vector<EnvironmentPreset> EnvironmentSettings::GetEnvironmentPresets() const
{
    // Themes don't follow the lists' indices: theme 2 uses Acid, water entry 3.
    return {
        {DefaultWaterPreset, DefaultSkyPreset, DefaultPathPreset},
        {BlueWaterPreset, YellowSkyPreset, NavyBluePathPreset},
        {AcidWaterPreset, OrangeSkyPreset, OrangePathPreset},
        {DarkWaterPreset, PinkSkyPreset, BluePathPreset},
    };
}

} // namespace Game::Configs
