#pragma once

#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"

#include <optional>
#include <string>

/// Saves a record of the game as one line of JSON under a preferences key, and flushes the store at
/// once. Every saved record of the game goes through it.
namespace Game::Services::StorageUtil {

template <class T>
void SaveData(const T& data, const std::string& key)
{
    Engine::Preferences::SetString(key, Engine::Json::Write(data, Engine::Json::Form::Stored));
    Engine::Preferences::Flush();
}

/// Nothing for an absent or empty key; nothing, and a warning, for text that does not read as a T.
/// Members that are missing keep their defaults, unknown ones are passed over.
template <class T>
std::optional<T> LoadData(const std::string& key)
{
    const std::string text = Engine::Preferences::GetString(key);
    if (text.empty())
        return std::nullopt;
    try {
        return Engine::Json::Read<T>(text, Engine::Json::Form::Stored);
    } catch (const Engine::JsonError& error) {
        Engine::Log::Warning("Can't load T from key \"{}\": {}", key, error.what());
        return std::nullopt;
    }
}

} // namespace Game::Services::StorageUtil
