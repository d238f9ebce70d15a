#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/math/color.h"
#include "engine/scene/entity.h"

#include <string>

/// The interface's building blocks as the scenes compose them, and the one palette they share.
/// Positions and sizes are reference pixels of the 1080x1920 canvas; a panel is anchored at its
/// parent's centre unless the caller re-anchors it.
namespace GameScenes {

namespace Palette {
constexpr Engine::Color Trough = Engine::Color::Rgb(0x37474F);
constexpr Engine::Color Outline = Engine::Color::Rgb(0x263238);
constexpr Engine::Color WarmOutline = Engine::Color::Rgb(0x5D4037);
constexpr Engine::Color HeroGreen = Engine::Color::Rgb(0x00BE1A);
constexpr Engine::Color BossRed = Engine::Color::Rgb(0xE53935);
constexpr Engine::Color BigBossPurple = Engine::Color::Rgb(0x8A3FD9);
constexpr Engine::Color PowerOrange = Engine::Color::Rgb(0xFF9800);
constexpr Engine::Color Gold = Engine::Color::Rgb(0xFFC107);
constexpr Engine::Color Shine = Engine::Color::Rgb(0xFFF59D);
constexpr Engine::Color White = Engine::Color::Rgb(0xFFFFFF);
/// The main action of a screen.
constexpr Engine::Color Action = Engine::Color::Rgb(0x2ECC40);
constexpr Engine::Color Secondary = Engine::Color::Rgb(0x42A5F5);
constexpr Engine::Color Panel = Engine::Color::Rgb(0xFFF8E7);
/// What the player cannot afford or do yet.
constexpr Engine::Color Dimmed = Engine::Color::Rgb(0x90A4AE);
constexpr Engine::Color GemBlue = Engine::Color::Rgb(0x29B6F6);
constexpr Engine::Color Rage = Engine::Color::Rgb(0xFF6D1F);
} // namespace Palette

/// An empty rectangle of the size at the position.
Engine::Entity& AddPanel(Engine::Entity& parent, const std::string& name, Engine::Vec2 at = {},
                         Engine::Vec2 size = {});

/// A picture of assets/sprites, sliced when given a border in pixels.
Engine::Entity& AddPicture(Engine::Entity& parent, const std::string& name, const std::string& sprite,
                           Engine::Vec2 at, Engine::Vec2 size, Engine::Color tint = Palette::White,
                           float border = 0);

/// A rounded trough and its tinted fill, as a slider that the player cannot drag.
Engine::Ui::Slider& AddBar(Engine::Entity& parent, const std::string& name, Engine::Vec2 at,
                           Engine::Vec2 size, Engine::Color fill);

/// Bold text in the heading face with a dark outline, filling its rectangle.
Engine::Ui::Text& AddLabel(Engine::Entity& parent, const std::string& name, const std::string& text,
                           Engine::Vec2 at, Engine::Vec2 size, float fontSize,
                           Engine::Color color = Palette::White, Engine::Color outline = Palette::Outline);

/// A large rounded button with a lip: its face, in the colour, sits on a darker base and goes down when
/// pressed. The label is on the face; empty for none.
Engine::Ui::Button& AddButton(Engine::Entity& parent, const std::string& name, const std::string& label,
                              Engine::Vec2 at, Engine::Vec2 size, Engine::Color color, float fontSize = 72);

} // namespace GameScenes
