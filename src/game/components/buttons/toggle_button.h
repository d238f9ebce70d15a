#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace Game::Components::Buttons {

struct ToggleButtonParts {
    Engine::Ui::Image& _image;
    Engine::Ui::Image* _icon = nullptr;
    Engine::Ui::Button& _button;
    Engine::Color _unactiveColor = Engine::Colors::White;
    Engine::Color _activeColor = Engine::Colors::White;
};

/// A button of the developer panel that shows whether it is on by its colour. A click raises Clicked;
/// a finger going down on it raises Pressed at once. It stands on the entity of its button.
class ToggleButton : public Engine::WithParts<ToggleButtonParts>, public Engine::Ui::PointerDownHandler {
public:
    using WithParts::WithParts;

    Engine::Signal<> Clicked;
    Engine::Signal<> Pressed;

    std::shared_ptr<Engine::Ui::Sprite> IconSprite() const { return _icon ? _icon->GetSprite() : nullptr; }
    void SetToggle(bool value) { _image.SetColor(value ? _activeColor : _unactiveColor); }

    void PointerDown(const Engine::Ui::PointerEvent&) override { Pressed.Invoke(); }

protected:
    void Created() override;
    void Destroyed() override { Clicked.Clear(); }
};

struct ToggleColorButtonParts {
    Engine::Ui::Image& _colorImage;
};

/// A toggle button that also shows a colour to choose.
class ToggleColorButton : public Engine::WithParts<ToggleColorButtonParts, ToggleButton> {
public:
    using WithParts::WithParts;

    Engine::Color Color() const { return _colorImage.GetColor(); }
    void SetColor(Engine::Color color) { _colorImage.SetColor(color); }
};

struct ToggleTextButtonParts {
    Engine::Ui::Text& _text;
};

class ToggleTextButton : public Engine::WithParts<ToggleTextButtonParts, ToggleButton> {
public:
    using WithParts::WithParts;

    void SetText(const std::string& text) { _text.SetText(text); }
};

struct ToggleTwoColorsButtonParts {
    Engine::Ui::Image& _firstColorImage;
    Engine::Ui::Image& _secondColorImage;
};

/// A toggle button that shows a pair of colours, as a sky's top and bottom.
class ToggleTwoColorsButton : public Engine::WithParts<ToggleTwoColorsButtonParts, ToggleButton> {
public:
    using WithParts::WithParts;

    Engine::Color FirstColor() const { return _firstColorImage.GetColor(); }
    Engine::Color SecondColor() const { return _secondColorImage.GetColor(); }
    void SetColors(Engine::Color first, Engine::Color second)
    {
        _firstColorImage.SetColor(first);
        _secondColorImage.SetColor(second);
    }
};

} // namespace Game::Components::Buttons
