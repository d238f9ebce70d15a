/*
 * Turns the engine's presses, clicks and mouse position into signals for the editor's screens, and
 * keeps each control's picture or number in step with its state. Presses and releases are passed
 * straight on, and clicks are forwarded from the engine's button. The cell and the stepper hold a
 * state of their own and signal only when it changes, so listeners hear no repeats.
 */
#include "editor/components/editor_buttons.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/scene/entity.h"

#include <algorithm>

namespace LevelEditor::Components {

void EditorButtonBase::PointerDown(const Engine::Ui::PointerEvent& /*event*/)
{
    Pressed.Invoke();
}

void EditorButtonBase::PointerUp(const Engine::Ui::PointerEvent& /*event*/)
{
    Released.Invoke();
}

EditorButton::EditorButton(Engine::Entity& entity, EditorButtonParts parts)
    : EditorButtonBase(entity), _button(parts._button), _image(parts._image)
{}

void EditorButton::Created()
{
    _button.Clicked.AddListener(this, [this] { Clicked.Invoke(); });
}

void EditorButton::SetColor(Engine::Color color)
{
    _image.SetColor(color);
}

EditorSelectableButton::EditorSelectableButton(Engine::Entity& entity, EditorButtonParts parts,
                                               Engine::Color normalColor, Engine::Color selectedColor)
    : EditorButton(entity, parts), _normalColor(normalColor), _selectedColor(selectedColor)
{
    // Makes the picture agree with _isSelected, which starts as false, before anyone calls
    // SetSelected.
    SetColor(_normalColor);
}

void EditorSelectableButton::SetSelected(bool isSelected)
{
    _isSelected = isSelected;
    SetColor(isSelected ? _selectedColor : _normalColor);
}

EditorTextButton::EditorTextButton(Engine::Entity& entity, EditorButtonParts parts, Engine::Color normalColor,
                                   Engine::Color selectedColor, Engine::Ui::Text& label)
    : EditorSelectableButton(entity, parts, normalColor, selectedColor), _label(label)
{}

void EditorTextButton::SetText(const std::string& text)
{
    _label.SetText(text);
}

const std::string& EditorTextButton::GetText() const
{
    return _label.GetText();
}

void EditorCellButton::Update()
{
    // Over it only where a press would land on it: a button or a popup in front of the cell hides it,
    // so that a click there does not also draw into the cell below.
    const Engine::Vec2 mouse = Engine::Input::MousePosition();
    bool isOver = false;
    // The rectangle test comes first, so the raycast is made only for cells under the mouse.
    if (_image.GetRect().ContainsScreenPoint(mouse)) {
        const Engine::Ui::Graphic* hit = Engine::Ui::CanvasSystem::Raycast(mouse);
        // Climbs from the graphic that was hit to its ancestors, so a hit on a child of the cell,
        // such as a picture on it, still counts as over the cell.
        for (const Engine::Entity* at = hit ? &hit->GetEntity() : nullptr; at && !isOver; at = at->Parent())
            isOver = at == &GetEntity();
    }
    SetOver(isOver);
}

// Ends a hover that is still open, so listeners that got PointerEnter also get PointerExit when
// the cell is switched off under the pointer.
void EditorCellButton::Deactivated()
{
    SetOver(false);
}

void EditorCellButton::SetOver(bool isOver)
{
    // Update calls this every frame; this test is what makes enter and exit strictly alternate.
    if (isOver == _isOver)
        return;
    _isOver = isOver;
    if (isOver) {
        _image.SetAlpha(HoverAlpha);
        PointerEnter.Invoke();
    } else {
        // Raised before the alpha is lowered, the reverse of entering, so the idle alpha is set
        // last and holds even if a listener repaints the picture.
        PointerExit.Invoke();
        _image.SetAlpha(IdleAlpha);
    }
}

void EditorIntStepper::Created()
{
    _increaseButton.Pressed.AddListener(this, [this] { SetValue(_value + _step); });
    _decreaseButton.Pressed.AddListener(this, [this] { SetValue(_value - _step); });
}

void EditorIntStepper::SetValue(int32_t value)
{
    // The inner max keeps std::clamp's bounds in order: if the maximum lies below the minimum, the
    // minimum wins. With bounds 0 and 10 and a step of 3, pressing + at 9 asks for 12 and gives
    // 10; pressing again changes nothing and raises no signal.
    const int32_t clamped = std::clamp(value, _minValue, std::max(_minValue, _maxValue));
    if (clamped == _value)
        return;
    // Stored and shown before the signal, so a listener that asks for Value gets the new number.
    _value = clamped;
    _text.SetText(std::to_string(_value));
    ValueChanged.Invoke(_value);
}

} // namespace LevelEditor::Components
