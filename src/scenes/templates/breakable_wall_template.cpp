/*
 * Builds a wall of 30 separate bricks together with the clip that blows it apart. For each brick
 * the same name goes to the entity and to its animation track, which is how the clip finds what to
 * move. The tracks are computed from each brick's resting place, so the layout and the burst stay
 * in step when the sizes change. The clip player and the text above the wall are made first,
 * because the view is constructed from them.
 */
#include "engine/animation/clip_player.h"
#include "engine/math/numbers.h"
#include "engine/render/mesh_shapes.h"
#include "scenes/templates/fight_templates.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Game::Views::Gameplay;

namespace GameScenes {

namespace {

constexpr int Columns = 6;
constexpr int Rows = 5;
constexpr Vec3 Brick{1.6f, 1.2f, 0.9f};
/// Seconds of the burst at normalized time 1.
constexpr float BurstLength = 1.5f;

/// A brick's flight: out of the wall along +z and away from its middle, up, then down past the track.
ClipTrack BurstTrack(const std::string& name, Vec3 rest, int index)
{
    ClipTrack track{.target = name};
    // Sideways position as a share of the half width, 4.8: a brick resting at x = -3.6 gets -0.75.
    // Its sign sends the brick left or right and picks the direction of its roll.
    const float side = rest.x / (Columns * Brick.x * 0.5f);
    const float lift = 1 + rest.y * 0.25f;
    const float push = 5 + static_cast<float>(index % 3) * 2;
    const Vec3 spin{static_cast<float>(180 + 70 * (index % 4)), static_cast<float>(90 * (index % 3) - 90),
                    -side * 240};
    constexpr int Keys = 9;
    // The first key has t = 0, so the clip starts on the intact wall. The fastest spin, 390
    // degrees, is cut into eight steps of under 49 degrees; with just a first and a last key, the
    // full turn would be lost in blending.
    for (int k = 0; k < Keys; ++k) {
        const float t = static_cast<float>(k) / (Keys - 1);
        const float time = t * BurstLength;
        // A throw under gravity: up first, then falling below the track.
        const Vec3 position = rest + Vec3(side * 4 * t, (lift * 6 - 12 * t) * t, push * t);
        track.positionTimes.push_back(time);
        track.positions.push_back(position);
        track.rotationTimes.push_back(time);
        track.rotations.push_back(FromEuler(spin * t));
    }
    return track;
}

} // namespace

BreakableWallView& BuildBreakableWall(Entity& wall)
{
    const auto mesh = std::make_shared<Mesh>(MeshShapes::Box(Brick * 0.96f));
    const Color colors[] = {Color::Rgb(0xFF7043), Color::Rgb(0xFFA726)};
    auto clip = std::make_shared<AnimationClip>();
    clip->name = BreakableWallView::AnimationName;
    clip->length = BurstLength;
    Entity& bricks = wall.AddChild("Bricks");
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const int index = row * Columns + column;
            const std::string name = fmt::format("Brick{}", index);
            // Every other row sits half a brick aside, as laid bricks do.
            const float shift = row % 2 == 0 ? 0.25f : -0.25f;
            // Offsets are in bricks until the final multiplication: column 0 of the bottom row
            // gives (0 - 2.5 + 0.25) * 1.6 = -3.6. The half brick added to the row puts the bottom
            // row's underside at y = 0.
            const Vec3 rest{(static_cast<float>(column) - (Columns - 1) * 0.5f + shift) * Brick.x,
                            (static_cast<float>(row) + 0.5f) * Brick.y, 0};
            auto& renderer = bricks.AddChild(name, rest).Add<MeshRenderer>();
            renderer.mesh = mesh;
            auto paint = std::make_shared<Material>("lit");
            paint->SetColor("_Color", colors[(row + column) % 2]);
            renderer.materials = {paint};
            clip->tracks.push_back(BurstTrack(name, rest, index));
        }
    clip->Finish();
    auto& player = wall.Add<ClipPlayer>();
    player.AddClip(clip);

    auto& text = wall.AddChild("Multiplier", {0, Rows * Brick.y + 1.3f, 0}).Add<WorldText>();
    text.style.face = FontFace::Heading;
    text.style.pixelSize = 128;
    text.style.color = Color::Rgb(0xFFEB3B);
    text.style.outline = {.color = Color::Rgb(0xBF360C), .width = 8};
    text.height = 2.2f;
    return wall.Add<BreakableWallView>({._animation = player, ._multiplierText = text});
}

} // namespace GameScenes
