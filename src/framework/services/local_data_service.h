#pragma once

#include "engine/storage/json.h"
#include "engine/storage/preferences.h"

#include <concepts>
#include <string>
#include <string_view>

/// Keeps one record per record type in the preferences store, as one line of JSON under the type's
/// full name. A record names itself: `static constexpr std::string_view FullTypeName`, written out with
/// its namespaces ("Corvix.Hyper.Features.Missions.Data.MissionsUserProgress"), so the key does not
/// hang on the compiler. It does not flush: a save reaches the disk with the store's next flush,
/// whoever makes it. The game's own saves go through StorageUtil instead, which names its keys.
///
///     LocalDataService data;
///     auto progress = data.LoadData<MissionsUserProgress>();
///     data.SaveData(progress);
namespace Corvix::Hyper::Game::Services {

template <class T>
concept StoredRecord = std::default_initializable<T> && requires {
    { T::FullTypeName } -> std::convertible_to<std::string_view>;
};

class LocalDataService {
public:
    LocalDataService() = default;

    template <StoredRecord T>
    static std::string GetKey()
    {
        return std::string(T::FullTypeName);
    }

    template <StoredRecord T>
    void SaveData(const T& data)
    {
        Engine::Preferences::SetString(GetKey<T>(), Engine::Json::Write(data, Engine::Json::Form::Stored));
    }

    /// A fresh record when nothing is stored, and nothing is written back. Throws Engine::JsonError
    /// for text that does not read as a T.
    template <StoredRecord T>
    T LoadData()
    {
        const std::string text = Engine::Preferences::GetString(GetKey<T>());
        if (text.empty())
            return T();
        return Engine::Json::Read<T>(text, Engine::Json::Form::Stored);
    }

    /// Deletes every key of the store, not only this service's.
    void ClearCache() { Engine::Preferences::DeleteAll(); }
};

} // namespace Corvix::Hyper::Game::Services
