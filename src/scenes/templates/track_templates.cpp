/*
 * Builds the templates for the track's pieces and gathers them, with those of the mobs, pickups
 * and obstacles, into one settings object. A template pairs a name with a function that dresses an
 * entity and returns its view. AddTrackPiece does the shared part, and its renderer goes into the
 * view's constructor, so the drawing and physics components are there before the view.
 * LevelTemplates is the entry point: it loads the settings, and the sizes drawn from them are
 * fixed in the templates from then on.
 */
#include "engine/physics/mesh_collider.h"
#include "game/data/environment_settings.h"
#include "game/data/hero_settings.h"
#include "game/data/layers.h"
#include "scenes/templates/level_templates.h"
#include "scenes/templates/track_meshes.h"

using namespace Engine;
using namespace Game::Views::Gameplay;

namespace GameScenes {
namespace {

/// Where the start circle's centre lies behind the level's origin, so that the hero starts on it.
constexpr float StartCircleRadius = 6;
// The circle reaches from z = -3 - 6 = -9 to -3 + 6 = 3, so the origin lies on its floor, 3 m
// short of the open edge where the track goes on.
constexpr float StartCircleCentreZ = -3;

} // namespace

// Either mesh may be null: a null mesh leaves the renderer with nothing to draw yet, a null
// collider adds no MeshCollider.
PathSegmentViewParts AddTrackPiece(Entity& entity, std::shared_ptr<Mesh> mesh, std::shared_ptr<Mesh> collider)
{
    entity.SetLayer(Game::Layers::Roads);
    const auto environment = Game::Configs::LoadSettings<Game::Configs::EnvironmentSettings>();
    auto& renderer = entity.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    // The order follows the submeshes: 0 takes the borders' material, 1 the floor's. Swapping them
    // would swap the paint on every piece.
    renderer.materials = {environment->BordersMaterial.Load(), environment->FloorMaterial.Load()};
    if (collider) {
        // Only submesh 0 becomes solid, so a collider mesh must keep its whole walking surface
        // there.
        std::vector<uint32_t> triangles(collider->Triangles(0).begin(), collider->Triangles(0).end());
        entity.Add<MeshCollider>().SetMesh(collider->Vertices(), triangles);
    }
    return {renderer};
}

ObjectTemplate<StartCircleView> StartCircleTemplate()
{
    return {"StartCircle", [](Entity& circle) -> StartCircleView& {
                return circle.Add<StartCircleView>(AddTrackPiece(
                    circle, TrackMeshes::Platform(StartCircleRadius, StartCircleCentreZ, false, true),
                    TrackMeshes::PlatformCollider(StartCircleRadius, StartCircleCentreZ)));
            }};
}

ObjectTemplate<CircleView> CircleTemplate(const Game::Configs::BuildLevelSettings& settings)
{
    // The setting is a diameter. Centring the platform one radius ahead puts its near edge at the
    // entity's origin: a size of 10 gives radius 5 and a floor from z = 0 to 10. The radius is
    // captured by value, so the template does not depend on the settings object.
    const float radius = settings.CircleSize * 0.5f;
    return {"Circle", [radius](Entity& circle) -> CircleView& {
                return circle.Add<CircleView>(AddTrackPiece(circle,
                                                            TrackMeshes::Platform(radius, radius, true, true),
                                                            TrackMeshes::PlatformCollider(radius, radius)));
            }};
}

ObjectTemplate<ArenaView> ArenaTemplate(const Game::Configs::BuildLevelSettings& settings)
{
    const float radius = settings.ArenaSize * 0.5f;
    return {"Arena", [radius](Entity& arena) -> ArenaView& {
                // Open only behind: the road comes in, and the border closes the far side.
                return arena.Add<ArenaView>(AddTrackPiece(arena,
                                                          TrackMeshes::Platform(radius, radius, true, false),
                                                          TrackMeshes::PlatformCollider(radius, radius)));
            }};
}

ObjectTemplate<BigArenaView> BigArenaTemplate(const Game::Configs::BuildLevelSettings& settings)
{
    const float radius = settings.BigArenaSize * 0.5f;
    return {"ArenaBig", [radius](Entity& arena) -> BigArenaView& {
                return arena.Add<BigArenaView>(
                    AddTrackPiece(arena, TrackMeshes::Platform(radius, radius, true, false),
                                  TrackMeshes::PlatformCollider(radius, radius)));
            }};
}

ObjectTemplate<RoadView> RoadTemplate()
{
    return {"Road", [](Entity& road) -> RoadView& {
                // A road starts without a mesh, and its collider is added here, still empty,
                // because the view needs a reference to it; AddTrackPiece would have added none.
                const PathSegmentViewParts piece = AddTrackPiece(road, nullptr, nullptr);
                return road.Add<RoadView>({._meshCollider = road.Add<MeshCollider>()}, piece);
            }};
}

std::shared_ptr<Game::Configs::TemplatesSettings> LevelTemplates()
{
    // Registered before any template is handed out, so that a road's profile can already be loaded
    // by name.
    TrackMeshes::RegisterRoadProfiles();
    const auto settings = Game::Configs::LoadSettings<Game::Configs::BuildLevelSettings>();
    auto templates = std::make_shared<Game::Configs::TemplatesSettings>();
    templates->StartCircleTemplate = StartCircleTemplate();
    templates->CircleTemplate = CircleTemplate(*settings);
    templates->ArenaTemplate = ArenaTemplate(*settings);
    templates->bigArenaTemplate = BigArenaTemplate(*settings);
    templates->RoadTemplate = RoadTemplate();
    templates->MobTemplate = MobTemplate();
    templates->GemTemplate = GemTemplate();
    templates->EggTemplate = EggTemplate();
    templates->PainterTemplate = PainterTemplate();
    templates->KeyTemplate = KeyTemplate();
    templates->LavaTemplate = LavaTemplate();
    templates->LavaColliderTemplate = LavaColliderTemplate(
        *settings, Game::Configs::LoadSettings<Game::Configs::HeroSettings>()->SpeedScale);
    AddObstacleTemplates(*templates, *settings);
    return templates;
}

} // namespace GameScenes
