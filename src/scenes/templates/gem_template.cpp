#include "engine/core/per_run.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/gems/gem_view.h"
#include "scenes/templates/level_templates.h"

#include <cmath>
#include <numbers>

using namespace Engine;
using namespace Game::Views::Gameplay;

namespace GameScenes {
namespace {

constexpr Color GemColor = Color::Rgb(0x2FD0FF);
/// Sides of the cut, and its proportions in metres: the flat table on top, the widest ring (the
/// girdle) and the point underneath.
constexpr int GemSides = 8;
constexpr float GirdleRadius = 0.34f;
constexpr float TableRadius = 0.2f;
constexpr float CrownHeight = 0.16f;
constexpr float PavilionDepth = 0.36f;
/// Where the girdle stands above the road, so the point floats clear of it.
constexpr float FloatHeight = 0.75f;

/// A facet with its own corners and its face normal, so each one catches the light on its own; the
/// facets alternate a little in brightness, which reads as sparkle while the gem turns.
void Facet(MeshBuilder& b, Vec3 p0, Vec3 p1, Vec3 p2, Color color)
{
    const Vec3 normal = glm::normalize(glm::cross(p1 - p0, p2 - p0));
    const Vec3 centre = (p0 + p1 + p2) / 3.0f;
    const Vec3 front = glm::dot(normal, centre) >= 0 ? normal : -normal;
    b.Triangle(b.Add(p0, front, color), b.Add(p1, front, color), b.Add(p2, front, color), front);
}

std::shared_ptr<Mesh> GemMesh()
{
    MeshBuilder b;
    const auto ring = [](float radius, float y, float offset) {
        std::vector<Vec3> points;
        for (int i = 0; i < GemSides; ++i) {
            const float a = (static_cast<float>(i) + offset) * 2 * std::numbers::pi_v<float> / GemSides;
            points.emplace_back(radius * std::sin(a), y, radius * std::cos(a));
        }
        return points;
    };
    const auto table = ring(TableRadius, CrownHeight, 0.5f);
    const auto girdle = ring(GirdleRadius, 0, 0);
    const Vec3 top(0, CrownHeight, 0), culet(0, -PavilionDepth, 0);
    const Color light = GemColor, dark = (GemColor * 0.78f).WithAlpha(1);
    const Color pale =
        Color{0.55f + 0.45f * GemColor.r, 0.55f + 0.45f * GemColor.g, 0.55f + 0.45f * GemColor.b, 1};
    for (int i = 0; i < GemSides; ++i) {
        const int j = (i + 1) % GemSides;
        const Color shade = i % 2 == 0 ? light : dark;
        Facet(b, top, table[i], table[j], pale);
        Facet(b, girdle[i], girdle[j], table[i], shade);
        Facet(b, table[i], girdle[j], table[j], i % 2 == 0 ? dark : light);
        Facet(b, girdle[i], culet, girdle[j], shade);
    }
    return std::make_shared<Mesh>(b.Make("Gem"));
}

struct GemLook {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
};

const GemLook& Look()
{
    GemLook& look = PerRun<GemLook>();
    if (look.material)
        return look;
    look.mesh = GemMesh();
    look.material = std::make_shared<Material>("lit");
    look.material->SetColor("_RimColor", Colors::White.WithAlpha(0.8f));
    look.material->SetFloat("_RimPower", 2);
    look.material->SetFloat("_Glossiness", 0.9f);
    look.material->SetFloat("_Clamp", 0.35f);
    return look;
}

} // namespace

const std::shared_ptr<Mesh>& GemStoneMesh()
{
    return Look().mesh;
}

const std::shared_ptr<Material>& GemStoneMaterial()
{
    return Look().material;
}

ObjectTemplate<GemView> GemTemplate()
{
    return {"Gem", [](Entity& gem) -> GemView& {
                const GemLook& look = Look();
                Entity& stone = gem.AddChild("Stone", {0, FloatHeight, 0});
                auto& renderer = stone.Add<MeshRenderer>();
                renderer.mesh = look.mesh;
                renderer.materials = {look.material};
                auto& collider = gem.Add<SphereCollider>(0.45f, Vec3(0, FloatHeight, 0));
                collider.SetTrigger(true);
                auto& effect = gem.AddChild("Collect", {0, FloatHeight, 0}).Add<ParticleSystem>();
                effect.Use("collect", GemColor);
                return gem.Add<GemView>(
                    {._effect = effect, ._renderer = renderer, ._collider = collider, ._transform = stone});
            }};
}

} // namespace GameScenes
