#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/storage/record.h"

#include <memory>
#include <string>
#include <vector>

/// The game's asset loader: preloads the assets that assets/labels.json lists under a label into the
/// shared resource cache, one asset a frame, and loads scenes held back until activated. Each load is
/// watched through its operation, which the loader keeps up to date while it runs.
///
///     const auto preload = AssetLoader::Preload(*this, "shop");
///     co_await Engine::WaitUntil([preload] { return preload->IsDone(); });
namespace Platform::Boot {

enum class AsyncOperationStatus { None, Succeeded, Failed };

class AssetOperation {
public:
    bool IsDone() const { return Status() != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const;
    /// 0..1.
    float PercentComplete() const;

private:
    friend class AssetLoader;
    AsyncOperationStatus _status = AsyncOperationStatus::None;
    float _percent = 0;
    std::shared_ptr<Engine::SceneOperation> _scene;
};

/// What one label preloads: names as the resources are loaded by.
struct AssetLabel {
    std::vector<std::string> models;
    std::vector<std::string> sprites;
    std::vector<std::string> sounds;

    RECORD_FIELDS(models, sprites, sounds)
};

class AssetLoader {
public:
    /// Runs on the component, which must stay active until the preload is done. A label that the file
    /// does not list, or an asset that fails to load, fails the operation (logged).
    static std::shared_ptr<AssetOperation> Preload(Engine::Component& runner, const std::string& label);
    /// A single-mode load that waits for Activate once built.
    static std::shared_ptr<AssetOperation> LoadScene(const std::string& name);
    static void Activate(AssetOperation& operation);

private:
    static Engine::Routine PreloadAll(std::shared_ptr<AssetOperation> operation, std::string label);
};

} // namespace Platform::Boot
