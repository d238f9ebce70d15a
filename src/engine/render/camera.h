#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Engine {

class RenderTexture;

enum class Projection { Perspective, Orthographic };

/// What a camera draws before the scene.
enum class CameraClear {
    /// The sky of RenderSettings.
    Sky,
    /// The camera's background colour, with its opacity when the camera draws into a texture.
    Color,
    /// Keeps what the cameras before it drew, and draws over it.
    DepthOnly,
};

/// Films the scene from its entity, looking along the entity's +z with its +y up, into a rectangle of
/// the screen. Cameras draw in the order of their depth; each draws the layers of its mask. Screen points
/// are pixels from the screen's bottom left, with z the distance in front of the camera along its view.
/// Without a window it still converts points, on the screen size of the Device.
///
/// A camera with a target texture draws into that texture instead, before every camera of the screen;
/// its viewport, pixels and aspect are then the texture's.
///
///     Camera& camera = Entity::Create("Main Camera").Add<Camera>();
///     camera.GetEntity().SetTag("MainCamera");
///     const Vec3 onScreen = camera.WorldToScreenPoint(hero.Position());
class Camera : public Component {
public:
    using Component::Component;

    Projection projection = Projection::Perspective;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the view's height in world units, for the orthographic projection.
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// A part of the screen, in fractions of its size.
    Rect viewport{{0, 0}, {1, 1}};
    /// Lower draws first.
    float depth = 0;
    CameraClear clear = CameraClear::Sky;
    Color background = Colors::Black;
    /// Bit n draws layer n.
    uint32_t cullingMask = ~0u;
    /// How far away the things of each layer are drawn; 0 is as far as the far plane.
    std::array<float, 32> layerCullDistances{};
    /// Where it draws instead of the screen; shared with whatever shows the texture.
    std::shared_ptr<RenderTexture> targetTexture;

    /// The viewport in pixels, of the screen or of the target texture.
    Rect PixelRect() const;
    /// Width by height.
    float Aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// The point at screen (x, y) that lies z in front of the camera. For an orthographic camera, z 0
    /// is the camera's own plane.
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;

    /// The first running camera tagged "MainCamera", else the first running camera; or null.
    static Camera* Main();

private:
    void Activated() override;
    void Deactivated() override;
};

} // namespace Engine
