#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/components/hidable_component.h"

namespace Game::Views::Canvas {

struct MessageViewParts {
    Engine::Ui::Text& _text;
    /// The toast's plate, laid out around the text.
    Engine::Ui::RectTransform& _layoutTransform;
};

/// A toast across the upper screen: hints, the finish message and short notices.
class MessageView : public Engine::WithParts<MessageViewParts, Components::HidableComponent> {
public:
    using WithParts::WithParts;

    /// Lays the toast out at once, so that it fades in at its new size.
    void SetText(const std::string& text);
    const std::string& Text() const { return _text.GetText(); }
};

} // namespace Game::Views::Canvas
