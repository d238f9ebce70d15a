#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer_events.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <cstdint>

/// The small controls that the editor's screens are made of. Each sits on an interface entity beside
/// the engine's Button and Image that it drives; colours are the scene's.
namespace LevelEditor::Components {

/// Raises Pressed when a pointer goes down on its entity and Released when that pointer lifts.
class EditorButtonBase : public Engine::Component,
                         public Engine::Ui::PointerDownHandler,
                         public Engine::Ui::PointerUpHandler {
public:
    using Component::Component;

    Engine::Signal<> Pressed;
    Engine::Signal<> Released;

    void PointerDown(const Engine::Ui::PointerEvent& event) override;
    void PointerUp(const Engine::Ui::PointerEvent& event) override;
};

struct EditorButtonParts {
    Engine::Ui::Button& _button;
    Engine::Ui::Image& _image;
};

/// A button whose click raises Clicked, and whose picture can be painted.
class EditorButton : public EditorButtonBase {
public:
    EditorButton(Engine::Entity& entity, EditorButtonParts parts);

    Engine::Signal<> Clicked;

    void SetColor(Engine::Color color);
    Engine::Ui::Image& GetImage() const { return _image; }

protected:
    void Created() override;

    Engine::Ui::Button& _button;
    Engine::Ui::Image& _image;
};

/// A button that shows whether it is the chosen one of its row.
class EditorSelectableButton : public EditorButton {
public:
    EditorSelectableButton(Engine::Entity& entity, EditorButtonParts parts, Engine::Color normalColor,
                           Engine::Color selectedColor);

    bool IsSelected() const { return _isSelected; }
    /// Paints the picture in the selected or the normal colour.
    void SetSelected(bool isSelected);

private:
    Engine::Color _normalColor;
    Engine::Color _selectedColor;
    bool _isSelected = false;
};

/// A selectable button with a label.
class EditorTextButton : public EditorSelectableButton {
public:
    EditorTextButton(Engine::Entity& entity, EditorButtonParts parts, Engine::Color normalColor,
                     Engine::Color selectedColor, Engine::Ui::Text& label);

    void SetText(const std::string& text);
    const std::string& GetText() const;

private:
    Engine::Ui::Text& _label;
};

/// One cell of a road's grid: it lights up while the pointer is over it (alpha 0.5, else 0.15).
class EditorCellButton : public EditorButton {
public:
    using EditorButton::EditorButton;

    static constexpr float HoverAlpha = 0.5f;
    static constexpr float IdleAlpha = 0.15f;

    Engine::Signal<> PointerEnter;
    Engine::Signal<> PointerExit;

    bool IsPointerOver() const { return _isOver; }

protected:
    /// The engine's canvas tells presses only, so the pointer's coming and going is watched here.
    void Update() override;
    void Deactivated() override;

private:
    void SetOver(bool isOver);

    bool _isOver = false;
};

struct EditorIntStepperParts {
    Engine::Ui::Text& _text;
    EditorButton& _increaseButton;
    EditorButton& _decreaseButton;
};

/// An integer chosen by + and − buttons that act as soon as they are pressed, kept within
/// [min, max] (0 and 10 unless set) and shown as a decimal number.
class EditorIntStepper : public Engine::WithParts<EditorIntStepperParts> {
public:
    using WithParts::WithParts;

    /// The new value, only when it changed.
    Engine::Signal<int32_t> ValueChanged;

    int32_t Value() const { return _value; }
    /// Clamps it; stores, shows and announces it only when that differs from the present value.
    void SetValue(int32_t value);
    /// Leave the present value as it is, even outside the new bounds.
    void SetMinValue(int32_t value) { _minValue = value; }
    void SetMaxValue(int32_t value) { _maxValue = value; }
    void SetStep(int32_t step) { _step = step; }

protected:
    void Created() override;

private:
    int32_t _minValue = 0;
    int32_t _maxValue = 10;
    int32_t _step = 1;
    int32_t _value = 0;
};

} // namespace LevelEditor::Components
