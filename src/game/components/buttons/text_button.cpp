/*
 * Passes the inner button's click on as its own Clicked signal, and takes position and layout from
 * an optional rectangle, without which a rebuild does nothing.
 */
#include "game/components/buttons/text_button.h"

#include "engine/canvas/canvas_system.h"
#include "engine/scene/entity.h"

namespace Game::Components::Buttons {

void TextButton::Created()
{
    _button.Clicked.AddListener(this, [this] { Clicked.Invoke(); });
}

Engine::Vec3 TextButton::Position() const
{
    return _rectTransform ? _rectTransform->GetEntity().Position() : Engine::Vec3();
}

void TextButton::RebuildLayout()
{
    if (_rectTransform)
        Engine::Ui::CanvasSystem::RebuildLayout(*_rectTransform);
}

} // namespace Game::Components::Buttons
