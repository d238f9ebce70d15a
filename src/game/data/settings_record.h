#pragma once

#include "engine/core/type_name.h"
#include "engine/storage/json.h"
#include "engine/storage/resources.h"

#include <memory>
#include <string>

/// Settings records hold what designers tune. Each is an asset, "settings/<RecordName>.json", whose
/// members are named as the record's fields; the game only reads them. A record derives from
/// SettingsRecord<Itself> and lists its fields with RECORD_FIELDS:
///
///     struct ColorSettings : SettingsRecord<ColorSettings> { ... };
///     std::shared_ptr<ColorSettings> colors = LoadSettings<ColorSettings>();
namespace Game::Configs {

template <class T>
struct SettingsRecord {
    /// Throws Engine::FileError naming the file and the field.
    static std::shared_ptr<T> LoadResource(const std::string& recordName)
    {
        return std::make_shared<T>(
            Engine::Json::ReadFile<T>(Engine::Resources::FilePath("settings/" + recordName + ".json")));
    }
};

/// The record of this type, loaded once and shared for the rest of the run.
template <class T>
std::shared_ptr<T> LoadSettings()
{
    return Engine::Resources::Load<T>(Engine::SimpleName(typeid(T)));
}

} // namespace Game::Configs
