#pragma once

#include "framework/essence/context_base.h"

/// The level editor's composition root: the level database, the editor's settings, its model and
/// services, its popups, views and controllers. Starting it puts the run in level-editor mode for good,
/// so a game scene loaded later for a play-test plays the level under test.
namespace LevelEditor {

class EditorContext : public Corvix::Essence::ContextBase {
public:
    using ContextBase::ContextBase;

private:
    void InstallBindings() override;
    void OnInitialized() override;
};

} // namespace LevelEditor
