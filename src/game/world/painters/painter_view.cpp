/*
 * Colours the gate's parts together and signals when the hero enters.
 */
#include "game/world/painters/painter_view.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/scene/entity.h"

namespace Game::Views::Gameplay {

void PainterView::SetColor(Constants::ColorType type, Engine::Color value)
{
    // Kept for listeners, who get the painter and read its colour from it.
    Color = type;
    _baseRenderer.OwnMaterial()->SetColor("_Color", value);
    Engine::Material& field = *_fieldRenderer.OwnMaterial();
    // The field's present alpha is read back first, or an opaque value would hide what lies behind
    // it.
    field.SetColor("_Color", value.WithAlpha(field.GetColor("_Color").a));
    _particleSystem.settings.StartColor = value;
}

void PainterView::PlayFX()
{
    _particleSystem.Play(true);
}

void PainterView::Destroyed()
{
    TriggerEnter.Clear();
}

void PainterView::TriggerEntered(Engine::Collider& other)
{
    if (other.GetEntity().HasTag("Hero"))
        TriggerEnter.Invoke(*this);
}

} // namespace Game::Views::Gameplay
