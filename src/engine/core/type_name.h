#pragma once

#include <string>
#include <typeindex>

namespace Engine {

/// "Game.Models.GameModel": the name with its namespaces, as messages and storage keys show it.
std::string FullName(std::type_index type);

/// "GameModel".
std::string SimpleName(std::type_index type);

} // namespace Engine
