#pragma once

#include "engine/canvas/selectable.h"
#include "engine/core/signal.h"

namespace Engine::Ui {

/// A control that raises Clicked when a press on it is released on it, while it is interactable.
///
///     auto& play = playEntity.Add<Button>();
///     play.Clicked.AddListener(this, &MenuView::OnPlay);
class Button : public Selectable, public PointerClickHandler {
public:
    using Selectable::Selectable;

    Signal<> Clicked;

    void PointerClick(const PointerEvent& event) override;
};

} // namespace Engine::Ui
