#include "game/data/game_flags.h"

#include "engine/core/per_run.h"

namespace Game::DataTypes {

namespace {

struct RunFlags {
    bool isLevelEditorMode = false;
};

} // namespace

bool& GameFlags::IsLevelEditorMode()
{
    return Engine::PerRun<RunFlags>().isLevelEditorMode;
}

} // namespace Game::DataTypes
