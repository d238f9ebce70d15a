#pragma once

#include "engine/scene/entity.h"
#include "engine/scene/object_template.h"

#include <string>
#include <vector>

/// The toy hats that characters wear, made in code: rounded shapes turned about the vertical axis, in
/// a few bright colours. A hat is an object template that fills an entity placed on the top of a head;
/// its brim sits at y = 0 and it fits a round head of radius 0.2 (metres at the character's scale 1).
/// Templates load by path from the resources, "<folder>/<name>":
///
///     Game::Views::Gameplay::RegisterToyHats("models/hats");
///     auto hat = Engine::Resources::Load<Engine::ObjectTemplate<Engine::Entity>>("models/hats/TopHat");
///     hat->Instantiate(&headTop);
namespace Game::Views::Gameplay {

/// Every hat's name, in the order of the big bosses' list.
const std::vector<std::string>& ToyHatNames();

/// An empty template for a name that is not a hat.
Engine::ObjectTemplate<Engine::Entity> ToyHat(const std::string& name);

/// Makes the hats loadable under the folder; once a run is enough, a second call adds nothing.
void RegisterToyHats(const std::string& folder);

} // namespace Game::Views::Gameplay
