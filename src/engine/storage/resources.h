#pragma once

#include "engine/core/per_run.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

/// Things loaded by path: models, pictures, sounds, materials, settings. Each is loaded once and shared
/// until the run ends. A type can be loaded when it has
///
///     static std::shared_ptr<T> LoadResource(const std::string& path);
///
/// which knows the type's folder and file ending, and throws FileError for a missing or damaged file.
namespace Engine::Resources {

/// Where a file of the assets folder is: FilePath("audio/punch.wav").
std::string FilePath(const std::string& relativePath);

namespace Detail {

template <class T>
struct Shelf {
    std::unordered_map<std::string, std::shared_ptr<T>> loaded;
    std::vector<std::function<std::shared_ptr<T>(const std::string&)>> sources;
};

[[noreturn]] void ThrowMissing(const std::string& path);

} // namespace Detail

/// Adds a maker of resources that are not files. It answers null for a path that is not its own. The
/// newest source is asked first, on every load, and keeps what it wants to share.
template <class T>
void AddSource(std::function<std::shared_ptr<T>(const std::string& path)> source)
{
    auto& sources = PerRun<Detail::Shelf<T>>().sources;
    sources.insert(sources.begin(), std::move(source));
}

/// Never null.
template <class T>
std::shared_ptr<T> Load(const std::string& path)
{
    auto& shelf = PerRun<Detail::Shelf<T>>();
    for (const auto& source : shelf.sources)
        if (auto made = source(path))
            return made;
    if (const auto found = shelf.loaded.find(path); found != shelf.loaded.end())
        return found->second;
    if constexpr (requires { T::LoadResource(path); })
        return shelf.loaded.emplace(path, T::LoadResource(path)).first->second;
    else
        Detail::ThrowMissing(path);
}

} // namespace Engine::Resources

namespace Engine {

/// A field of a record that names a resource. In JSON it is the path; an empty path names nothing.
template <class T>
struct Asset {
    std::string path;

    explicit operator bool() const { return !path.empty(); }

    /// Null when it names nothing. It is a look-up by path: keep the result for use in every frame.
    std::shared_ptr<T> Load() const { return path.empty() ? nullptr : Resources::Load<T>(path); }
};

} // namespace Engine
