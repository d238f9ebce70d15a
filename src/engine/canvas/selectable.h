#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_events.h"

namespace Engine::Ui {

/// The base of the controls: whether it answers (its own switch and every canvas group above it), and
/// how its target graphic looks when normal, pressed and disabled. Look.md's buttons have a lip: a
/// pressed control also moves its face down by `pressedOffset` canvas units.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    explicit Selectable(Entity& entity, Graphic* targetGraphic = nullptr);

    /// Tinted by the state; by default the graphic on the same entity.
    Graphic* targetGraphic;
    /// What moves down when pressed; none by default.
    RectTransform* face = nullptr;
    Color normalTint = Colors::White;
    Color pressedTint = Color::Rgb(0xC8C8C8);
    Color disabledTint = Color::Rgb(0xC8C8C8, 0.5f);
    float pressedOffset = 12;

    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _isPressed; }

    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;

protected:
    void Update() override;

private:
    void ShowState();

    bool _isInteractable = true;
    bool _isPressed = false;
    bool _isFacePushed = false;
};

} // namespace Engine::Ui
