#pragma once

#include "editor/data/editor_records.h"
#include "editor/data/editor_settings.h"
#include "framework/essence/data_controller.h"
#include "game/data/levels_data.h"

#include <memory>

namespace Engine {
class Mesh;
}
namespace Game::Views::Gameplay {
class LavaView;
}

namespace LevelEditor::Controllers {

/// One road's lava pit in the editor: a game lava view under the road's content, whose mesh is made
/// from the road's lava cells, and made again whenever they change. The mesh never leaves memory.
class EditorLavaController : public Corvix::Essence::DataController<Data::EditorLavaControllerData> {
public:
    EditorLavaController(Data::EditorSettings& settings, Game::DataTypes::LevelsData& levels);

    /// The road's record id, which a road takes when it is first saved.
    void SetRoadId(int32_t id) { Data.Id = id; }
    /// Samples the road's ground cells every LavaGridStep columns and rows and rebuilds the pit.
    void Redraw();
    const std::shared_ptr<Engine::Mesh>& Mesh() const { return _mesh; }

private:
    void OnInitialized() override;
    void OnDispose() override;
    void OnSaveLevel();

    Data::EditorSettings& _settings;
    Game::DataTypes::LevelsData& _levels;
    Game::Views::Gameplay::LavaView* _view = nullptr;
    std::shared_ptr<Engine::Mesh> _mesh;
};

} // namespace LevelEditor::Controllers
