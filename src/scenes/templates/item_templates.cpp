/*
 * Makes the templates for the key, the painter gate, the lava pit and the lava's trigger cells.
 * Each template holds a function that fills an empty entity with meshes, particles and colliders,
 * and ends by adding the view, which is constructed from references or pointers to those parts.
 * The parts must therefore exist before the view. Source shapes are kept in statics so that they
 * are computed once, while materials given to a single key or gate are made anew for each. The
 * helpers above the templates supply the shapes and surfaces they assemble.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_shapes.h"
#include "engine/storage/resources.h"
#include "scenes/templates/level_templates.h"

#include <cmath>
#include <numbers>

using namespace Engine;
using namespace Game::Views::Gameplay;

namespace GameScenes {
namespace {

/// The painter gate: its width across the road, its height, and its posts' radius.
constexpr float GateWidth = 9.6f;
constexpr float GateHeight = 3.4f;
constexpr float PostRadius = 0.28f;
/// The key floats this high, this large.
constexpr float KeyHeight = 1.4f;
constexpr float KeyScale = 0.95f;
constexpr float LavaLift = 0.015f;

// Adds a child that carries a particle preset. The preset is applied before the reference is
// returned, so callers adjust the settings afterwards; the lava cells rely on this when they
// multiply the preset's rate.
ParticleSystem& Effect(Entity& parent, const char* name, const char* preset, Vec3 at = {})
{
    auto& effect = parent.AddChild(name, at).Add<ParticleSystem>();
    effect.Use(preset);
    return effect;
}

/// A ring about z in the x-y plane: `radius` to the middle of the tube, `tube` the tube's radius.
Mesh Ring(float radius, float tube, int segments = 24, int sides = 10)
{
    MeshBuilder b;
    const float tau = 2 * std::numbers::pi_v<float>;
    std::vector<uint32_t> index;
    // Both loops run one step past the end, so the seam has its own vertices: 25 rings of 11 with
    // the default counts. The quads can then use the next index without wrapping round.
    for (int i = 0; i <= segments; ++i) {
        const float a = tau * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 centre(std::cos(a) * radius, std::sin(a) * radius, 0);
        const Vec3 out = glm::normalize(centre);
        for (int j = 0; j <= sides; ++j) {
            const float c = tau * static_cast<float>(j) / static_cast<float>(sides);
            const Vec3 normal = out * std::cos(c) + Vec3(0, 0, std::sin(c));
            index.push_back(b.Add(centre + normal * tube, normal));
        }
    }
    // Vertices per ring, including the repeated one; vertex j of ring i is therefore at i * row +
    // j.
    const int row = sides + 1;
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            const uint32_t a = index[i * row + j], bb = index[(i + 1) * row + j];
            const uint32_t c = index[(i + 1) * row + j + 1], d = index[i * row + j + 1];
            const Vec3 middle = (b.Vertices()[a] + b.Vertices()[c]) * 0.5f;
            // The nearest point on the circle through the middle of the tube. Subtracting it from
            // the quad's middle gives a direction pointing out of the tube, even on the inner side
            // of the ring where outward means towards the hole.
            const Vec3 centre = glm::normalize(Vec3(middle.x, middle.y, 0)) * radius;
            b.Quad(a, bb, c, d, middle - centre);
        }
    return b.Make("KeyRing");
}

/// A key standing in the x-y plane, its bow up, its bit down.
std::shared_ptr<Mesh> KeyMesh()
{
    // The parts stay between calls, but each call combines them into a new mesh that belongs to
    // the caller.
    static const Mesh ring = Ring(0.42f, 0.13f);
    static const Mesh shaft = MeshShapes::Capsule(0.11f, 1.35f, 10, 2);
    static const Mesh tooth = MeshShapes::Box({0.34f, 0.16f, 0.18f});
    static const Mesh stud = MeshShapes::Sphere(0.13f, 12, 6);
    const Mat4 at = Mat4(1);
    // The ring's outer radius is 0.42 + 0.13 = 0.55, so with its centre at 0.55 it reaches down to
    // y = 0, where it overlaps the shaft. The teeth start inside the shaft's radius of 0.11 and
    // stick out to x = 0.37 and 0.33, which leaves no gap between the parts.
    const Mesh::Part parts[] = {
        {&ring, glm::translate(at, Vec3(0, 0.55f, 0))},
        {&stud, glm::translate(at, Vec3(0, 0.55f, 0))},
        {&shaft, glm::translate(at, Vec3(0, -0.35f, 0))},
        {&tooth, glm::translate(at, Vec3(0.2f, -0.78f, 0))},
        {&tooth, glm::translate(at, Vec3(0.16f, -0.5f, 0))},
    };
    auto mesh = std::make_shared<Mesh>(Mesh::Combine(parts));
    mesh->SetName("Key");
    return mesh;
}

std::shared_ptr<Material> Gold()
{
    auto gold = std::make_shared<Material>("lit");
    gold->SetColor("_Color", Color::Rgb(0xFFC41F));
    gold->SetColor("_RimColor", Color::Rgb(0xFFF3B0));
    gold->SetFloat("_RimPower", 2);
    gold->SetFloat("_Glossiness", 0.8f);
    gold->SetFloat("_Clamp", 0.45f);
    return gold;
}

/// Hot spots and dark crust floating on a lava cell of that size (across, along), so that the surface
/// reads as molten rock. The same pattern on every cell, turned every other way.
void AddLavaSurface(Entity& cell, Vec2 size)
{
    static const Mesh blob = MeshShapes::Sphere(0.5f, 14, 6);
    struct Spot {
        Vec2 at;
        float radius;
        bool isHot;
    };
    // Places are fractions of the cell measured from its middle, with the second number running
    // along z. Radii are relative too, so one table serves cells of any size.
    static constexpr Spot spots[] = {{{-0.28f, -0.3f}, 0.9f, true},   {{0.22f, 0.12f}, 1.2f, true},
                                     {{-0.1f, 0.36f}, 0.6f, true},    {{0.3f, -0.34f}, 0.5f, false},
                                     {{-0.32f, 0.05f}, 0.45f, false}, {{0.05f, -0.05f}, 0.35f, false}};
    static const auto hot = [] {
        auto material = std::make_shared<Material>("unlit");
        material->SetColor("_Color", Color::Rgb(0xFFC23A));
        return material;
    }();
    static const auto crust = [] {
        auto material = std::make_shared<Material>("lit");
        material->SetColor("_Color", Color::Rgb(0xA8280C));
        material->SetFloat("_Clamp", 0.5f);
        return material;
    }();
    const auto shared = std::make_shared<Mesh>(blob);
    for (const Spot& spot : spots) {
        // Scaled by the shorter side, so that a long cell does not get oversized spots. In a cell
        // of 2 by 4, the spot of 1.2 gets 1.2 * 2 * 0.27 = 0.648. Taking that radius off the size
        // before placing it draws larger spots further in: this one lands at x = 0.22 * 1.352,
        // about 0.3.
        const float radius = spot.radius * std::min(size.x, size.y) * 0.27f;
        Entity& patch = cell.AddChild(spot.isHot ? "Hot" : "Crust", {spot.at.x * (size.x - radius), LavaLift,
                                                                     spot.at.y * (size.y - radius)});
        // Squashed to a thin disc; the hot spots are also stretched across the road, 1.6 to 1.2,
        // so that they look less like circles.
        patch.SetLocalScale(
            {radius * (spot.isHot ? 1.6f : 1.0f), 0.05f, radius * (spot.isHot ? 1.2f : 1.0f)});
        auto& renderer = patch.Add<MeshRenderer>();
        renderer.mesh = shared;
        renderer.materials = {spot.isHot ? hot : crust};
        renderer.castsShadows = false;
    }
}

} // namespace

ObjectTemplate<KeyView> KeyTemplate()
{
    return {"Key", [](Entity& key) -> KeyView& {
                // The model spins about its own z axis, which points up; the mesh stands upright in it.
                Entity& model = key.AddChild("Model", {0, KeyHeight, 0});
                model.SetLocalRotation(FromEuler({-90, 0, 0}));
                Entity& mesh = model.AddChild("Mesh");
                // Undoes the model's quarter turn. The -90 about x carries the model's z axis to
                // up, and this +90 stands the key upright again; changing one without the other
                // would tip the key over.
                mesh.SetLocalRotation(FromEuler({90, 0, 0}));
                mesh.SetLocalScale(Vec3(KeyScale));
                auto& renderer = mesh.Add<MeshRenderer>();
                renderer.mesh = KeyMesh();
                renderer.materials = {Gold()};
                Effect(model, "Shine", "gem_sparkle").settings.StartColor = Color::Rgb(0xFFE58A);
                // The collider sits on the key itself, not on the spinning model, and is raised to
                // the model's height. The collect effect is likewise outside the model, so the
                // spin does not turn it.
                auto& collider = key.Add<SphereCollider>(0.8f, Vec3(0, KeyHeight, 0));
                collider.SetTrigger(true);
                return key.Add<KeyView>({._transform = model,
                                         ._collectFX = Effect(key, "Collect", "key", {0, KeyHeight, 0}),
                                         ._collider = collider,
                                         ._rotationSpeed = 180,
                                         ._hideTime = 0.25f});
            }};
}

ObjectTemplate<PainterView> PainterTemplate()
{
    return {"Painter", [](Entity& painter) -> PainterView& {
                static const Mesh post = MeshShapes::Capsule(PostRadius, GateHeight, 12, 3);
                static const Mesh beam = MeshShapes::Capsule(PostRadius * 0.8f, GateWidth, 12, 3);
                // The capsule's long axis is y, and this turn lays it along x. In the beam's
                // matrix it stands on the right, so the beam is turned about its own middle first
                // and then lifted to the top of the posts.
                const Mat4 lying = glm::rotate(Mat4(1), Radians(90), Axis::Z);
                const Mesh::Part parts[] = {
                    {&post, glm::translate(Mat4(1), Vec3(-GateWidth / 2, GateHeight / 2, 0))},
                    {&post, glm::translate(Mat4(1), Vec3(GateWidth / 2, GateHeight / 2, 0))},
                    {&beam, glm::translate(Mat4(1), Vec3(0, GateHeight, 0)) * lying},
                };
                Entity& base = painter.AddChild("Base");
                auto& baseRenderer = base.Add<MeshRenderer>();
                baseRenderer.mesh = std::make_shared<Mesh>(Mesh::Combine(parts));
                auto gate = std::make_shared<Material>("lit");
                gate->SetColor("_RimColor", Colors::White.WithAlpha(0.6f));
                gate->SetFloat("_Glossiness", 0.5f);
                baseRenderer.materials = {gate};

                // The field: a see-through sheet between the posts, seen from both sides.
                Entity& field = painter.AddChild("Field", {0, GateHeight / 2, 0});
                auto& fieldRenderer = field.Add<MeshRenderer>();
                // The sheet ends at the posts' inner sides: 9.6 less two radii is 9.04, or 4.52 to
                // each side, and the posts stand at 4.8 with a radius of 0.28.
                fieldRenderer.mesh = std::make_shared<Mesh>(
                    MeshShapes::Card({GateWidth - PostRadius * 2, GateHeight - PostRadius}));
                auto sheet = std::make_shared<Material>("unlit");
                sheet->blending = Blending::Transparent;
                sheet->isDoubleSided = true;
                sheet->SetColor("_Color", Colors::White.WithAlpha(0.45f));
                fieldRenderer.materials = {sheet};
                fieldRenderer.castsShadows = false;
                fieldRenderer.receivesShadows = false;

                auto& glitter = Effect(painter, "Glitter", "painter_field", {0, 0.2f, 0});
                glitter.settings.BoxSize = {GateWidth - 1, 0.2f, 0.6f};
                // One trigger fills the whole opening from the road to the beam, so it is met
                // wherever the gate is crossed. It is raised by half its height because the box is
                // placed by its centre.
                painter.Add<BoxCollider>(Vec3(GateWidth, GateHeight, 0.6f), Vec3(0, GateHeight / 2, 0))
                    .SetTrigger(true);
                return painter.Add<PainterView>({._baseRenderer = baseRenderer,
                                                 ._fieldRenderer = fieldRenderer,
                                                 ._particleSystem = glitter});
            }};
}

ObjectTemplate<LavaView> LavaTemplate()
{
    return {"Lava", [](Entity& lava) -> LavaView& {
                // The road's floor lies at the cap's height: the cap, the lava's glowing surface, is
                // drawn a hair above it so that the two never flicker.
                auto& renderer = lava.AddChild("Pit", {0, LavaLift, 0}).Add<MeshRenderer>();
                // No mesh is set here; the view receives the renderer instead. The order of the
                // materials matters, since a renderer matches them to the mesh's parts by
                // position.
                renderer.materials = {Resources::Load<Material>("lava/lava_floor"),
                                      Resources::Load<Material>("lava/lava_cap"),
                                      Resources::Load<Material>("lava/lava_walls")};
                renderer.castsShadows = false;
                return lava.Add<LavaView>({._meshFilter = renderer});
            }};
}

ObjectTemplate<LavaColliderView> LavaColliderTemplate(const Game::Configs::BuildLevelSettings& settings,
                                                      float speedScale)
{
    // One lava step across and four grid rows along, the length stretched by speedScale: a
    // GridSizeZ of 1.5 and a scale of 2 give 12. Only this result is captured, so the template
    // does not depend on the settings object staying alive.
    const Vec2 cell(settings.LavaStepX, settings.GridSizeZ * 4 * speedScale);
    return {"LavaCollider", [cell](Entity& box) -> LavaColliderView& {
                auto& collider = box.Add<BoxCollider>();
                collider.SetTrigger(true);
                AddLavaSurface(box, cell);
                auto& bubbles = Effect(box, "Bubbles", "lava_bubbles", {0, 0.05f, 0});
                // Leaves a margin of 0.3 on every side, so bubbles start inside the cell. Both
                // sides of the cell must be longer than 0.6 for the box to have a size.
                bubbles.settings.BoxSize = {cell.x - 0.6f, 0.05f, cell.y - 0.6f};
                // Paler than the lava, so that they show against it.
                bubbles.settings.StartColor = Color::Rgb(0xFFE9A0);
                // As many bubbles to the square metre as the preset's own box holds.
                const float area = (cell.x - 0.6f) * (cell.y - 0.6f) / 4;
                // A cell of 2.6 by 4.6 leaves 2 by 4, and 8 / 4 doubles the rate. The particle
                // limit grows by the same factor, otherwise it would cap the extra bubbles;
                // rounding up keeps room for at least one in a small cell.
                bubbles.settings.Rate *= area;
                bubbles.settings.MaxParticles =
                    static_cast<int>(std::ceil(bubbles.settings.MaxParticles * area));
                return box.Add<LavaColliderView>({._collider = collider, ._bubbles = &bubbles});
            }};
}

} // namespace GameScenes
