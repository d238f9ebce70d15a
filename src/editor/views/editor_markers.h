#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

/// The markers of what a road's cells hold, each on its own object.
namespace LevelEditor::Views {

struct EditorMobViewParts {
    Engine::MeshRenderer& _renderer;
};

class EditorMobView : public Engine::WithParts<EditorMobViewParts> {
public:
    using WithParts::WithParts;

    void SetColor(Engine::Color color) { _renderer.properties.SetColor("_Color", color); }
};

class EditorGemView : public Engine::Component {
public:
    using Component::Component;
};

class EditorKeyView : public Engine::Component {
public:
    using Component::Component;
};

} // namespace LevelEditor::Views
