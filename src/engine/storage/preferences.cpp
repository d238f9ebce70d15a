/*
 * Answers reads from a map in memory and remembers which keys have changed since the last
 * successful flush. The store is loaded at its first use in a run; Flush hands the changes to the
 * file, and forgets them only once they are committed.
 */
#include "engine/storage/preferences.h"

#include "engine/core/device.h"
#include "engine/core/per_run.h"
#include "engine/storage/preferences_file.h"

#include <optional>

namespace Engine::Preferences {
namespace {

struct Store {
    Store()
    {
        // With no data folder there is no file: values then live in memory, and Flush does
        // nothing.
        if (const std::string& folder = Device::Get().dataFolder; !folder.empty())
            values = file.emplace(folder + "/preferences.db").Load();
    }

    std::optional<PreferencesFile> file;
    PreferenceValues values;
    std::set<std::string> changedKeys;
    bool wasEmptied = false;
};

template <class T>
T Get(const std::string& key, const T& fallback)
{
    const auto& values = PerRun<Store>().values;
    const auto found = values.find(key);
    // Null for a missing key and also for one that holds the other type.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(const std::string& key, PreferenceValues::mapped_type value)
{
    auto& store = PerRun<Store>();
    store.values[key] = std::move(value);
    store.changedKeys.insert(key);
}

} // namespace

bool HasKey(const std::string& key)
{
    return PerRun<Store>().values.contains(key);
}
int GetInt(const std::string& key, int fallback)
{
    return Get(key, fallback);
}
std::string GetString(const std::string& key, const std::string& fallback)
{
    return Get(key, fallback);
}
void SetInt(const std::string& key, int value)
{
    Set(key, value);
}
void SetString(const std::string& key, std::string value)
{
    Set(key, std::move(value));
}

void DeleteAll()
{
    auto& store = PerRun<Store>();
    store.values.clear();
    // Has to go along with the values, because the commit looks up each changed key in them. Keys
    // set after this are written once the old rows have been deleted.
    store.changedKeys.clear();
    store.wasEmptied = true;
}

void Flush()
{
    auto& store = PerRun<Store>();
    if (!store.file || (store.changedKeys.empty() && !store.wasEmptied))
        return;
    // What could not be written is tried again with the next flush.
    if (store.file->Commit(store.values, store.changedKeys, store.wasEmptied)) {
        store.changedKeys.clear();
        store.wasEmptied = false;
    }
}

} // namespace Engine::Preferences
