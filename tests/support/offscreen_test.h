#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"
#include "support/engine_test.h"

#include <optional>

namespace Engine {
class Mesh;
class MeshRenderer;
} // namespace Engine

namespace Testing {

/// A new entity at the place, drawing the mesh lit in one colour.
Engine::MeshRenderer& AddSolid(const std::string& name, Engine::Mesh mesh, Engine::Color color,
                               Engine::Vec3 position);

/// An engine that draws into a window that is never shown, with a main camera, and reads back what it
/// drew. With TOLVANE_TEST_SHOTS set to a folder, each drawing is also saved there as a PNG named
/// after the test.
class OffscreenTest : public EngineTest {
protected:
    explicit OffscreenTest(Engine::Vec2 size = {180, 320});

    /// One frame, drawn and read back. The picture's name is the test's, then the suffix.
    void Draw(const std::string& suffix = "");

    Engine::Color At(Engine::Vec2 pixel) const;
    Engine::Color AtWorld(Engine::Vec3 point) const { return At(camera->WorldToScreenPoint(point)); }

    std::optional<Engine::Window> window;
    Engine::Camera* camera = nullptr;
    std::optional<Engine::Texture> picture;
};

} // namespace Testing
