#pragma once

#include "framework/essence/controller.h"
#include "game/data/game_model.h"
#include "game/data/localization_settings.h"
#include "ui/hud/level_number_view.h"

namespace Game::Controllers::Canvas {

/// The level caption: set on each level load, before the level is built, and shown until the run
/// ends; a restart and a revive bring it back. Hidden in creative mode.
class LevelNumberController : public Corvix::Essence::Controller {
public:
    /// A format with one placeholder for the level's number counting from 1.
    static constexpr const char* LevelTextID = "LevelFormat";
    static constexpr const char* BonusLevelTextID = "BonusLevel";

    LevelNumberController(Views::Canvas::LevelNumberView& view, Models::GameModel& model,
                          Configs::LocalizationSettings& localizationSettings);

private:
    void OnLevelLoad();
    void Show();

    Views::Canvas::LevelNumberView& _view;
    Models::GameModel& _model;
    Configs::LocalizationSettings& _localizationSettings;
};

} // namespace Game::Controllers::Canvas
