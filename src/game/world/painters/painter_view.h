#pragma once

#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "game/data/game_enums.h"

namespace Game::Views::Gameplay {

struct PainterViewParts {
    /// The gate's posts and beam.
    Engine::MeshRenderer& _baseRenderer;
    /// The see-through field between the posts.
    Engine::MeshRenderer& _fieldRenderer;
    /// The glitter rising from the field.
    Engine::ParticleSystem& _particleSystem;
};

/// A gate across the road that paints the hero in its colour. It raises TriggerEnter every time the
/// hero's collider (tagged "Hero") enters its field.
///
///     painter.SetColor(ColorType::Second, colors.GetColorValue(ColorType::Second));
class PainterView : public Engine::WithParts<PainterViewParts> {
public:
    using WithParts::WithParts;

    /// Both renderers' own material colour and the glitter's start colour become the value; the field
    /// keeps its own opacity.
    void SetColor(Constants::ColorType type, Engine::Color value);
    void PlayFX();

    Constants::ColorType Color = Constants::ColorType::First;
    Engine::Signal<PainterView&> TriggerEnter;

protected:
    void Destroyed() override;
    void TriggerEntered(Engine::Collider& other) override;
};

} // namespace Game::Views::Gameplay
