#pragma once

#include "engine/scene/entity.h"
#include "engine/scene/object_template.h"

#include <string>
#include <vector>

/// The toy hats that characters wear, made in code from rounded, turned shapes in a few bright colours
/// (hat_shapes.h). A hat is an object template that fills an entity; templates load by path from the
/// resources, "<folder>/<name>", in one of three makes:
/// - the big boss's six, as the boss has always worn them: brim at y = 0, for a round head of radius
///   0.2 (metres at the character's scale 1), placed by the boss;
/// - the worn hats, light, fitted to the hero's head: the template places itself on the hero's head
///   top ("HeadTop" of the stickman), so it sits at every size the hero grows to;
/// - the detailed hats, for the hat popup's stage and the icons: fine, with their small details, brim
///   at y = 0 and unscaled, for whoever shows them to place.
///
///     Game::Views::Gameplay::RegisterHats("Hats/LowPoly", "Hats/HiPoly");
///     auto hat = Engine::Resources::Load<Engine::ObjectTemplate<Engine::Entity>>("Hats/LowPoly/TopHat");
///     hat->Instantiate(&skinAnchor);
namespace Game::Views::Gameplay {

/// The eighteen hats of the shop: the twelve common ones, then the six premium ones.
const std::vector<std::string>& HatNames();

/// The big bosses' six hats, in the order of their list.
const std::vector<std::string>& ToyHatNames();

/// The big boss's make; an empty template for a name that is not a hat.
Engine::ObjectTemplate<Engine::Entity> ToyHat(const std::string& name);
/// The hero's make, placed on its head top.
Engine::ObjectTemplate<Engine::Entity> WornHat(const std::string& name);
/// The detailed make.
Engine::ObjectTemplate<Engine::Entity> DetailedHat(const std::string& name);

/// Makes the big boss's hats loadable under the folder; once a run is enough, a second call adds
/// nothing.
void RegisterToyHats(const std::string& folder);
/// Makes the worn and the detailed hats loadable under their folders, once a run.
void RegisterHats(const std::string& wornFolder, const std::string& detailedFolder);

} // namespace Game::Views::Gameplay
