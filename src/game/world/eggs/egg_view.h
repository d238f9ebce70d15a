#pragma once

#include "engine/core/signal.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

/// An egg on the road, in the place of a mob. When the hero's collider (tagged "Hero") enters its
/// trigger it raises TriggerEnter; once its entity is deactivated it takes no more touches.
///
///     egg.TriggerEnter.AddListener(this, [this] { egg.GetEntity().SetActive(false); });
class EggView : public Engine::Component {
public:
    using Component::Component;

    Engine::Signal<> TriggerEnter;

protected:
    void Destroyed() override { TriggerEnter.Clear(); }
    void TriggerEntered(Engine::Collider& other) override;
};
