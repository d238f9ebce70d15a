#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/entity.h"

#include <memory>

namespace Game::Views::Gameplay {

struct FinishSegmentViewParts {
    Engine::WorldText& _multiplierText;
    /// Two materials: the frame, and the top that shows whether the boss has passed.
    Engine::MeshRenderer& _renderer;
};

/// One numbered tile of the finish track, labelled "X1.2". The finish track places, colours and
/// relabels it; the environment gives it the sky's fog. Both materials are its own.
///
///     segment.Add<FinishSegmentView>({._multiplierText = label, ._renderer = tile});
class FinishSegmentView : public Engine::WithParts<FinishSegmentViewParts> {
public:
    FinishSegmentView(Engine::Entity& entity, Parts parts);

    float Multiplier() const { return _multiplier; }
    bool IsGrayScale() const { return _isGrayScale; }
    Engine::Color Color() const { return _colorMaterial->GetColor("_Color"); }

    /// The top's colour; gray while the boss has not passed it.
    void SetColor(Engine::Color color, bool isGrayScale);
    void SetMultiplier(float value);
    void SetFogColor(Engine::Color color);

private:
    std::shared_ptr<Engine::Material> _baseMaterial;
    std::shared_ptr<Engine::Material> _colorMaterial;
    float _multiplier = 0;
    bool _isGrayScale = false;
};

} // namespace Game::Views::Gameplay
