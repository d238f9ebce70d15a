#pragma once

#include <typeindex>
#include <vector>

/// The controllers that only some kinds of level need, in the order in which the level loop creates
/// them as its children. The scene's context lists them, so the loop names no interface class.
namespace Game::Controllers::Gameplay {

struct LevelTypeController {
    std::type_index Type;
    bool IsRegular = false;
    bool IsBigBoss = false;
    bool IsGemRush = false;
};

using LevelTypeControllers = std::vector<LevelTypeController>;

} // namespace Game::Controllers::Gameplay
