/*
 * Makes the template for the finish wall, a solid block with a multiplier on its near face. The
 * mesh and paint are built on first use and shared by every wall, so a change to that material
 * would show on all of them.
 */
#include "engine/render/mesh_shapes.h"
#include "scenes/templates/fight_templates.h"

using namespace Engine;
using namespace Game::Views::Gameplay;

namespace GameScenes {

namespace {

constexpr Vec3 Size{10, 7, 1};

FinishWallView& BuildWall(Entity& wall)
{
    static const auto mesh = std::make_shared<Mesh>(MeshShapes::Box(Size));
    static const auto paint = [] {
        auto material = std::make_shared<Material>("lit");
        material->SetColor("_Color", Color::Rgb(0x7C4DFF));
        return material;
    }();
    // Half-size offsets put the wall's foot at y = 0 and its near face at z = 0; the text at z =
    // -0.05 then stands just in front.
    Entity& body = wall.AddChild("Body", {0, Size.y / 2, Size.z / 2});
    auto& renderer = body.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = {paint};
    auto& text = wall.AddChild("Multiplier", {0, Size.y * 0.6f, -0.05f}).Add<WorldText>();
    text.style.face = FontFace::Heading;
    text.style.pixelSize = 128;
    text.style.color = Color::Rgb(0xFFD54F);
    text.style.outline = {.color = Color::Rgb(0x311B92), .width = 8};
    text.height = 2.6f;
    return wall.Add<FinishWallView>({._multiplierText = text});
}

} // namespace

ObjectTemplate<FinishWallView> FinishWallTemplate()
{
    return {"FinishWall", BuildWall};
}

} // namespace GameScenes
