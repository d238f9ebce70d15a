/*
 * Runs two kinds of load behind one operation type. A preload is a routine that writes its status
 * and percentage into the operation, while a scene load stores the engine's own scene operation
 * there and answers queries from it. Callers poll the operation until it is done, then check
 * whether it failed. A scene needs a further Activate call before it is let in.
 */
#include "platform/boot/asset_loader.h"

#include "engine/audio/audio_clip.h"
#include "engine/canvas/sprite.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/model/model.h"
#include "engine/storage/json.h"
#include "engine/storage/resources.h"

#include <map>

namespace Platform::Boot {

namespace {

using Labels = std::map<std::string, AssetLabel>;

} // namespace

// Both parameters are taken by value: the routine outlives the call to Preload, so it needs its
// own label and a share in the operation.
Engine::Routine AssetLoader::PreloadAll(std::shared_ptr<AssetOperation> operation, std::string label)
{
    // The loads are gathered before the first one runs, so that the total is known for the
    // percentage.
    std::vector<std::function<void()>> loads;
    try {
        const auto labels = Engine::Json::ReadFile<Labels>(Engine::Resources::FilePath("labels.json"));
        const auto found = labels.find(label);
        if (found == labels.end())
            throw Engine::FileError("labels.json", "lists no label \"" + label + "\"");
        // Each name is copied into its function, because the label table is destroyed at the end
        // of the try block, before the loads run.
        for (const std::string& name : found->second.models)
            loads.push_back([name] { Engine::Resources::Load<Engine::Model>(name); });
        for (const std::string& name : found->second.sprites)
            loads.push_back([name] { Engine::Resources::Load<Engine::Ui::Sprite>(name); });
        for (const std::string& name : found->second.sounds)
            loads.push_back([name] { Engine::Resources::Load<Engine::AudioClip>(name); });
    } catch (const Engine::FileError& error) {
        Engine::Log::Error("Preload of \"{}\": {}", label, error.what());
        // Failed also counts as done, so those waiting on the operation wake up and have to check
        // the status.
        operation->_status = AsyncOperationStatus::Failed;
        co_return;
    }
    for (size_t i = 0; i < loads.size(); ++i) {
        co_await Engine::NextFrame();
        try {
            loads[i]();
        } catch (const Engine::FileError& error) {
            Engine::Log::Error("Preload of \"{}\": {}", label, error.what());
            operation->_status = AsyncOperationStatus::Failed;
            co_return;
        }
        // With four assets this steps through 0.25, 0.5, 0.75 and 1.
        operation->_percent = static_cast<float>(i + 1) / static_cast<float>(loads.size());
    }
    operation->_status = AsyncOperationStatus::Succeeded;
    // Needed for a label with empty lists, where the loop never sets a percentage.
    operation->_percent = 1;
}

AsyncOperationStatus AssetOperation::Status() const
{
    // With a scene set, the operation's own status and percentage fields are not used.
    if (!_scene)
        return _status;
    if (_scene->HasFailed())
        return AsyncOperationStatus::Failed;
    return _scene->IsReady() ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::None;
}

float AssetOperation::PercentComplete() const
{
    // A scene load has no steps in between: it shows 0 until the scene is ready, then 1.
    if (_scene)
        return _scene->IsReady() ? 1.0f : 0.0f;
    return _percent;
}

std::shared_ptr<AssetOperation> AssetLoader::Preload(Engine::Component& runner, const std::string& label)
{
    auto operation = std::make_shared<AssetOperation>();
    runner.StartRoutine(PreloadAll(operation, label));
    return operation;
}

std::shared_ptr<AssetOperation> AssetLoader::LoadScene(const std::string& name)
{
    auto operation = std::make_shared<AssetOperation>();
    operation->_scene = Engine::Scenes::LoadHeldBack(name, Engine::LoadMode::Single);
    return operation;
}

void AssetLoader::Activate(AssetOperation& operation)
{
    // Does nothing for a preload, which has no scene to let in.
    if (operation._scene)
        operation._scene->Activate();
}

} // namespace Platform::Boot
