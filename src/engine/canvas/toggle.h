#pragma once

#include "engine/canvas/selectable.h"
#include "engine/core/signal.h"

#include <vector>

namespace Engine::Ui {

class ToggleGroup;

/// A control that is on or off; a click turns it over. Its graphic shows while it is on. Toggles of one
/// group are exclusive: turning one on turns the others off, and the one that is on stays on.
///
///     hats.SetGroup(&pages);
///     eggs.SetGroup(&pages);
///     hats.ValueChanged.AddListener(this, &ShopView::ShowHatPage);
class Toggle : public Selectable, public PointerClickHandler {
public:
    using Selectable::Selectable;

    Signal<bool> ValueChanged;
    /// Shown while on.
    Graphic* graphic = nullptr;

    bool IsChecked() const { return _isOn; }
    void SetChecked(bool isOn);
    void SetCheckedWithoutNotify(bool isOn);
    void SetGroup(ToggleGroup* group);

    void PointerClick(const PointerEvent& event) override;

private:
    friend class ToggleGroup;
    void Show();

    bool _isOn = false;
    Weak<ToggleGroup> _group;
};

/// The toggles of which only one is on.
class ToggleGroup : public Component {
public:
    using Component::Component;

private:
    friend class Toggle;
    std::vector<Weak<Toggle>> _toggles;
};

} // namespace Engine::Ui
