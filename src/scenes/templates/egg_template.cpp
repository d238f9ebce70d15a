#include "engine/core/per_run.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/eggs/egg_meshes.h"
#include "game/world/eggs/egg_view.h"
#include "scenes/templates/level_templates.h"

using namespace Engine;

namespace GameScenes {
namespace {

/// The egg's size before the egg controller stretches it, in metres.
constexpr float EggWidth = 0.58f;
constexpr float EggHeight = 0.7f;

struct EggLook {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
};

/// A warm white shell with pink spots, blue flecks and a wavy gold band: a present to pick up.
const EggLook& Look()
{
    EggLook& look = PerRun<EggLook>();
    if (look.material)
        return look;
    look.mesh = Game::Views::Gameplay::EggMeshes::Egg(EggWidth, EggHeight);
    auto& shell = look.material = std::make_shared<Material>("shell");
    shell->SetColor("_Color", Color::Rgb(0xFFF8E1));
    shell->SetColor("_SpotColor", Color::Rgb(0xFF5C8A));
    shell->SetColor("_FleckColor", Color::Rgb(0x29B6F6, 0.9f));
    shell->SetColor("_BandColor", Color::Rgb(0xFFC107));
    shell->SetColor("_BandAxis", Color{0, 1, 0, 0});
    shell->SetColor("_RimColor", Colors::White.WithAlpha(0.7f));
    shell->SetFloat("_SpotsPerMetre", 16);
    shell->SetFloat("_SpotAmount", 0.5f);
    shell->SetFloat("_SpotSize", 0.3f);
    shell->SetFloat("_Glossiness", 0.9f);
    shell->SetFloat("_BandHeight", 0);
    shell->SetFloat("_BandWidth", 0.035f);
    shell->SetFloat("_BandWaves", 45);
    return look;
}

} // namespace

ObjectTemplate<EggView> EggTemplate()
{
    return {"Egg", [](Entity& egg) -> EggView& {
                const EggLook& look = Look();
                // The egg lies along z here; the egg controller stands it up about x.
                Entity& shell = egg.AddChild("Shell");
                shell.SetLocalRotation(FromEuler({90, 0, 0}));
                auto& renderer = shell.Add<MeshRenderer>();
                renderer.mesh = look.mesh;
                renderer.materials = {look.material};
                Entity& shine = egg.AddChild("Shine");
                auto& sparkle = shine.Add<ParticleSystem>();
                sparkle.Use("gem_sparkle", Color::Rgb(0xFFE58A));
                auto& collider = egg.Add<SphereCollider>(0.45f);
                collider.SetTrigger(true);
                return egg.Add<EggView>();
            }};
}

} // namespace GameScenes
