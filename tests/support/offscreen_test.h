#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"
#include "support/engine_test.h"

#include <optional>

namespace Testing {

/// An engine that draws into a window that is never shown, with a main camera, and reads back what it
/// drew. With TOLVANE_TEST_SHOTS set to a folder, each drawing is also saved there as a PNG named
/// after the test.
class OffscreenTest : public EngineTest {
protected:
    explicit OffscreenTest(Engine::Vec2 size = {180, 320});

    /// One frame, drawn and read back.
    void Draw();

    Engine::Color At(Engine::Vec2 pixel) const;
    Engine::Color AtWorld(Engine::Vec3 point) const { return At(camera->WorldToScreenPoint(point)); }

    std::optional<Engine::Window> window;
    Engine::Camera* camera = nullptr;
    std::optional<Engine::Texture> picture;
};

} // namespace Testing
