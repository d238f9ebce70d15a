#include "game/world/hats/toy_hats.h"

#include "engine/core/per_run.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/storage/resources.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace Game::Views::Gameplay {

using namespace Engine;

namespace {

constexpr int Segments = 28;

/// A surface turned about y from a profile of (radius, height) points, listed from the outer bottom
/// up and inward, so that the outside faces out.
std::shared_ptr<Mesh> Lathe(const std::vector<Vec2>& profile, const char* name)
{
    MeshBuilder builder;
    std::vector<std::vector<uint32_t>> rings;
    for (const Vec2& point : profile) {
        std::vector<uint32_t> ring;
        for (int s = 0; s < Segments; ++s) {
            const float angle = 2 * Pi * static_cast<float>(s) / Segments;
            ring.push_back(builder.Add({point.x * std::cos(angle), point.y, point.x * std::sin(angle)}));
        }
        rings.push_back(std::move(ring));
    }
    for (size_t p = 0; p + 1 < profile.size(); ++p) {
        const Vec2 d = profile[p + 1] - profile[p];
        for (int s = 0; s < Segments; ++s) {
            const int n = (s + 1) % Segments;
            const float angle = 2 * Pi * (static_cast<float>(s) + 0.5f) / Segments;
            const Vec3 front(d.y * std::cos(angle), -d.x, d.y * std::sin(angle));
            builder.Quad(rings[p][s], rings[p][n], rings[p + 1][n], rings[p + 1][s], front);
        }
    }
    return std::make_shared<Mesh>(builder.Make(name));
}

/// The profile of a ring-shaped roll (a band or a curled brim) of the given radius and thickness.
std::vector<Vec2> Roll(float radius, float thickness, float y)
{
    std::vector<Vec2> profile;
    for (int i = 0; i <= 10; ++i) {
        const float a = -Pi / 2 + Pi * static_cast<float>(i) / 10;
        profile.push_back({radius + thickness * std::cos(a), y + thickness * std::sin(a)});
    }
    return profile;
}

/// A dome from the rim at (radius, y) to the top, squashed to the height.
std::vector<Vec2> Dome(float radius, float height, float y)
{
    std::vector<Vec2> profile;
    for (int i = 0; i <= 10; ++i) {
        const float a = Pi / 2 * static_cast<float>(i) / 10;
        profile.push_back({radius * std::cos(a), y + height * std::sin(a)});
    }
    return profile;
}

Entity& Piece(Entity& hat, const char* name, std::shared_ptr<Mesh> mesh, Color color, Vec3 at = {})
{
    Entity& piece = hat.AddChild(name, at);
    auto material = std::make_shared<Material>("lit");
    material->SetColor("_Color", color);
    auto& renderer = piece.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.materials = {material};
    return piece;
}

std::shared_ptr<Mesh> Ball(float radius)
{
    return std::make_shared<Mesh>(MeshShapes::Sphere(radius, 16, 8));
}

void TopHat(Entity& hat)
{
    Piece(hat, "Brim", Lathe({{0.3f, -0.01f}, {0.31f, 0.01f}, {0.3f, 0.03f}, {0.15f, 0.03f}}, "TopHatBrim"),
          Color::Rgb(0x2B2B3A));
    Piece(hat, "Crown", Lathe({{0.17f, 0.02f}, {0.18f, 0.32f}, {0.17f, 0.34f}, {0, 0.34f}}, "TopHatCrown"),
          Color::Rgb(0x2B2B3A));
    Piece(hat, "Band", Lathe(Roll(0.172f, 0.03f, 0.08f), "TopHatBand"), Color::Rgb(0xE53950));
}

void PartyHat(Entity& hat)
{
    Piece(hat, "Cone",
          Lathe({{0.19f, 0}, {0.14f, 0.12f}, {0.07f, 0.28f}, {0.01f, 0.4f}, {0, 0.41f}}, "PartyCone"),
          Color::Rgb(0xFF5FA8));
    Piece(hat, "Stripe", Lathe(Roll(0.125f, 0.022f, 0.16f), "PartyStripe"), Color::Rgb(0x34C6F4));
    Piece(hat, "Trim", Lathe(Roll(0.19f, 0.03f, 0.01f), "PartyTrim"), Color::Rgb(0xFFD23F));
    Piece(hat, "Pompom", Ball(0.06f), Color::Rgb(0xFFD23F), {0, 0.42f, 0});
}

void ChefHat(Entity& hat)
{
    Piece(hat, "Band", Lathe({{0.2f, -0.02f}, {0.21f, 0.14f}, {0.2f, 0.15f}, {0, 0.15f}}, "ChefBand"),
          Color::Rgb(0xF4F1EA));
    Piece(hat, "Puff",
          Lathe({{0.18f, 0.12f}, {0.28f, 0.2f}, {0.31f, 0.3f}, {0.27f, 0.39f}, {0.16f, 0.44f}, {0, 0.45f}},
                "ChefPuff"),
          Color::Rgb(0xFFFFFF));
}

void Beanie(Entity& hat)
{
    Piece(hat, "Cap", Lathe(Dome(0.215f, 0.22f, 0.0f), "BeanieCap"), Color::Rgb(0x3D7BFF));
    Piece(hat, "Cuff", Lathe(Roll(0.215f, 0.045f, 0.02f), "BeanieCuff"), Color::Rgb(0xFFB400));
    Piece(hat, "Pompom", Ball(0.085f), Color::Rgb(0xFFFFFF), {0, 0.25f, 0});
}

void CowboyHat(Entity& hat)
{
    Piece(
        hat, "Brim",
        Lathe({{0.42f, 0.1f}, {0.44f, 0.12f}, {0.38f, 0.06f}, {0.25f, 0.02f}, {0.15f, 0.02f}}, "CowboyBrim"),
        Color::Rgb(0xB06A2C));
    Piece(hat, "Crown",
          Lathe({{0.19f, 0}, {0.2f, 0.18f}, {0.17f, 0.24f}, {0.08f, 0.22f}, {0, 0.2f}}, "CowboyCrown"),
          Color::Rgb(0xB06A2C));
    Piece(hat, "Band", Lathe(Roll(0.197f, 0.025f, 0.05f), "CowboyBand"), Color::Rgb(0x4A2A12));
}

void VikingHelmet(Entity& hat)
{
    Piece(hat, "Dome", Lathe(Dome(0.225f, 0.22f, -0.03f), "VikingDome"), Color::Rgb(0xA9B4C2));
    Piece(hat, "Rim", Lathe(Roll(0.225f, 0.035f, -0.02f), "VikingRim"), Color::Rgb(0xE0A526));
    const auto horn =
        Lathe({{0.05f, 0}, {0.04f, 0.1f}, {0.022f, 0.18f}, {0.004f, 0.24f}, {0, 0.245f}}, "Horn");
    for (const float side : {-1.0f, 1.0f}) {
        Entity& piece =
            Piece(hat, side < 0 ? "HornL" : "HornR", horn, Color::Rgb(0xFFF4D6), {side * 0.2f, 0.06f, 0});
        piece.SetLocalRotation(FromEuler({0, 0, -side * 62}));
    }
}

const std::map<std::string, std::function<void(Entity&)>>& Makers()
{
    static const std::map<std::string, std::function<void(Entity&)>> makers{
        {"TopHat", TopHat}, {"PartyHat", PartyHat},   {"ChefHat", ChefHat},
        {"Beanie", Beanie}, {"CowboyHat", CowboyHat}, {"VikingHelmet", VikingHelmet}};
    return makers;
}

struct RegisteredFolders {
    std::set<std::string> folders;
};

} // namespace

const std::vector<std::string>& ToyHatNames()
{
    static const std::vector<std::string> names{"TopHat",  "PartyHat",  "VikingHelmet",
                                                "ChefHat", "CowboyHat", "Beanie"};
    return names;
}

ObjectTemplate<Entity> ToyHat(const std::string& name)
{
    const auto found = Makers().find(name);
    if (found == Makers().end())
        return {};
    return {name, [make = found->second](Entity& hat) -> Entity& {
                make(hat);
                return hat;
            }};
}

void RegisterToyHats(const std::string& folder)
{
    if (!PerRun<RegisteredFolders>().folders.insert(folder).second)
        return;
    const std::string prefix = folder + "/";
    Resources::AddSource<ObjectTemplate<Entity>>(
        [prefix](const std::string& path) -> std::shared_ptr<ObjectTemplate<Entity>> {
            if (path.rfind(prefix, 0) != 0)
                return nullptr;
            ObjectTemplate<Entity> hat = ToyHat(path.substr(prefix.size()));
            return hat ? std::make_shared<ObjectTemplate<Entity>>(std::move(hat)) : nullptr;
        });
}

} // namespace Game::Views::Gameplay
