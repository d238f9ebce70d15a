/*
 * Builds the two plain pieces of the editor's desk: a body-font label in a new child, and a
 * coloured fill with a button on the caller's own entity. Both hand back references for further
 * setup.
 */
#include "scenes/editor/editor_widgets.h"

#include "engine/canvas/button.h"
#include "engine/canvas/font.h"
#include "engine/canvas/image.h"

namespace GameScenes {

Engine::Ui::Text& AddDeskText(Engine::Entity& parent, const std::string& name, const std::string& text,
                              float fontSize, Engine::Color color, Engine::Ui::TextAnchor alignment)
{
    Engine::Entity& entity = parent.AddChild(name);
    auto& label = entity.Add<Engine::Ui::Text>(text, Engine::Ui::Font::Body());
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

LevelEditor::Components::EditorButtonParts AddFlatButtonParts(Engine::Entity& entity, Engine::Color color)
{
    auto& image = entity.Add<Engine::Ui::Image>();
    image.SetColor(color);
    // The fill is added first because the button is constructed with a pointer to it.
    auto& button = entity.Add<Engine::Ui::Button>(&image);
    button.pressedOffset = 0;
    return {button, image};
}

} // namespace GameScenes
