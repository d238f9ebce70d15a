#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "engine/scene/entity.h"

#include <memory>
#include <string>
#include <vector>

/// The pieces that hats are made of: surfaces turned about the vertical axis from a profile, balls,
/// cones and stars, each a child entity with its own lit material. Profiles are (radius, height) points
/// in metres, listed from the outer bottom up and inward, so that the outside faces out. A hat's brim
/// sits at y = 0 and its opening fits a round head of radius 0.2; +z is the wearer's front.
namespace Game::Views::Gameplay {

/// How finely a hat is made: the worn hat is light, the hat in the popup and on the icons is fine and
/// has its small details.
struct HatDetail {
    /// Segments around a turned surface.
    int segments = 16;
    /// Steps along a curve of a profile (a quarter of a dome, half of a roll).
    int arcSteps = 5;
    /// Stitches, studs, gems and the other small things that only show up close.
    bool hasDetails = false;
};

/// On the hero's head, where it is small and many other things are drawn.
inline constexpr HatDetail WornDetail{.segments = 18, .arcSteps = 3, .hasDetails = false};
/// On the big boss's head.
inline constexpr HatDetail ToyDetail{.segments = 28, .arcSteps = 5, .hasDetails = false};
/// In the hat popup and on the icons.
inline constexpr HatDetail FineDetail{.segments = 56, .arcSteps = 8, .hasDetails = true};

/// How a piece takes the light.
enum class Finish {
    /// Cloth and felt: soft, hardly a highlight.
    Matte,
    /// Painted plastic, the toy's look.
    Gloss,
    /// Polished metal: a strong highlight and a bright rim.
    Metal,
    /// Never darker than most of its colour, as if it glowed.
    Glow,
};

/// Adds the pieces of one hat to its entity.
class HatMaker {
public:
    HatMaker(Engine::Entity& hat, HatDetail detail) : _hat(hat), _detail(detail) {}

    const HatDetail& Detail() const { return _detail; }
    bool HasDetails() const { return _detail.hasDetails; }
    Engine::Entity& Hat() const { return _hat; }

    /// A turned surface, whole or only between two angles (degrees from +x toward +z), under the
    /// parent or the hat.
    Engine::Entity& Lathe(const char* name, const std::vector<Engine::Vec2>& profile, Engine::Color color,
                          Finish finish = Finish::Gloss, Engine::Vec3 at = {},
                          Engine::Entity* parent = nullptr);
    Engine::Entity& Wedge(const char* name, const std::vector<Engine::Vec2>& profile, float fromDegrees,
                          float toDegrees, Engine::Color color, Finish finish = Finish::Gloss);
    Engine::Entity& Ball(const char* name, float radius, Engine::Color color, Engine::Vec3 at,
                         Finish finish = Finish::Gloss, Engine::Entity* parent = nullptr);
    /// Little balls set evenly round a ring of the radius at the height, as studs, dots or pompoms,
    /// the first at the angle (degrees from +x toward +z).
    void Around(const char* name, int count, float radius, float y, float size, Engine::Color color,
                float startDegrees = 0, Finish finish = Finish::Gloss);
    /// Any mesh, shared between the pieces that show it.
    Engine::Entity& Piece(const char* name, std::shared_ptr<Engine::Mesh> mesh, Engine::Color color,
                          Finish finish, Engine::Vec3 at = {}, Engine::Entity* parent = nullptr);

    // Profiles, with this hat's steps along their curves.

    /// The outer half of a round roll: a band or a curled brim of the radius, `thickness` across.
    std::vector<Engine::Vec2> Roll(float radius, float thickness, float y) const;
    /// A whole round ring in profile, for a torus.
    std::vector<Engine::Vec2> Ring(float radius, float thickness, float y) const;
    /// A dome from the rim at (radius, y) over to the top, `height` above the rim.
    std::vector<Engine::Vec2> Dome(float radius, float height, float y) const;
    /// A cone from (radius, y) to a rounded tip `height` above.
    std::vector<Engine::Vec2> Cone(float radius, float height, float y) const;
    /// A closed puff: a ball of the radius squashed to the height, for pompoms and plumes.
    std::shared_ptr<Engine::Mesh> BallMesh(float radius) const;

private:
    Engine::Entity& _hat;
    HatDetail _detail;
};

/// A five-pointed star standing upright in the xy plane, `radius` to its tips, `depth` thick.
Engine::Mesh StarMesh(float radius, float depth);

} // namespace Game::Views::Gameplay
