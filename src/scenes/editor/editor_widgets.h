#pragma once

#include "editor/components/editor_buttons.h"
#include "engine/canvas/text.h"
#include "engine/math/color.h"
#include "engine/scene/entity.h"

#include <string>

/// What the editor's scene and its track are drawn with: the calm desk palette, labels and flat buttons.
namespace GameScenes {

/// Dark neutral panels, light text, one muted blue for what is chosen.
namespace Desk {
constexpr Engine::Color Background = Engine::Color::Rgb(0x1E1F22);
constexpr Engine::Color Panel = Engine::Color::Rgb(0x2B2D31);
/// A panel laid over a view's picture, which shows a little through it.
constexpr Engine::Color OverlayPanel = Engine::Color::Rgb(0x2B2D31, 0.92f);
constexpr Engine::Color TitleBar = Engine::Color::Rgb(0x232427);
constexpr Engine::Color Frame = Engine::Color::Rgb(0x4A4E57);
constexpr Engine::Color Button = Engine::Color::Rgb(0x3C3F46);
constexpr Engine::Color Selected = Engine::Color::Rgb(0x4A78C9);
constexpr Engine::Color Text = Engine::Color::Rgb(0xE4E6EB);
constexpr Engine::Color Hint = Engine::Color::Rgb(0x9AA0AA);
constexpr Engine::Color ViewBackground = Engine::Color::Rgb(0x33363C);
} // namespace Desk

/// A label that takes no pointer, in a child of that name.
Engine::Ui::Text& AddDeskText(Engine::Entity& parent, const std::string& name, const std::string& text,
                              float fontSize, Engine::Color color,
                              Engine::Ui::TextAnchor alignment = Engine::Ui::TextAnchor::MiddleCenter);

/// The entity's fill and a flat button on it that does not move when pressed.
LevelEditor::Components::EditorButtonParts AddFlatButtonParts(Engine::Entity& entity, Engine::Color color);

} // namespace GameScenes
