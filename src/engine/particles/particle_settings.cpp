/*
 * Reads particle settings from their JSON files and hands out tinted copies of them.
 */
#include "engine/particles/particle_settings.h"

#include "engine/storage/json.h"
#include "engine/storage/resources.h"

namespace Engine {

std::shared_ptr<ParticleSettings> ParticleSettings::LoadResource(const std::string& name)
{
    return std::make_shared<ParticleSettings>(
        Json::ReadFile<ParticleSettings>(Resources::FilePath("particles/" + name + ".json")));
}

ParticleSettings ParticleSettings::Preset(const std::string& name, std::optional<Color> tint)
{
    // A copy, because the loaded settings are shared: tinting them in place would colour every
    // later use of the preset, and tint it again each time.
    ParticleSettings settings = *Resources::Load<ParticleSettings>(name);
    if (tint)
        settings.StartColor = settings.StartColor * *tint;
    return settings;
}

} // namespace Engine
