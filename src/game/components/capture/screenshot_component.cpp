/*
 * Checks the key every frame and, on the frame Space is released, saves the screen to the same
 * path in the data folder each time.
 */
#include "game/components/capture/screenshot_component.h"

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/render/screen_capture.h"

namespace Game::Components {

std::string ScreenshotComponent::FilePath()
{
    return Engine::Device::Get().dataFolder + "/Screenshot.png";
}

void ScreenshotComponent::Update()
{
    if (Engine::Input::WentUp(Engine::Key::Space))
        Engine::ScreenCapture::Save(FilePath());
}

} // namespace Game::Components
