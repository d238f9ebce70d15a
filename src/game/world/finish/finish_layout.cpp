/*
 * Builds the finish track's tiles, its end wall and the breakable record wall out of boxes and
 * text. Each builder makes its renderers, labels and players first and adds the view component
 * last, because the view is handed references to them. For the breakable wall the burst clip is
 * generated together with the bricks, from the same rest positions.
 */
#include "game/world/finish/finish_layout.h"

#include "engine/animation/clip_player.h"
#include "engine/render/mesh_shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game::Views::Gameplay {

using namespace Engine;

namespace {

constexpr float TrackWidth = 9;
constexpr float TileHeight = 0.6f;
/// The frame's rim around a tile's coloured top.
constexpr float Rim = 0.25f;
constexpr Vec3 EndWallSize{10, 7, 1};
// Six bricks of 1.6 m make a row of 9.6 m, slightly wider than the track, and five rows stand 6 m
// high.
constexpr int BrickColumns = 6;
constexpr int BrickRows = 5;
constexpr Vec3 Brick{1.6f, 1.2f, 0.9f};
/// Seconds of the burst at normalized time 1.
constexpr float BurstLength = 1.5f;

std::shared_ptr<Material> Paint(Color color)
{
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_Color", color);
    return material;
}

Mat4 At(Vec3 position)
{
    return PoseMatrix(position, Quat(1, 0, 0, 0), Vec3(1));
}

/// Two submeshes: the frame, then the top.
std::shared_ptr<Mesh> TileMesh(float length)
{
    // Remembers the last length only. A run of equal tiles shares one mesh; another length builds
    // a new one, while earlier tiles keep theirs alive through their own pointers.
    static std::shared_ptr<Mesh> made;
    static float madeLength = 0;
    if (made && madeLength == length)
        return made;
    const Mesh frame = MeshShapes::Box({TrackWidth, TileHeight, length});
    const Mesh top = MeshShapes::Box({TrackWidth - 2 * Rim, 0.1f, length - 2 * Rim});
    // The tile runs from z = 0 to its length, with the frame's upper face at y = 0. The top plate
    // reaches y = 0.07, just under the label at 0.09.
    const Mesh::Part parts[] = {{&frame, At({0, -TileHeight / 2, length / 2})},
                                {&top, At({0, 0.02f, length / 2})}};
    made = std::make_shared<Mesh>(Mesh::Combine(parts, false));
    madeLength = length;
    return made;
}

WorldText& AddLabel(Entity& parent, Vec3 at, float height, Color color, Color outline)
{
    auto& text = parent.AddChild("Multiplier", at).Add<WorldText>();
    text.style.face = FontFace::Heading;
    text.style.pixelSize = 128;
    text.style.color = color;
    text.style.outline = {.color = outline, .width = 8};
    text.height = height;
    return text;
}

/// A brick's flight: out of the wall along +z and off to its side of the track, so that the camera
/// coming through after the boss finds the way clear, a little up, then down below the track.
ClipTrack BurstTrack(const std::string& name, Vec3 rest, int index)
{
    // The track finds its brick by name, so this must be the name the brick's entity was given.
    ClipTrack track{.target = name};
    const float across = rest.x / (BrickColumns * Brick.x * 0.5f);
    // The 0.6 makes even the middle bricks clear the way: one resting at x = 0.4 has across 0.083,
    // flies 4.8 m and ends at 5.2, outside the track's half width of 4.5.
    const float side = (across < 0 ? -1.0f : 1.0f) * (0.6f + std::abs(across)) * 7;
    const float lift = 1.5f + rest.y * 0.3f;
    // Pushes of 9, 11 and 13 m by turns keep the bricks from flying as one sheet.
    const float push = 9 + static_cast<float>(index % 3) * 2;
    const Vec3 spin{static_cast<float>(180 + 70 * (index % 4)), static_cast<float>(90 * (index % 3) - 90),
                    -across * 240};
    // The first key is the rest pose, so time 0 shows the wall whole. The spin needs the keys in
    // between: the largest, 390 degrees, becomes under 49 a step, whereas a blend from first to
    // last alone would lose the full turn.
    constexpr int Keys = 9;
    for (int k = 0; k < Keys; ++k) {
        const float t = static_cast<float>(k) / (Keys - 1);
        track.positionTimes.push_back(t * BurstLength);
        // Thrown under gravity: up first, then falling below the track.
        track.positions.push_back(rest + Vec3(side * t, (lift * 4 - 10 * t) * t, push * t));
        track.rotationTimes.push_back(t * BurstLength);
        track.rotations.push_back(FromEuler(spin * t));
    }
    return track;
}

} // namespace

FinishSegmentView& BuildFinishSegment(Entity& segment, float length)
{
    auto& renderer = segment.Add<MeshRenderer>();
    renderer.mesh = TileMesh(length);
    // In submesh order, frame then top. Made anew for each tile, so recolouring one leaves the
    // others alone.
    renderer.materials = {Paint(Color::Rgb(0xFFFFFF)), Paint(Color::Rgb(0xB0BEC5))};
    // Painted on the top, upright to a camera that looks along the track.
    WorldText& text = AddLabel(segment, {0, 0.09f, length / 2}, std::min(2.2f, length * 0.6f),
                               Color::Rgb(0xFFFFFF), Color::Rgb(0x263238));
    text.GetEntity().SetLocalRotation(FromEuler({90, 0, 0}));
    return segment.Add<FinishSegmentView>({._multiplierText = text, ._renderer = renderer});
}

FinishWallView& BuildFinishWall(Entity& wall)
{
    // Mesh and paint are made once and shared by every end wall built.
    static const auto mesh = std::make_shared<Mesh>(MeshShapes::Box(EndWallSize));
    static const auto paint = Paint(Color::Rgb(0x7C4DFF));
    // Raised by half its height and moved on by half its depth, so the wall stands on y = 0 with
    // its front face at z = 0; the label hangs 5 cm before that face.
    auto& renderer = wall.AddChild("Body", {0, EndWallSize.y / 2, EndWallSize.z / 2}).Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = {paint};
    WorldText& text =
        AddLabel(wall, {0, EndWallSize.y * 0.6f, -0.05f}, 2.6f, Color::Rgb(0xFFD54F), Color::Rgb(0x311B92));
    return wall.Add<FinishWallView>({._multiplierText = text});
}

BreakableWallView& BuildBreakableWall(Entity& wall)
{
    // Bricks are spaced by their full size but drawn at 96 percent, which leaves joints of about 6
    // cm between neighbours in a row.
    const auto mesh = std::make_shared<Mesh>(MeshShapes::Box(Brick * 0.96f));
    const std::shared_ptr<Material> paints[] = {Paint(Color::Rgb(0xFF7043)), Paint(Color::Rgb(0xFFA726))};
    auto clip = std::make_shared<AnimationClip>();
    // The view looks the clip up by this name and does nothing when it is not found, so another
    // name would leave the wall without its burst.
    clip->name = BreakableWallView::AnimationName;
    clip->length = BurstLength;
    Entity& bricks = wall.AddChild("Bricks");
    for (int row = 0; row < BrickRows; ++row)
        for (int column = 0; column < BrickColumns; ++column) {
            // Runs from 0 to 29 without repeats, giving each brick a name of its own and varying
            // its push and spin.
            const int index = row * BrickColumns + column;
            const std::string name = fmt::format("Brick{}", index);
            // Every other row sits half a brick aside, as laid bricks do.
            const float shift = row % 2 == 0 ? 0.25f : -0.25f;
            // Column 0 rests at x = -3.6 in even rows and -4.4 in odd ones, 0.8 m or half a brick
            // apart. The bottom row's centre is at y = 0.6, so it stands on the ground.
            const Vec3 rest{(static_cast<float>(column) - (BrickColumns - 1) * 0.5f + shift) * Brick.x,
                            (static_cast<float>(row) + 0.5f) * Brick.y, 0};
            auto& renderer = bricks.AddChild(name, rest).Add<MeshRenderer>();
            renderer.mesh = mesh;
            // Row plus column alternates the two paints like a chequerboard.
            renderer.materials = {paints[(row + column) % 2]};
            clip->tracks.push_back(BurstTrack(name, rest, index));
        }
    clip->Finish();
    auto& player = wall.Add<ClipPlayer>();
    player.AddClip(clip);
    WorldText& text =
        AddLabel(wall, {0, BrickRows * Brick.y + 1.3f, 0}, 2.2f, Color::Rgb(0xFFEB3B), Color::Rgb(0xBF360C));
    return wall.Add<BreakableWallView>({._animation = player, ._multiplierText = text});
}

} // namespace Game::Views::Gameplay
