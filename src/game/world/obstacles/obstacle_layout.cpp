/*
 * Builds in code the entity trees of eight kinds of obstacle and of the rotating circle: meshes,
 * materials, colliders and the view component on top. Shape helpers make the meshes, and small
 * attaching helpers add drawn pieces or harm triggers. Each obstacle builder hangs its pieces
 * under an entity meant to move, puts the trigger on that entity or on a child of it, and hands
 * both to the view. Nothing moves here; the poses are starting ones. Drawn shapes and triggers are
 * sized separately, so a change to one usually needs a change to the other.
 */
#include "game/world/obstacles/obstacle_layout.h"

#include "engine/math/numbers.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_shapes.h"
#include "engine/storage/resources.h"

#include <cmath>
#include <vector>

namespace Game::Views::Gameplay::Obstacles {

using namespace Engine;
using Components::Buttons::TriggerComponent;

namespace {

/// Where the tutorial arrow lies, on the road before the circle.
constexpr float ArrowZ = -8.5f;
/// The swing plane of the gate, the hammer and the axes, on the near half of the circle.
constexpr float SwingZ = -3;

std::shared_ptr<Material> Paint(const char* name)
{
    return Resources::Load<Material>(std::string("obstacles/") + name);
}

/// A cone along +y from its base at the origin.
Mesh Cone(float radius, float height, int segments = 10)
{
    MeshBuilder b;
    const uint32_t tip = b.Add({0, height, 0});
    const uint32_t base = b.Add({0, 0, 0}, -Axis::Y);
    for (int i = 0; i < segments; ++i) {
        const auto corner = [&](int k) {
            const float angle = 2 * Pi * static_cast<float>(k) / static_cast<float>(segments);
            return Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
        };
        const Vec3 a = corner(i), c = corner(i + 1);
        // The slope runs radius outward for height downward, so height outward plus radius upward
        // is at right angles to it. For the 0.13 by 0.38 spike the normal tilts up by about 19
        // degrees. Rim vertices are added afresh for each facet, which keeps the edges between
        // facets sharp.
        const Vec3 side = Normalized(a + c) * height + Vec3(0, radius, 0);
        const uint32_t sa = b.Add(a, Normalized(side)), sc = b.Add(c, Normalized(side));
        b.Triangle(tip, sa, sc, side);
        const uint32_t ba = b.Add(a, -Axis::Y), bc = b.Add(c, -Axis::Y);
        b.Triangle(base, ba, bc, -Axis::Y);
    }
    return b.Make("Cone");
}

/// A flat toothed blade in x and z, `thickness` high, centred on the origin.
Mesh Saw(float radius, int teeth, float thickness)
{
    MeshBuilder b;
    const int corners = teeth * 2;
    const float half = thickness * 0.5f;
    const uint32_t top = b.Add({0, half, 0}, Axis::Y), bottom = b.Add({0, -half, 0}, -Axis::Y);
    const auto corner = [&](int k) {
        // Each tooth leans forward, as a saw's do.
        const float angle =
            2 * Pi * (static_cast<float>(k) + (k % 2 == 0 ? 0.0f : 0.7f)) / static_cast<float>(corners);
        // Even corners are tips, odd ones notches. With 7 teeth a step is 360 / 14 = 25.7 degrees;
        // notch 1 lies at 1.7 steps, 43.7 degrees, close to tip 2 at 51.4, so each tooth has one
        // long edge and one short. A radius of 0.9 puts the notches at 0.702.
        const float r = k % 2 == 0 ? radius : radius * 0.78f;
        return Vec3(std::sin(angle) * r, 0, std::cos(angle) * r);
    };
    for (int k = 0; k < corners; ++k) {
        // The modulo closes the outline on corner 0 itself instead of on a recomputed angle of a
        // full turn.
        const Vec3 a = corner(k), c = corner((k + 1) % corners);
        b.Triangle(top, b.Add(a + Vec3(0, half, 0), Axis::Y), b.Add(c + Vec3(0, half, 0), Axis::Y), Axis::Y);
        b.Triangle(bottom, b.Add(a - Vec3(0, half, 0), -Axis::Y), b.Add(c - Vec3(0, half, 0), -Axis::Y),
                   -Axis::Y);
        // Corners run from +z toward +x, so this product points away from the centre: at the +z
        // side, (1, 0, 0) x (0, 1, 0) = (0, 0, 1). The rim gets vertices of its own because the
        // faces above and below need vertical normals.
        const Vec3 out = Normalized(glm::cross(c - a, Axis::Y));
        const uint32_t q[] = {b.Add(a + Vec3(0, half, 0), out), b.Add(c + Vec3(0, half, 0), out),
                              b.Add(c - Vec3(0, half, 0), out), b.Add(a - Vec3(0, half, 0), out)};
        b.Quad(q[0], q[1], q[2], q[3], out);
    }
    return b.Make("Saw");
}

/// A flat arrow on the road, pointing along +z: a shaft and a head.
Mesh ArrowMesh()
{
    MeshBuilder b;
    const auto quad = [&](Vec3 a, Vec3 c, Vec3 d, Vec3 e) {
        b.Quad(b.Add(a, Axis::Y), b.Add(c, Axis::Y), b.Add(d, Axis::Y), b.Add(e, Axis::Y), Axis::Y);
    };
    // The shaft is 0.7 wide and ends at z 0.4, where the head starts at 1.9 wide. The whole arrow
    // is 3.3 long.
    quad({-0.35f, 0, -1.6f}, {0.35f, 0, -1.6f}, {0.35f, 0, 0.4f}, {-0.35f, 0, 0.4f});
    b.Triangle(b.Add({-0.95f, 0, 0.4f}, Axis::Y), b.Add({0.95f, 0, 0.4f}, Axis::Y),
               b.Add({0, 0, 1.7f}, Axis::Y), Axis::Y);
    return b.Make("Arrow");
}

MeshRenderer& Draw(Entity& entity, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
{
    auto& renderer = entity.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {std::move(material)};
    return renderer;
}

std::shared_ptr<Mesh> Shared(Mesh mesh)
{
    return std::make_shared<Mesh>(std::move(mesh));
}

/// A piece drawn at a place under the parent.
MeshRenderer& Piece(Entity& parent, const char* name, std::shared_ptr<Mesh> mesh, const char* paint, Vec3 at,
                    Vec3 euler = {})
{
    Entity& piece = parent.AddChild(name, at);
    // Angles are in degrees. Capsules and cones are made along y: 90 about x lays them along z,
    // and -90 about z points a cone to +x.
    piece.SetLocalRotation(FromEuler(euler));
    return Draw(piece, std::move(mesh), Paint(paint));
}

TriggerComponent& BoxHarm(Entity& entity, Vec3 size, Vec3 center = {})
{
    // The centre is local to the entity, so the trigger turns and swings with whatever the entity
    // hangs under.
    entity.Add<BoxCollider>(size, center).SetTrigger(true);
    return entity.Add<TriggerComponent>();
}

TriggerComponent& BallHarm(Entity& entity, float radius, Vec3 center = {})
{
    entity.Add<SphereCollider>(radius, center).SetTrigger(true);
    return entity.Add<TriggerComponent>();
}

/// Spikes out of a bar along z, `length` long, up, down and to both sides, every `step` metres.
void Spikes(Entity& parent, float length, float thickness, float step)
{
    // Built on first use and then shared by all spikes of all bars, so changing this mesh would
    // change every one of them.
    static const auto cone = Shared(Cone(0.13f, 0.38f));
    // Rounding down makes the real spacing at least `step`: 9.5 / 0.7 gives 13 gaps of about 0.73,
    // hence 14 positions from end to end. The length must be no shorter than the step, since count
    // is a divisor below.
    const int count = static_cast<int>(length / step);
    for (int i = 0; i <= count; ++i) {
        const float z = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(count);
        // Half the thickness sets the base of each cone on the bar's surface.
        const float h = thickness * 0.5f;
        Piece(parent, "Spike", cone, "steel", {h, 0, z}, {0, 0, -90});
        Piece(parent, "Spike", cone, "steel", {-h, 0, z}, {0, 0, 90});
        Piece(parent, "Spike", cone, "steel", {0, h, z});
    }
}

/// A red bar along z with spikes, centred on the entity.
void SpikedBar(Entity& parent, float length, float thickness)
{
    Piece(parent, "Bar", Shared(MeshShapes::Capsule(thickness * 0.5f, length, 12, 3)), "hazard", {},
          {90, 0, 0});
    // Leaving out one thickness keeps the spikes off the rounded ends: a bar of 10 by 0.5 has them
    // from -4.75 to 4.75.
    Spikes(parent, length - thickness, thickness, 0.7f);
}

/// A short post with a round cap: a hub for what turns.
void Hub(Entity& parent, float height)
{
    // The capsule is centred on its origin, so it is raised by half its height to stand on the
    // ground.
    Piece(parent, "Post", Shared(MeshShapes::Capsule(0.42f, height, 14, 3)), "frame", {0, height * 0.5f, 0});
    Piece(parent, "Base", Shared(MeshShapes::Box({1.6f, 0.18f, 1.6f})), "frame", {0, 0.09f, 0});
}

/// The tutorial arrow, turned from straight on toward +x by `yaw`; the view mirrors it by its x scale.
Entity& Arrow(Entity& obstacle, const char* name, float yaw)
{
    static const auto mesh = Shared(ArrowMesh());
    Entity& arrow = obstacle.AddChild(name, {0, 0.07f, ArrowZ});
    // The yaw goes on the inner piece, not on the arrow entity. Mirroring the entity's x scale
    // therefore flips the turned shape as a whole, and an arrow at -40 then points as one at 40
    // would.
    Piece(arrow, "Shape", mesh, "arrow", {}, {0, yaw, 0}).castsShadows = false;
    // Arrows start hidden, and showing one is left to the holder of the reference.
    arrow.SetActive(false);
    return arrow;
}

/// A gantry across the road at the swing plane, its beam `height` up.
void Gantry(Entity& obstacle, float height)
{
    for (const float side : {-1.0f, 1.0f})
        Piece(obstacle, "Pillar", Shared(MeshShapes::Capsule(0.3f, height + 0.3f, 12, 3)), "frame",
              {side * 4.85f, height * 0.5f, SwingZ});
    // The length is the 9.7 between the pillars' axes plus a pillar radius of 0.3 at each end, so
    // moving the pillars means changing it too.
    Piece(obstacle, "Beam", Shared(MeshShapes::Capsule(0.3f, 10.3f, 12, 3)), "frame", {0, height, SwingZ},
          {0, 0, 90});
}

} // namespace

ObstacleView_0& BuildObstacle0(Entity& obstacle)
{
    // A propeller of two spiked blades at knee height about a hub.
    Hub(obstacle, 1.2f);
    Entity& rotor = obstacle.AddChild("Rotor", {0, 0.85f, 0});
    Entity& bar = rotor.AddChild("Blades");
    SpikedBar(bar, 10, 0.5f);
    // The box reaches 0.4 from the bar's axis while the spike tips reach 0.25 + 0.38 = 0.63, so
    // the tips can graze the hero without harm.
    TriggerComponent& harm = BoxHarm(bar, {0.8f, 0.8f, 10});
    return obstacle.Add<ObstacleView_0>(
        {._transform = rotor},
        ObstacleViewParts{._tutorialArrow = &Arrow(obstacle, "Arrow", -40), ._triggers = {&harm}});
}

ObstacleView_1& BuildObstacle1(Entity& obstacle)
{
    // A spiked ball rolling to and fro along a rail across the road.
    Piece(obstacle, "Rail", Shared(MeshShapes::Capsule(0.14f, 7.6f, 10, 2)), "frame", {0, 0.14f, 0.9f},
          {0, 0, 90});
    Piece(obstacle, "Rail", Shared(MeshShapes::Capsule(0.14f, 7.6f, 10, 2)), "frame", {0, 0.14f, -0.9f},
          {0, 0, 90});
    Entity& roller = obstacle.AddChild("Roller", {0, 1, 0});
    Piece(roller, "Ball", Shared(MeshShapes::Sphere(0.75f, 20, 10)), "hazard", {});
    static const auto cone = Shared(Cone(0.16f, 0.45f));
    for (int ring = -1; ring <= 1; ++ring)
        for (int k = 0; k < 8; ++k) {
            const float pitch = static_cast<float>(ring) * 45;
            // The outer rings are shifted by half of the 45 degree spacing, so their spikes fall
            // between those of the middle ring.
            const float yaw = 45.0f * static_cast<float>(k) + (ring == 0 ? 0 : 22.5f);
            const Quat turn = FromEuler({pitch, yaw, 0});
            const Vec3 out = turn * Axis::Z;
            // 0.68 is inside the ball's radius of 0.75, which buries the flat base of the cone in
            // the curved surface.
            Entity& spike = roller.AddChild("Spike", out * 0.68f);
            // The cone points along +y, so it needs 90 degrees more pitch than `out`, which starts
            // from +z. For ring 0 and k 0, `out` is +z and the turn of 90 about x brings +y onto
            // it.
            spike.SetLocalRotation(FromEuler({90 + pitch, yaw, 0}));
            Draw(spike, cone, Paint("steel"));
        }
    // The radius lies between the ball's surface at 0.75 and the spike tips at 0.68 + 0.45 = 1.13.
    TriggerComponent& harm = BallHarm(roller, 0.95f);
    return obstacle.Add<ObstacleView_1>(
        {._transform = roller},
        ObstacleViewParts{._tutorialArrow = &Arrow(obstacle, "Arrow", -40), ._triggers = {&harm}});
}

ObstacleView_2& BuildObstacle2(Entity& obstacle)
{
    // A spiked hammer swinging across the road from a gantry.
    constexpr float PivotHeight = 6.4f;
    constexpr float ArmLength = 5.2f;
    Gantry(obstacle, PivotHeight);
    // The pivot sits at the beam, and everything below hangs under it, so rolling this one entity
    // swings arm, head and trigger together. Hanging straight down, the head is at 6.4 - 5.2 =
    // 1.2, and its box spans heights 0.55 to 1.85.
    Entity& pivot = obstacle.AddChild("Pivot", {0, PivotHeight, SwingZ});
    Piece(pivot, "Arm", Shared(MeshShapes::Capsule(0.16f, ArmLength, 10, 2)), "steel",
          {0, -ArmLength * 0.5f, 0});
    Entity& head = pivot.AddChild("Head", {0, -ArmLength, 0});
    Piece(head, "Hammer", Shared(MeshShapes::Capsule(0.6f, 2.2f, 16, 4)), "hazard", {}, {0, 0, 90});
    static const auto cone = Shared(Cone(0.2f, 0.5f));
    for (const float side : {-1.0f, 1.0f})
        Piece(head, "Spike", cone, "steel", {side * 1.05f, 0, 0}, {0, 0, -90 * side});
    TriggerComponent& harm = BoxHarm(head, {2.6f, 1.3f, 1.3f});
    return obstacle.Add<ObstacleView_2>(
        {._transform = pivot},
        ObstacleViewParts{._tutorialArrow = &Arrow(obstacle, "Arrow", 40), ._triggers = {&harm}});
}

ObstacleView_3& BuildObstacle3(Entity& obstacle)
{
    // Two spiked bars side by side, turning against each other.
    const auto rotor = [&](const char* name, float x) -> std::pair<Entity*, TriggerComponent*> {
        Entity& hub = obstacle.AddChild(name, {x, 0, 0});
        Hub(hub, 1.1f);
        Entity& turning = hub.AddChild("Rotor", {0, 0.8f, 0});
        SpikedBar(turning, 3.4f, 0.42f);
        // The turning entity is returned, not the hub, so post and base stand still while the bar
        // spins.
        return {&turning, &BoxHarm(turning, {0.7f, 0.7f, 3.4f})};
    };
    // Each bar reaches 1.7 from its hub, so with both lying across the road the inner ends are at
    // 2.5 - 1.7 = 0.8 either side of the middle, 1.6 apart. A longer bar or closer hubs would
    // narrow that gap.
    auto [left, leftHarm] = rotor("Left", -2.5f);
    auto [right, rightHarm] = rotor("Right", 2.5f);
    return obstacle.Add<ObstacleView_3>({._transformL = *left, ._transformR = *right},
                                        ObstacleViewParts{._tutorialArrow = &Arrow(obstacle, "Arrow", 0),
                                                          ._triggers = {leftHarm, rightHarm}});
}

ObstacleView_4& BuildObstacle4(Entity& obstacle, float buttonZ)
{
    // A gate: two barrier arms from posts at the sides, and a big button on the road before it.
    constexpr float ArmLength = 4.1f;
    std::vector<MeshRenderer*> arms;
    std::vector<TriggerComponent*> harms;
    Entity* pivots[2] = {};
    for (const float side : {-1.0f, 1.0f}) {
        // The right post faces the other way, so that both arms rise with a positive roll.
        Entity& post = obstacle.AddChild(side < 0 ? "Left" : "Right", {side * 4.4f, 0, SwingZ});
        post.SetLocalRotation(FromEuler({0, side < 0 ? 0.0f : 180.0f, 0}));
        Piece(post, "Post", Shared(MeshShapes::Capsule(0.32f, 1.4f, 12, 3)), "frame", {0, 0.7f, 0});
        Entity& pivot = post.AddChild("Pivot", {0, 0.6f, 0});
        Entity& arm = pivot.AddChild("Arm", {ArmLength * 0.5f, 0, 0});
        arms.push_back(&Draw(arm, Shared(MeshShapes::Capsule(0.2f, ArmLength, 12, 3)), Paint("hazard")));
        arm.SetLocalRotation(FromEuler({0, 0, 90}));
        static const auto cone = Shared(Cone(0.12f, 0.36f));
        for (int k = 0; k < 5; ++k) {
            // Spikes hang under the pivot and not under the arm, whose roll of 90 degrees would
            // turn them sideways. They stand at 0.6 to 3.8 along the arm, and 0.15 up is just
            // inside its radius of 0.2.
            Entity& spike = pivot.AddChild("Spike", {0.6f + 0.8f * static_cast<float>(k), 0.15f, 0});
            // The list takes the arm and its five spikes on each side, 12 renderers in all, which
            // share the hazard material. The posts are left out and keep their frame material.
            arms.push_back(&Draw(spike, cone, Paint("hazard")));
        }
        // The offset of half a length makes the box run from the pivot to the arm's tip, so it
        // rises with the arm.
        harms.push_back(&BoxHarm(pivot, {ArmLength, 0.55f, 0.55f}, {ArmLength * 0.5f, 0, 0}));
        pivots[side < 0 ? 0 : 1] = &pivot;
    }
    Entity& button = obstacle.AddChild("Button", {-2.2f, 0, buttonZ});
    Piece(button, "Plate", Shared(MeshShapes::Box({2.0f, 0.12f, 2.0f})), "frame", {0, 0.06f, 0});
    Entity& dome = button.AddChild("Dome", {0, 0.12f, 0});
    // Flattening turns the ball of radius 0.8 into a dome 0.28 high. Only the dome is scaled, so
    // the plate and the press trigger keep their size.
    dome.SetLocalScale({1, 0.35f, 1});
    MeshRenderer& buttonRenderer = Draw(dome, Shared(MeshShapes::Sphere(0.8f, 20, 8)), Paint("button"));
    button.Add<BoxCollider>(Vec3(1.9f, 1.5f, 1.9f), Vec3(0, 0.75f, 0)).SetTrigger(true);
    // This trigger is passed as _buttonTrigger and kept out of the harm list, so that stepping on
    // the button is told apart from hitting an arm.
    TriggerComponent& press = button.Add<TriggerComponent>();
    return obstacle.Add<ObstacleView_4>(
        {._transformL = *pivots[0],
         ._transformR = *pivots[1],
         ._obstacleRenderers = arms,
         ._buttonRenderer = buttonRenderer,
         ._obstacleNormalMaterial = Paint("hazard"),
         ._obstacleDisabledMaterial = Paint("hazard_off"),
         ._buttonNormalMaterial = Paint("button"),
         ._buttonDisabledMaterial = Paint("button_off")},
        ObstacleViewParts{._tutorialArrow = nullptr, ._triggers = harms, ._buttonTrigger = &press});
}

ObstacleView_5& BuildObstacle5(Entity& obstacle)
{
    // Two axes hanging from a beam, swinging in mirror image.
    constexpr float PivotHeight = 5.8f;
    constexpr float ArmLength = 4.4f;
    Gantry(obstacle, PivotHeight);
    static const auto blade = Shared(Saw(0.9f, 7, 0.18f));
    const auto axe = [&](const char* name, float x) -> std::pair<Entity*, TriggerComponent*> {
        Entity& pivot = obstacle.AddChild(name, {x, PivotHeight, SwingZ});
        Piece(pivot, "Handle", Shared(MeshShapes::Capsule(0.13f, ArmLength, 10, 2)), "steel",
              {0, -ArmLength * 0.5f, 0});
        Entity& head = pivot.AddChild("Head", {0, -ArmLength, 0});
        // The blade is made flat in x and z; the turn about x stands it upright in the plane of
        // the swing.
        Piece(head, "Blade", blade, "hazard", {}, {90, 0, 0});
        // Hanging straight down the head is at 5.8 - 4.4 = 1.4, and the box covers heights 0.55 to
        // 2.25, slightly inside the blade's radius of 0.9.
        return {&pivot, &BoxHarm(head, {1.7f, 1.7f, 0.4f})};
    };
    auto [left, leftHarm] = axe("Left", -2.5f);
    auto [right, rightHarm] = axe("Right", 2.5f);
    return obstacle.Add<ObstacleView_5>({._transformL = *left, ._transformR = *right},
                                        ObstacleViewParts{._tutorialArrow = &Arrow(obstacle, "Arrow", 0),
                                                          ._triggers = {leftHarm, rightHarm}});
}

ObstacleView_6& BuildObstacle6(Entity& obstacle)
{
    // A sweeper: one long spiked club about a tall post.
    Hub(obstacle, 2.4f);
    Entity& rotor = obstacle.AddChild("Rotor", {0, 1.0f, 0});
    // The club is set off from the rotor's axis, so turning the rotor sweeps it round. The shaft
    // runs from 0.1 to 5.7 out, and the ball at its end reaches 2.9 + 2.4 + 0.62 = 5.92.
    Entity& club = rotor.AddChild("Club", {0, 0, 2.9f});
    Piece(club, "Shaft", Shared(MeshShapes::Capsule(0.3f, 5.6f, 12, 3)), "hazard", {}, {90, 0, 0});
    Entity& head = club.AddChild("Head", {0, 0, 2.4f});
    Piece(head, "Ball", Shared(MeshShapes::Sphere(0.62f, 18, 9)), "hazard", {});
    Spikes(club, 5.0f, 0.6f, 0.8f);
    // Centred on the club, the box covers -0.1 to 5.9 from the axis, so one trigger serves both
    // shaft and ball.
    TriggerComponent& harm = BoxHarm(club, {1.1f, 1.0f, 6.0f});
    return obstacle.Add<ObstacleView_6>(
        {._transform = rotor},
        ObstacleViewParts{._tutorialArrow = &Arrow(obstacle, "Arrow", -40), ._triggers = {&harm}});
}

ObstacleView_7& BuildObstacle7(Entity& obstacle)
{
    // Two spinning saw blades that close in on the middle and part again, over a slot.
    Piece(obstacle, "Slot", Shared(MeshShapes::Box({8.4f, 0.14f, 0.7f})), "frame", {0, 0.07f, 0});
    static const auto blade = Shared(Saw(1.3f, 14, 0.18f));
    const auto saw = [&](const char* name) -> std::pair<Entity*, TriggerComponent*> {
        // Both saws are built at the same spot in the middle; their spread comes entirely from
        // moving the two holders.
        Entity& holder = obstacle.AddChild(name, {0, 1.05f, 0});
        Piece(holder, "Blade", blade, "hazard", {});
        Piece(holder, "Hub", Shared(MeshShapes::Sphere(0.34f, 12, 6)), "steel", {});
        Piece(holder, "Stem", Shared(MeshShapes::Capsule(0.12f, 1.1f, 8, 2)), "steel", {0, -0.55f, 0});
        // A ball of 1.2 round a flat blade also harms well above and below it, from -0.15 to 2.25
        // in height. Sideways it stops just short of the tooth tips at 1.3.
        return {&holder, &BallHarm(holder, 1.2f)};
    };
    auto [left, leftHarm] = saw("Left");
    auto [right, rightHarm] = saw("Right");
    return obstacle.Add<ObstacleView_7>({._tutorialArrowForward = &Arrow(obstacle, "ArrowForward", 0),
                                         ._transformL = *left,
                                         ._transformR = *right},
                                        ObstacleViewParts{._tutorialArrow = &Arrow(obstacle, "Arrow", 40),
                                                          ._triggers = {leftHarm, rightHarm}});
}

} // namespace Game::Views::Gameplay::Obstacles

namespace Game::Views::Gameplay {

RotatingCircleView& BuildRotatingCircle(Engine::Entity& circle, float radius)
{
    using namespace Engine;
    Entity& disc = circle.AddChild("Disc");
    // A turntable of alternating slices, so that its turn shows.
    constexpr int Slices = 12;
    MeshBuilder light, dark;
    for (int i = 0; i < Slices; ++i) {
        MeshBuilder& b = i % 2 == 0 ? light : dark;
        const float a0 = 2 * Pi * static_cast<float>(i) / Slices;
        // Each slice covers 30 degrees, and the last one ends at a full turn. The rim is made of
        // straight chords, so halfway along a slice it lies at about 0.97 of the radius.
        const float a1 = 2 * Pi * static_cast<float>(i + 1) / Slices;
        const uint32_t centre = b.Add({0, 0.06f, 0}, Axis::Y);
        const uint32_t p = b.Add(Vec3(std::sin(a0), 0, std::cos(a0)) * radius + Vec3(0, 0.06f, 0), Axis::Y);
        const uint32_t q = b.Add(Vec3(std::sin(a1), 0, std::cos(a1)) * radius + Vec3(0, 0.06f, 0), Axis::Y);
        b.Triangle(centre, p, q, Axis::Y);
    }
    const auto paint = [](Color color) {
        // Each call makes a new material, so recolouring one circle leaves the others as they are.
        auto material = std::make_shared<Material>("lit");
        material->SetColor("_Color", color);
        return material;
    };
    auto& lightRenderer = disc.Add<MeshRenderer>();
    lightRenderer.mesh = std::make_shared<Mesh>(light.Make("TurntableLight"));
    lightRenderer.materials = {paint(Color::Rgb(0xFFFFFF))};
    auto& darkRenderer = disc.AddChild("Dark").Add<MeshRenderer>();
    darkRenderer.mesh = std::make_shared<Mesh>(dark.Make("TurntableDark"));
    darkRenderer.materials = {paint(Color::Rgb(0xFFD24D))};
    auto& hub = disc.AddChild("Hub").Add<MeshRenderer>();
    hub.mesh = std::make_shared<Mesh>(MeshShapes::Sphere(0.7f, 16, 8));
    hub.GetEntity().SetLocalScale({1, 0.3f, 1});
    hub.materials = {paint(Color::Rgb(0xFF7A2F))};
    // The container hangs under the disc like the dark slices and the hub, so mobs placed in it
    // are carried round when the disc turns.
    Entity& mobs = disc.AddChild("Mobs");
    return circle.Add<RotatingCircleView>({._mobsContainer = mobs, ._circleTransform = disc});
}

} // namespace Game::Views::Gameplay
