#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

#include <memory>
#include <random>
#include <vector>

namespace Engine::Ui {

/// A burst of small pictures over the interface: confetti over a win, sparks on a bought upgrade.
/// Each piece leaves the rectangle's centre in a random direction within the spread, falls with the
/// gravity, turns, shrinks and fades over its life. It draws where it stands in its canvas, so the last
/// child of a canvas draws over everything else there. Motion runs on unscaled time, and draws on a
/// generator of its own, so the game's chance is left untouched. It takes no pointers.
///
///     auto& confetti = fx.Add<CanvasParticles>(Resources::Load<Sprite>("fx/confetti"));
///     confetti.colors = {Color::Rgb(0xFFC107), Color::Rgb(0xE53935), Color::Rgb(0x43A047)};
///     confetti.Play(60);
class CanvasParticles : public Graphic {
public:
    explicit CanvasParticles(Entity& entity, std::shared_ptr<Sprite> sprite = nullptr);

    std::shared_ptr<Sprite> sprite;
    /// Each piece takes one of them.
    std::vector<Color> colors{Colors::White};
    /// Canvas units per second, and seconds.
    float minSpeed = 600;
    float maxSpeed = 1400;
    float lifetime = 1.2f;
    float gravity = -1800;
    /// Degrees either side of straight up; 180 is every way.
    float spread = 180;
    float startSize = 40;
    float endSize = 10;
    /// Degrees per second at most, either way.
    float spin = 360;

    void Play(int count);
    bool IsPlaying() const { return !_pieces.empty(); }
    void Clear() { _pieces.clear(); }

    void Paint(Painter& painter) override;

protected:
    void Update() override;

private:
    struct Piece {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float angle = 0;
        float turn = 0;
        Color color;
    };

    std::vector<Piece> _pieces;
    std::minstd_rand _random;
};

} // namespace Engine::Ui
