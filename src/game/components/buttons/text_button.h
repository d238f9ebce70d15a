#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/components/hidable_component.h"

namespace Game::Components::Buttons {

struct TextButtonParts {
    Engine::Ui::Button& _button;
    Engine::Ui::Text& _text;
    /// Absent, the button has no position.
    Engine::Ui::RectTransform* _rectTransform = nullptr;
};

/// The fading button with a label that the HUD and the popups use; a click raises Clicked.
class TextButton : public Engine::WithParts<TextButtonParts, HidableComponent> {
public:
    using WithParts::WithParts;

    Engine::Signal<> Clicked;

    /// Where the rectangle stands in the world (screen pixels for an interface), or zero: where the
    /// gems of a reward start their flight.
    Engine::Vec3 Position() const;
    void RebuildLayout();
    void SetText(const std::string& text) { _text.SetText(text); }

protected:
    void Created() override;
    void Destroyed() override { Clicked.Clear(); }
};

} // namespace Game::Components::Buttons
