/*
 * Passes the overlay's button clicks and stepper changes on as the view's own signals, and
 * switches the stepper's entity on and off.
 */
#include "editor/views/editor_circle_canvas_view.h"

#include "engine/scene/entity.h"

namespace LevelEditor::Views {

void EditorCircleCanvasView::Created()
{
    _settingsButton.Clicked.AddListener(this, [this] { SettingsPressed.Invoke(); });
    _removeButton.Clicked.AddListener(this, [this] { RemovePressed.Invoke(); });
    _switchLeftButton.Clicked.AddListener(this, [this] { SwitchLeftPressed.Invoke(); });
    _switchRightButton.Clicked.AddListener(this, [this] { SwitchRightPressed.Invoke(); });
    _stepper.ValueChanged.AddListener(this, [this](int32_t value) { ValueChanged.Invoke(value); });
}

// Value and maximum are both set while a hidden stepper is still off, so it appears with the new
// numbers already in place.
void EditorCircleCanvasView::ShowStepper(int32_t max, int32_t value)
{
    _stepper.SetValue(value);
    _stepper.SetMaxValue(max);
    _stepper.GetEntity().SetActive(true);
}

// Only the entity is switched off; ShowStepper supplies both numbers afresh next time.
void EditorCircleCanvasView::HideStepper()
{
    _stepper.GetEntity().SetActive(false);
}

bool EditorCircleCanvasView::IsStepperShown() const
{
    return _stepper.GetEntity().IsActiveSelf();
}

} // namespace LevelEditor::Views
