/*
 * Keeps a list of short-lived pieces that Play adds to, Update moves and ages, and Paint turns
 * into rotated quads. Positions are in the rectangle's local space, so pieces in flight follow the
 * entity when it moves. Nothing is drawn or updated once the list has run empty.
 */
#include "engine/canvas/canvas_particles.h"

#include "engine/canvas/painter.h"
#include "engine/core/time.h"

#include <algorithm>

namespace Engine::Ui {

CanvasParticles::CanvasParticles(Entity& entity, std::shared_ptr<Sprite> sprite)
    : Graphic(entity), sprite(std::move(sprite)),
      _random(static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)))
{
    SetRaycastTarget(false);
}

void CanvasParticles::Play(int count)
{
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < count; ++i) {
        // The random factor runs from -1 to 1, so a spread of 30 gives -30 to 30 degrees. Sine
        // goes to x and cosine to y below, which makes 0 straight up.
        const float angle = Radians((unit(_random) * 2 - 1) * spread);
        const float speed = minSpeed + (maxSpeed - minSpeed) * unit(_random);
        Piece piece;
        piece.position = GetRect().LocalRect().Center();
        piece.velocity = Vec2(std::sin(angle), std::cos(angle)) * speed;
        piece.angle = unit(_random) * 360;
        piece.turn = (unit(_random) * 2 - 1) * spin;
        // The product is cut down to an index: with three colours, 0.5 gives 1.5 and so index 1.
        // The min holds the index at 2 should rounding bring the product up to 3.
        piece.color = colors.empty()
                          ? Colors::White
                          : colors[std::min(colors.size() - 1, size_t(unit(_random) * colors.size()))];
        _pieces.push_back(piece);
    }
}

void CanvasParticles::Update()
{
    const float seconds = Time::UnscaledDeltaTime();
    for (Piece& piece : _pieces) {
        piece.age += seconds;
        piece.velocity.y += gravity * seconds;
        piece.position += piece.velocity * seconds;
        piece.angle += piece.turn * seconds;
    }
    std::erase_if(_pieces, [this](const Piece& piece) { return piece.age >= lifetime; });
}

void CanvasParticles::Paint(Painter& painter)
{
    const AtlasRegion& region = sprite ? sprite->region : Atlas::White();
    const Vec2 fractions[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Piece& piece : _pieces) {
        // A lifetime of 0 counts as fully lived, which avoids dividing by it.
        const float life = lifetime > 0 ? Clamp01(piece.age / lifetime) : 1;
        const float half = LerpUnclamped(startSize, endSize, life) * 0.5f;
        const float turn = Radians(piece.angle);
        // The half-sides of the square after turning. With y up, a positive angle turns clockwise:
        // at 90 degrees, up points to the right.
        const Vec2 across(std::cos(turn) * half, -std::sin(turn) * half);
        const Vec2 up(std::sin(turn) * half, std::cos(turn) * half);
        const Vec2 corners[] = {piece.position - across - up, piece.position - across + up,
                                piece.position + across + up, piece.position + across - up};
        const Color color = piece.color * DrawnColor();
        // Fading by the square keeps a piece visible for longer: at half its life it still has
        // 0.75 of its alpha.
        painter.Polygon(region, corners, fractions, color.WithAlpha(color.a * (1 - life * life)));
    }
}

} // namespace Engine::Ui
