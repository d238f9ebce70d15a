#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/core/routine.h"

namespace Game::Components {

/// The base of every interface view and button that fades in and out. It fades its entity's canvas
/// group over `_showTime` seconds of unscaled time, so slow motion and a stopped clock do not stretch
/// it, and runs at most one fade at a time. A view is hidden (inactive), showing, shown (active,
/// opaque, interactable) or hiding.
///
///     view.Show(false);  // fades in, unless it is already active
///     view.Hide(true);   // gone at once
class HidableComponent : public Engine::Component {
public:
    explicit HidableComponent(Engine::Entity& entity, float showTime = 0.2f);

    void Show(bool immediate);
    void Hide(bool immediate);

    Engine::Ui::CanvasGroup& CanvasGroup() const { return _canvasGroup; }
    float ShowTime() const { return _showTime; }

protected:
    /// Alpha from 0 to 1, then interactable.
    virtual Engine::Routine ShowRoutine();
    /// Not interactable, alpha from 1 to 0, then inactive.
    virtual Engine::Routine HideRoutine();

    Engine::Ui::CanvasGroup& _canvasGroup;
    float _showTime;

private:
    void StopFade();

    Engine::RoutineHandle _fade;
};

} // namespace Game::Components
