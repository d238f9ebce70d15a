/*
 * Puts paths under the device's assets folder, and throws when no source makes a type that lacks a
 * loader.
 */
#include "engine/storage/resources.h"

#include "engine/core/device.h"
#include "engine/core/files.h"

namespace Engine::Resources {

std::string FilePath(const std::string& relativePath)
{
    return Device::Get().assetsFolder + "/" + relativePath;
}

void Detail::ThrowMissing(const std::string& path)
{
    throw FileError(path, "there is no such resource");
}

} // namespace Engine::Resources
