#pragma once

#include "engine/canvas/slider.h"
#include "engine/scene/component.h"
#include "platform/boot/asset_loader.h"

struct PreloaderParts {
    Engine::Ui::Slider& _progressBar;
    /// The retry window, hidden at the start.
    Engine::Entity& _tipsWindow;
};

/// The first scene's only worker: it preloads the "shop" assets, loads the game scene held back and
/// then lets it in, the progress bar showing both downloads. When a step fails it shows the retry
/// window, whose buttons call ReDownload and Quit. The game scene replaces the loader's.
class Preloader : public Engine::WithParts<PreloaderParts> {
public:
    Preloader(Engine::Entity& entity, PreloaderParts parts);

    void ReDownload();
    void Quit();

private:
    void Started() override;
    void Update() override;

    Engine::Routine Start();
    Engine::Routine Load();

    std::shared_ptr<Platform::Boot::AssetOperation> preloadHandle;
    std::shared_ptr<Platform::Boot::AssetOperation> sceneHandle;
    float p1 = 0;
    float p2 = 0;
};
