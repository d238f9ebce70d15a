#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/components/hidable_component.h"

namespace Game::Components {

struct TextButtonParts {
    /// May be absent.
    Engine::Ui::Image* _icon = nullptr;
    Engine::Ui::Button& _button;
    Engine::Ui::Text& _text;
    Engine::Color _normalColor = Engine::Colors::White;
    Engine::Color _disabledColor = Engine::Colors::White;
};

/// A fading button with a label and an optional icon, which scenes may place. Disabled, it dims its
/// icon and label to half and takes the disabled colour.
class TextButton : public Engine::WithParts<TextButtonParts, HidableComponent> {
public:
    static constexpr float DisabledAlpha = 0.5f;

    using WithParts::WithParts;

    Engine::Signal<> Clicked;

    void SetText(const std::string& text) { _text.SetText(text); }
    void SetActive(bool isActive);
    void SetIconVisibility(bool isVisible);
    virtual void SetEnabled(bool value);

protected:
    void Created() override;
    void Destroyed() override { Clicked.Clear(); }
};

} // namespace Game::Components
