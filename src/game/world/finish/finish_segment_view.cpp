/*
 * Paints and relabels one tile through two material instances made in the constructor, which
 * throws when the renderer has fewer than two. The gray flag is merely stored with the colour; the
 * track reads it back to light a tile once.
 */
#include "game/world/finish/finish_segment_view.h"

#include "engine/math/numbers.h"

#include <stdexcept>

namespace Game::Views::Gameplay {

FinishSegmentView::FinishSegmentView(Engine::Entity& entity, Parts parts) : WithParts(entity, parts)
{
    if (_renderer.materials.size() < 2)
        throw std::logic_error("A finish segment needs two materials.");
    _baseMaterial = _renderer.materials[0]->Instance();
    _colorMaterial = _renderer.materials[1]->Instance();
    // The renderer has to draw with these instances, or later colour changes would not show.
    _renderer.materials = {_baseMaterial, _colorMaterial};
}

void FinishSegmentView::SetColor(Engine::Color color, bool isGrayScale)
{
    _isGrayScale = isGrayScale;
    _colorMaterial->SetColor("_Color", color);
}

void FinishSegmentView::SetMultiplier(float value)
{
    _multiplier = value;
    _multiplierText.text = Engine::FormatPattern("X{0:0.0}", value);
}

void FinishSegmentView::SetFogColor(Engine::Color color)
{
    _baseMaterial->SetColor("_FogColor", color);
    _colorMaterial->SetColor("_FogColor", color);
}

} // namespace Game::Views::Gameplay
