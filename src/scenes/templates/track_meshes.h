#pragma once

#include "engine/render/mesh.h"
#include "game/data/level_records.h"

#include <memory>

/// The track's pieces as meshes, in metres, each with three submeshes for the merged path: 0 the
/// borders, 1 the floor, 2 the pillars (drawn as floor). A toy-like road on pillars over the sea: a
/// thick light slab with raised rounded borders, the floor's top at y = 0.
namespace GameScenes::TrackMeshes {

/// A Flat road, 40 m long along +z from its origin, as the road view stretches it.
std::shared_ptr<Engine::Mesh> FlatRoad();
/// The Flat road's walking surface: its floor slab alone.
std::shared_ptr<Engine::Mesh> FlatRoadCollider();
/// A round platform of the radius, centred `centreZ` along the track, with its border open where the
/// road meets it: toward −z when `openBehind`, toward +z when `openAhead`.
std::shared_ptr<Engine::Mesh> Platform(float radius, float centreZ, bool openBehind, bool openAhead);
/// The platform's walking surface.
std::shared_ptr<Engine::Mesh> PlatformCollider(float radius, float centreZ);

/// A road of the profile, 40 m long like the flat one, with its walking surface. Slides rise at the
/// sides (one trough, or two with a ridge between); split roads lift one part by a step, split where
/// the hero's steering stops (`steeringHalfWidth`, HeroSettings.MaxMoveOffsetX). The lift eases in
/// and out at the ends, so every profile meets a flat road level.
std::shared_ptr<Engine::Mesh> ProfileRoad(Game::DataTypes::RoadProfileType profile, float steeringHalfWidth);
std::shared_ptr<Engine::Mesh> ProfileRoadCollider(Game::DataTypes::RoadProfileType profile,
                                                  float steeringHalfWidth);

/// Makes every profile's mesh and collider loadable by that name, for the level database's profiles.
/// Once a run is enough; later calls change nothing.
void RegisterRoadProfiles();

} // namespace GameScenes::TrackMeshes
