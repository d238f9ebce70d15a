/*
 * Defines the three kinds of level point as entity templates. A template pairs an object name with
 * a build function; that function lets AddPoint lay down the shared disc and ring, adds its own
 * mark, and finally adds the view component, which needs those images to exist already. The
 * colours and the base size are shared constants, so the kinds stay alike.
 */
#include "scenes/templates/level_strip_templates.h"

#include "engine/canvas/layout_group.h"
#include "scenes/widgets.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Views::Canvas;

namespace GameScenes {

namespace {

constexpr Vec2 PointSize{88, 88};
constexpr Color Passed = Palette::Action;
constexpr Color Ahead = Palette::Dimmed;

/// The disc and its ring on an empty point, and the parts for its view. Nothing on it takes touches.
LevelsProgressBasePointViewParts AddPoint(Entity& point)
{
    RectOf(point).SetSizeDelta(PointSize);
    Entity& disc = AddPicture(point, "Inner", "hud_disc", {}, PointSize);
    // The ring is 88 + 28 = 116 units square, so with the same centre it reaches 14 units past the
    // disc on each side.
    Entity& ring = AddPicture(point, "Outer", "hud_ring", {}, PointSize + Vec2(28, 28), Palette::Gold);
    for (Entity* part : {&disc, &ring})
        part->Get<Image>()->SetRaycastTarget(false);
    return {._outerCircle = *ring.Get<Image>(),
            ._innerCircle = *disc.Get<Image>(),
            ._activeColor = Passed,
            ._dimmedColor = Ahead};
}

LevelsProgressRegularPointView& BuildRegularPoint(Entity& point)
{
    const LevelsProgressBasePointViewParts parts = AddPoint(point);
    Text& number = AddLabel(point, "Number", "0", {0, 2}, {72, 60}, 48);
    number.SetBestFit(true, 30);
    // AddPoint turns touches off only for its own two pictures, so whatever is laid on top has to
    // be switched off separately.
    number.SetRaycastTarget(false);
    return point.Add<LevelsProgressRegularPointView>(parts, number);
}

LevelsProgressBonusPointView& BuildBonusPoint(Entity& point)
{
    const LevelsProgressBasePointViewParts parts = AddPoint(point);
    AddPicture(point, "Gem", "icon_gem", {0, -2}, {60, 60}).Get<Image>()->SetRaycastTarget(false);
    return point.Add<LevelsProgressBonusPointView>(parts);
}

LevelsProgressBossPointView& BuildBossPoint(Entity& point)
{
    const LevelsProgressBasePointViewParts parts = AddPoint(point);
    AddPicture(point, "Crown", "hud_crown", {0, 2}, {62, 50}).Get<Image>()->SetRaycastTarget(false);
    return point.Add<LevelsProgressBossPointView>(parts);
}

} // namespace

ObjectTemplate<LevelsProgressRegularPointView> RegularPointTemplate()
{
    // The build function is passed on, not called, so no entity is made here.
    return {"RegularPoint", BuildRegularPoint};
}

ObjectTemplate<LevelsProgressBonusPointView> BonusPointTemplate()
{
    return {"BonusPoint", BuildBonusPoint};
}

ObjectTemplate<LevelsProgressBossPointView> BossPointTemplate()
{
    return {"BossPoint", BuildBossPoint};
}

} // namespace GameScenes
