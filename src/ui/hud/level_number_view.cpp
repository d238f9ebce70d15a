/*
 * Applies colour and text together, then rebuilds the layout at once so that it matches the new
 * text.
 */
#include "ui/hud/level_number_view.h"

#include "engine/canvas/canvas_system.h"

namespace Game::Views::Canvas {

void LevelNumberView::Set(const std::string& text, Engine::Color color)
{
    _textField.SetColor(color);
    _textField.SetText(text);
    Engine::Ui::CanvasSystem::RebuildLayout(_rectTransform);
}

} // namespace Game::Views::Canvas
