#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/components/hidable_component.h"

namespace Game::Views::Canvas {

struct LevelNumberViewParts {
    Engine::Ui::Text& _textField;
    Engine::Ui::RectTransform& _rectTransform;
    Engine::Color _normalColor;
    Engine::Color _gemRushColor;
};

/// The caption over the pre-run screen: "LEVEL 8", or the bonus level's title in its own colour.
class LevelNumberView : public Engine::WithParts<LevelNumberViewParts, Components::HidableComponent> {
public:
    using WithParts::WithParts;

    void SetLevelNumber(const std::string& text) { Set(text, _normalColor); }
    void SetBonusLevel(const std::string& text) { Set(text, _gemRushColor); }

    const std::string& Text() const { return _textField.GetText(); }
    Engine::Color TextColor() const { return _textField.GetColor(); }

private:
    void Set(const std::string& text, Engine::Color color);
};

} // namespace Game::Views::Canvas
