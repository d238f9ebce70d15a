#pragma once

#include "editor/components/editor_buttons.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/signal.h"

#include <cstdint>

namespace LevelEditor::Views {

struct EditorCircleCanvasViewParts {
    Engine::Ui::RectTransform& _rect;
    Engine::Ui::Button& _settingsButton;
    Engine::Ui::Button& _removeButton;
    Engine::Ui::Button& _switchLeftButton;
    Engine::Ui::Button& _switchRightButton;
    /// The obstacle variant's stepper, shown for obstacles alone.
    Components::EditorIntStepper& _stepper;
};

/// A circle segment's overlay on the top view: its buttons, and the obstacle variant's stepper.
class EditorCircleCanvasView : public Engine::WithParts<EditorCircleCanvasViewParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<> SettingsPressed;
    Engine::Signal<> RemovePressed;
    Engine::Signal<> SwitchLeftPressed;
    Engine::Signal<> SwitchRightPressed;
    Engine::Signal<int32_t> ValueChanged;

    Engine::Ui::RectTransform& Rect() const { return _rect; }
    /// Sets the stepper's value, then its maximum, then shows it.
    void ShowStepper(int32_t max, int32_t value);
    void HideStepper();
    bool IsStepperShown() const;
    Components::EditorIntStepper& Stepper() const { return _stepper; }

protected:
    void Created() override;
};

} // namespace LevelEditor::Views
