/*
 * Makes the template for one tile of the finish track: a framed slab with a multiplier painted on
 * top. The tile's origin lies at its near edge on the frame's upper face, and the tile reaches
 * from there to z = length. Tiles share one mesh, but each has its own materials, so recolouring
 * one leaves the rest alone.
 */
#include "engine/render/mesh_shapes.h"
#include "game/data/finish_track_settings.h"
#include "scenes/templates/fight_templates.h"

using namespace Engine;
using namespace Game::Views::Gameplay;

namespace GameScenes {

namespace {

constexpr float Width = 9;
constexpr float Height = 0.6f;
/// The frame's rim around the coloured top.
constexpr float Rim = 0.25f;

std::shared_ptr<Mesh> SegmentMesh(float length)
{
    static std::shared_ptr<Mesh> made;
    static float madeLength = 0;
    // Only the last length is remembered. Asking for another replaces the stored mesh, while tiles
    // already built keep theirs through their own shared pointers.
    if (made && madeLength == length)
        return made;
    const Mesh frame = MeshShapes::Box({Width, Height, length});
    const Mesh top = MeshShapes::Box({Width - 2 * Rim, 0.1f, length - 2 * Rim});
    // The frame's upper face ends at y = 0. The top is 0.1 thick around y = 0.02, so it stands
    // 0.07 proud, just under the label at 0.09.
    const Mesh::Part parts[] = {{&frame, PoseMatrix({0, -Height / 2, length / 2}, Quat(1, 0, 0, 0), Vec3(1))},
                                {&top, PoseMatrix({0, 0.02f, length / 2}, Quat(1, 0, 0, 0), Vec3(1))}};
    made = std::make_shared<Mesh>(Mesh::Combine(parts, false));
    madeLength = length;
    return made;
}

std::shared_ptr<Material> Paint(Color color)
{
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_Color", color);
    return material;
}

FinishSegmentView& BuildSegment(Entity& segment, float length)
{
    auto& renderer = segment.Add<MeshRenderer>();
    renderer.mesh = SegmentMesh(length);
    renderer.materials = {Paint(Color::Rgb(0xFFFFFF)), Paint(Color::Rgb(0xB0BEC5))};
    // Painted on the tile, upright to a camera that looks along the track.
    Entity& label = segment.AddChild("Multiplier", {0, 0.09f, length / 2});
    label.SetLocalRotation(FromEuler({90, 0, 0}));
    auto& text = label.Add<WorldText>();
    text.style.face = FontFace::Heading;
    text.style.pixelSize = 96;
    text.style.outline = {.color = Color::Rgb(0x263238), .width = 6};
    // Short tiles shrink the text to fit: a length of 3 gives 1.8, and from about 3.7 upward the
    // height stays at 2.2.
    text.height = std::min(2.2f, length * 0.6f);
    return segment.Add<FinishSegmentView>({._multiplierText = text, ._renderer = renderer});
}

} // namespace

ObjectTemplate<FinishSegmentView> FinishSegmentTemplate()
{
    const float length = Game::Configs::LoadSettings<Game::Configs::FinishTrackSettings>()->SegmentSize;
    return {"FinishSegment",
            [length](Entity& segment) -> FinishSegmentView& { return BuildSegment(segment, length); }};
}

} // namespace GameScenes
