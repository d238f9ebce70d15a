/*
 * Writes the toast's text first and then rebuilds the layout, so the plate is measured around the
 * new words.
 */
#include "ui/hud/message_view.h"

#include "engine/canvas/canvas_system.h"

namespace Game::Views::Canvas {

void MessageView::SetText(const std::string& text)
{
    _text.SetText(text);
    Engine::Ui::CanvasSystem::RebuildLayout(_layoutTransform);
}

} // namespace Game::Views::Canvas
