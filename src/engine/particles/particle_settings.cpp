#include "engine/particles/particle_settings.h"

#include "engine/storage/json.h"

namespace Engine {

std::shared_ptr<ParticleSettings> ParticleSettings::LoadResource(const std::string& name)
{
    return std::make_shared<ParticleSettings>(
        Json::ReadFile<ParticleSettings>(Resources::FilePath("particles/" + name + ".json")));
}

} // namespace Engine
