#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Game::Components::Buttons {

/// Tells the gameplay views that the hero has come into a trigger: it raises TriggerEnter when a
/// collider of an entity tagged "Hero" enters a trigger on its entity, while it is enabled.
///
///     wall.Add<BoxCollider>(Vec3(4, 2, 1)).SetTrigger(true);
///     wall.Add<TriggerComponent>().TriggerEnter.AddListener(this, &WallView::OnHeroReached);
class TriggerComponent : public Engine::Component {
public:
    using Component::Component;

    static constexpr const char* HeroTag = "Hero";

    Engine::Signal<> TriggerEnter;

    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

protected:
    void TriggerEntered(Engine::Collider& other) override;
    void Destroyed() override { TriggerEnter.Clear(); }

private:
    bool _isEnabled = true;
};

} // namespace Game::Components::Buttons
