/*
 * Builds hats from turned profiles, balls and wedges. Each maker first adds the parts that give
 * the hat its outline and main colours, returns unless HasDetails() holds, and then adds the small
 * trimmings, so a part that must show in both cases belongs before that test. Front is +z, and a
 * position given with a parent is in that parent's space. Bands, seams and dots are fitted by
 * number to the crown or brim they lie on, so a changed profile means changing them too.
 */
#include "engine/math/numbers.h"
#include "game/world/hats/hat_makers.h"

#include <cmath>

namespace Game::Views::Gameplay::Hats {

using namespace Engine;

namespace {

/// A flat, rounded peak in front, as on a cap: a squashed ball.
void Peak(HatMaker& hat, Color color, float reach, float width)
{
    // The centre moves out by half the reach, so a longer peak sits further forward: 0.14 + 0.17 /
    // 2 = 0.225 for a reach of 0.17, and 0.2 for one of 0.12.
    Entity& peak = hat.Ball("Peak", 1, color, {0, 0.015f, 0.14f + reach * 0.5f});
    // The ball is made at size 1 so that this scale alone sets its width, thickness and reach; the
    // other squashed balls below do the same.
    peak.SetLocalScale({width, 0.022f, reach});
    peak.SetLocalRotation(FromEuler({10, 0, 0}));
}

} // namespace

void Cap(HatMaker& hat)
{
    const Color red = Color::Rgb(0xE8343C);
    hat.Lathe("Crown", hat.Dome(0.207f, 0.17f, -0.005f), red);
    Peak(hat, red, 0.17f, 0.19f);
    hat.Ball("Button", 0.028f, Color::Rgb(0xFFFFFF), {0, 0.168f, 0});
    hat.Piece("Badge", std::make_shared<Mesh>(StarMesh(0.055f, 0.02f)), Color::Rgb(0xFFD23F), Finish::Gloss,
              {0, 0.095f, 0.178f})
        .SetLocalRotation(FromEuler({-35, 0, 0}));
    // The seams after this test are 1.6 degrees wide, one each 60 degrees, on a dome 0.002 larger
    // than the crown, so that they stand clear of its surface.
    if (!hat.HasDetails())
        return;
    // The seams that run up from the brim to the button, and the cloth band at the brim.
    for (int i = 0; i < 6; ++i)
        hat.Wedge("Seam", hat.Dome(0.209f, 0.172f, -0.004f), 60.0f * static_cast<float>(i) - 0.8f,
                  60.0f * static_cast<float>(i) + 0.8f, Color::Rgb(0xB81E2A), Finish::Matte);
    hat.Lathe("Band", hat.Roll(0.205f, 0.012f, 0.008f), Color::Rgb(0xC72530), Finish::Matte);
    hat.Around("Eyelet", 6, 0.16f, 0.115f, 0.009f, Color::Rgb(0x8E141D), 30);
}

void Beanie(HatMaker& hat)
{
    hat.Lathe("Cap", hat.Dome(0.215f, 0.22f, 0.0f), Color::Rgb(0x3D7BFF), Finish::Matte);
    hat.Lathe("Cuff", hat.Roll(0.215f, 0.045f, 0.02f), Color::Rgb(0xFFB400), Finish::Matte);
    hat.Ball("Pompom", 0.085f, Color::Rgb(0xFFFFFF), {0, 0.25f, 0}, Finish::Matte);
    if (!hat.HasDetails())
        return;
    // A knitted stripe, the cuff's ribs and a fluffier pompom.
    hat.Lathe("Stripe", hat.Roll(0.19f, 0.018f, 0.12f), Color::Rgb(0xFFFFFF), Finish::Matte);
    // The ribs share the cuff's height of 0.02, and their radius of 0.258 puts them at its outer
    // face, 0.215 + 0.045 = 0.26.
    hat.Around("Rib", 20, 0.258f, 0.02f, 0.012f, Color::Rgb(0xE89F00), 0, Finish::Matte);
    hat.Around("Fluff", 7, 0.055f, 0.27f, 0.05f, Color::Rgb(0xF4F4F4), 0, Finish::Matte);
}

void TopHat(HatMaker& hat)
{
    const Color felt = Color::Rgb(0x2B2B3A);
    // This profile climbs the brim's edge and runs back in along the top, so it has no lower face;
    // the underside is one of the details.
    hat.Lathe("Brim", {{0.3f, -0.01f}, {0.31f, 0.01f}, {0.3f, 0.03f}, {0.15f, 0.03f}}, felt);
    hat.Lathe("Crown", {{0.17f, 0.02f}, {0.18f, 0.32f}, {0.17f, 0.34f}, {0, 0.34f}}, felt);
    hat.Lathe("Band", hat.Roll(0.172f, 0.03f, 0.08f), Color::Rgb(0xE53950));
    if (!hat.HasDetails())
        return;
    // The brim's underside, its rolled edge, and a gold buckle on the band.
    hat.Lathe("Under", {{0.15f, -0.012f}, {0.3f, -0.012f}}, felt);
    hat.Lathe("Edge", hat.Roll(0.3f, 0.016f, 0.01f), Color::Rgb(0x3A3A4C));
    Entity& frame = hat.Ball("Buckle", 1, Color::Rgb(0xFFD23F), {0, 0.08f, 0.2f}, Finish::Metal);
    frame.SetLocalScale({0.045f, 0.035f, 0.012f});
}

void PartyHat(HatMaker& hat)
{
    hat.Lathe("Cone", {{0.19f, 0}, {0.14f, 0.12f}, {0.07f, 0.28f}, {0.01f, 0.4f}, {0, 0.41f}},
              Color::Rgb(0xFF5FA8));
    // The stripe hugs the cone: between heights 0.12 and 0.28 the cone narrows from 0.14 to 0.07,
    // so at 0.16 its radius is 0.1225, just under the stripe's 0.125. The dots and the upper
    // stripe are fitted in the same way.
    hat.Lathe("Stripe", hat.Roll(0.125f, 0.022f, 0.16f), Color::Rgb(0x34C6F4));
    hat.Lathe("Trim", hat.Roll(0.19f, 0.03f, 0.01f), Color::Rgb(0xFFD23F));
    hat.Ball("Pompom", 0.06f, Color::Rgb(0xFFD23F), {0, 0.42f, 0});
    if (!hat.HasDetails())
        return;
    // Confetti dots between the stripes.
    hat.Around("Dot", 7, 0.165f, 0.07f, 0.018f, Color::Rgb(0xFFFFFF), 10);
    hat.Around("Dot", 5, 0.085f, 0.25f, 0.015f, Color::Rgb(0x7CE35A), 40);
    hat.Lathe("Stripe", hat.Roll(0.06f, 0.016f, 0.31f), Color::Rgb(0x34C6F4));
}

void ChefHat(HatMaker& hat)
{
    hat.Lathe("Band", {{0.2f, -0.02f}, {0.21f, 0.14f}, {0.2f, 0.15f}, {0, 0.15f}}, Color::Rgb(0xF4F1EA),
              Finish::Matte);
    // The puff starts inside the band, at radius 0.18 and height 0.12 against the band's top at
    // 0.15, so no gap shows where they meet.
    hat.Lathe("Puff",
              {{0.18f, 0.12f}, {0.28f, 0.2f}, {0.31f, 0.3f}, {0.27f, 0.39f}, {0.16f, 0.44f}, {0, 0.45f}},
              Color::Rgb(0xFFFFFF), Finish::Matte);
    // The pleats' centres, at radius 0.22, lie inside the puff, which is about 0.28 wide at their
    // height of 0.36, so just their outer parts bulge out.
    if (!hat.HasDetails())
        return;
    // The puff's pleats bulge round its top.
    hat.Around("Pleat", 8, 0.22f, 0.36f, 0.085f, Color::Rgb(0xFFFFFF), 0, Finish::Matte);
    hat.Lathe("Seam", hat.Roll(0.21f, 0.008f, 0.135f), Color::Rgb(0xDAD4C8), Finish::Matte);
}

void CowboyHat(HatMaker& hat)
{
    const Color leather = Color::Rgb(0xB06A2C);
    hat.Lathe("Brim", {{0.42f, 0.1f}, {0.44f, 0.12f}, {0.38f, 0.06f}, {0.25f, 0.02f}, {0.15f, 0.02f}},
              leather);
    hat.Lathe("Crown", {{0.19f, 0}, {0.2f, 0.18f}, {0.17f, 0.24f}, {0.08f, 0.22f}, {0, 0.2f}}, leather);
    hat.Lathe("Band", hat.Roll(0.197f, 0.025f, 0.05f), Color::Rgb(0x4A2A12));
    if (!hat.HasDetails())
        return;
    // The brim's underside, and a sheriff's star on the band.
    hat.Lathe("Under", {{0.15f, 0.0f}, {0.25f, 0.0f}, {0.38f, 0.04f}, {0.42f, 0.1f}}, Color::Rgb(0x965A24));
    // The star and the studs keep the band's height of 0.05 and lie about its outer face, 0.197 +
    // 0.025 = 0.222.
    hat.Piece("Star", std::make_shared<Mesh>(StarMesh(0.045f, 0.015f)), Color::Rgb(0xFFD23F), Finish::Metal,
              {0, 0.05f, 0.225f});
    hat.Around("Stud", 10, 0.221f, 0.05f, 0.009f, Color::Rgb(0xE6E6EE), 108, Finish::Metal);
}

void BowlerHat(HatMaker& hat)
{
    const Color felt = Color::Rgb(0x4A3326);
    // The profile goes out below, round the raised edge and back in on top, so this brim has both
    // faces without a detail part; the sombrero's does the same.
    hat.Lathe(
        "Brim",
        {{0.2f, -0.01f}, {0.27f, 0.0f}, {0.29f, 0.03f}, {0.275f, 0.045f}, {0.24f, 0.025f}, {0.19f, 0.02f}},
        felt);
    hat.Lathe("Crown",
              {{0.2f, 0}, {0.205f, 0.09f}, {0.19f, 0.17f}, {0.15f, 0.22f}, {0.08f, 0.245f}, {0, 0.25f}},
              felt);
    hat.Lathe("Band", hat.Roll(0.203f, 0.026f, 0.04f), Color::Rgb(0xF2B33D));
    if (!hat.HasDetails())
        return;
    // A little feather tucked into the band, and its bow.
    Entity& feather = hat.Ball("Feather", 1, Color::Rgb(0x2FB5A8), {0.16f, 0.12f, 0.14f});
    feather.SetLocalScale({0.022f, 0.09f, 0.012f});
    feather.SetLocalRotation(FromEuler({0, -45, -20}));
    hat.Ball("Bow", 0.022f, Color::Rgb(0xE59E1F), {0.145f, 0.045f, 0.145f});
}

void Sombrero(HatMaker& hat)
{
    const Color straw = Color::Rgb(0xF4C542);
    hat.Lathe("Brim",
              {{0.17f, 0.0f},
               {0.3f, 0.02f},
               {0.44f, 0.07f},
               {0.5f, 0.13f},
               {0.515f, 0.15f},
               {0.49f, 0.14f},
               {0.42f, 0.08f},
               {0.3f, 0.045f},
               {0.17f, 0.03f}},
              straw, Finish::Matte);
    hat.Lathe("Crown", {{0.19f, 0}, {0.185f, 0.15f}, {0.15f, 0.3f}, {0.09f, 0.36f}, {0, 0.37f}}, straw,
              Finish::Matte);
    hat.Lathe("BandRed", hat.Roll(0.185f, 0.022f, 0.055f), Color::Rgb(0xE53950));
    hat.Lathe("BandGreen", hat.Roll(0.177f, 0.02f, 0.11f), Color::Rgb(0x2DBE60));
    hat.Lathe("Rim", hat.Roll(0.505f, 0.02f, 0.14f), Color::Rgb(0xE53950));
    if (!hat.HasDetails())
        return;
    // Pompoms round the brim, and a zigzag of dots on it.
    hat.Around("Pompom", 16, 0.52f, 0.115f, 0.022f, Color::Rgb(0xFF6FA8), 0, Finish::Matte);
    // 24 dots at 15 degrees close the circle. Even ones lie at radius 0.36 and height 0.07, odd
    // ones at 0.4 and 0.07 + 0.04 * 0.6 = 0.094, since the brim rises outwards.
    for (int i = 0; i < 24; ++i) {
        const float a = Radians(15.0f * static_cast<float>(i));
        const float r = i % 2 == 0 ? 0.36f : 0.4f;
        hat.Ball("Dot", 0.014f, Color::Rgb(0x2DBE60),
                 {r * std::cos(a), 0.07f + (r - 0.36f) * 0.6f, r * std::sin(a)});
    }
}

void PropellerCap(HatMaker& hat)
{
    const Color panels[] = {Color::Rgb(0xE53950), Color::Rgb(0xFFD23F), Color::Rgb(0x3D7BFF),
                            Color::Rgb(0x2DBE60)};
    // The panels cover 45 to 135, 135 to 225, 225 to 315 and 315 to 405 degrees, which closes the
    // dome. The piping below runs from 44 to 46 and on by quarter turns, to straddle the seams.
    for (int i = 0; i < 4; ++i)
        hat.Wedge("Panel", hat.Dome(0.21f, 0.19f, -0.005f), 90.0f * static_cast<float>(i) + 45,
                  90.0f * static_cast<float>(i) + 135, panels[i]);
    Peak(hat, Color::Rgb(0xE53950), 0.12f, 0.17f);
    hat.Lathe("Stem", {{0.014f, 0.17f}, {0.014f, 0.25f}, {0, 0.25f}}, Color::Rgb(0xB8BCC8), Finish::Metal);
    // The blades hang from this entity, so turning it carries both about the stem; the hub is not
    // its child and stays still.
    Entity& rotor = hat.Hat().AddChild("Rotor", {0, 0.255f, 0});
    rotor.SetLocalRotation(FromEuler({0, 30, 0}));
    for (const float side : {-1.0f, 1.0f}) {
        Entity& blade =
            hat.Ball("Blade", 1, Color::Rgb(0xFFD23F), {side * 0.12f, 0, 0}, Finish::Gloss, &rotor);
        blade.SetLocalScale({0.12f, 0.012f, 0.035f});
        blade.SetLocalRotation(FromEuler({side * 12, 0, 0}));
    }
    hat.Ball("Hub", 0.026f, Color::Rgb(0xE53950), {0, 0.262f, 0});
    if (!hat.HasDetails())
        return;
    // A white button between the panels and piping along their seams.
    for (int i = 0; i < 4; ++i)
        hat.Wedge("Piping", hat.Dome(0.212f, 0.192f, -0.004f), 90.0f * static_cast<float>(i) + 44,
                  90.0f * static_cast<float>(i) + 46, Color::Rgb(0xFFFFFF));
    hat.Lathe("Band", hat.Roll(0.207f, 0.012f, 0.006f), Color::Rgb(0xFFFFFF));
}

void PirateHat(HatMaker& hat)
{
    const Color felt = Color::Rgb(0x2A2530);
    const Color gold = Color::Rgb(0xFFC93C);
    hat.Lathe("Crown", hat.Dome(0.205f, 0.19f, -0.005f), felt, Finish::Matte);
    // Two flaps turned up, wide from side to side, highest in the middle: front and back.
    for (const float side : {1.0f, -1.0f}) {
        // The trim is a little larger than the flap and 0.015 nearer the crown, so it shows as a
        // gold rim round it. The tilt changes sign with the side, leaning the tops of both flaps
        // in towards the crown.
        Entity& trim = hat.Ball("Trim", 1, gold, {0, 0.1f, side * 0.135f}, Finish::Metal);
        trim.SetLocalScale({0.33f, 0.175f, 0.05f});
        trim.SetLocalRotation(FromEuler({-side * 12, 0, 0}));
        Entity& flap = hat.Ball("Flap", 1, felt, {0, 0.095f, side * 0.15f}, Finish::Matte);
        flap.SetLocalScale({0.315f, 0.165f, 0.05f});
        flap.SetLocalRotation(FromEuler({-side * 12, 0, 0}));
    }
    hat.Ball("Skull", 0.052f, Color::Rgb(0xFFFFFF), {0, 0.14f, 0.205f});
    if (!hat.HasDetails())
        return;
    // The skull's eyes and jaw, and the crossed bones behind it.
    for (const float side : {-1.0f, 1.0f}) {
        hat.Ball("Eye", 0.013f, felt, {side * 0.019f, 0.148f, 0.252f});
        // Both bones share one centre and turn 35 degrees opposite ways to cross; z 0.198 sets
        // them behind the skull's 0.205.
        Entity& bone = hat.Ball("Bone", 1, Color::Rgb(0xF4F1EA), {0, 0.135f, 0.198f});
        bone.SetLocalScale({0.1f, 0.014f, 0.014f});
        bone.SetLocalRotation(FromEuler({0, 0, side * 35}));
    }
    Entity& jaw = hat.Ball("Jaw", 1, Color::Rgb(0xFFFFFF), {0, 0.1f, 0.215f});
    jaw.SetLocalScale({0.03f, 0.02f, 0.02f});
}

void WizardHat(HatMaker& hat)
{
    const Color cloth = Color::Rgb(0x4B4FD9);
    const Color gold = Color::Rgb(0xFFD23F);
    hat.Lathe("Brim", {{0.19f, -0.01f}, {0.35f, -0.005f}, {0.37f, 0.01f}, {0.35f, 0.025f}, {0.19f, 0.025f}},
              cloth);
    // The cone in three pieces, each bent a little further back.
    Entity& lower = hat.Lathe("Lower", {{0.19f, 0}, {0.13f, 0.2f}, {0, 0.2f}}, cloth);
    // Hung from the lower piece, so the bends add up: 14 degrees here and 14 + 24 = 38 at the top.
    // Each upper piece starts 0.005 below the end of the one under it and 0.002 wider, which hides
    // the joint.
    Entity& middle = hat.Lathe("Middle", {{0.132f, 0}, {0.075f, 0.16f}, {0, 0.16f}}, cloth, Finish::Gloss,
                               {0, 0.195f, 0}, &lower);
    middle.SetLocalRotation(FromEuler({-14, 0, 0}));
    Entity& top = hat.Lathe("Top", hat.Cone(0.077f, 0.15f, 0), cloth, Finish::Gloss, {0, 0.155f, 0}, &middle);
    top.SetLocalRotation(FromEuler({-24, 0, 0}));
    hat.Lathe("Band", hat.Roll(0.185f, 0.022f, 0.03f), gold);
    // The star leans with the cone's side, which narrows by 0.06 over a height of 0.2, about 17
    // degrees from upright.
    hat.Piece("Star", std::make_shared<Mesh>(StarMesh(0.05f, 0.018f)), gold, Finish::Glow, {0, 0.11f, 0.17f})
        .SetLocalRotation(FromEuler({-17, 0, 0}));
    if (!hat.HasDetails())
        return;
    // A moon and little stars about the cone, and a bell at its tip.
    hat.Piece("Moon", std::make_shared<Mesh>(StarMesh(0.03f, 0.012f)), Color::Rgb(0xFFF3B0), Finish::Glow,
              {0.09f, 0.1f, 0.13f}, &lower)
        .SetLocalRotation(FromEuler({-10, 35, 0}));
    hat.Ball("Sparkle", 0.012f, gold, {-0.1f, 0.06f, 0.15f}, Finish::Glow);
    hat.Ball("Sparkle", 0.01f, gold, {0.04f, 0.09f, 0.06f}, Finish::Glow, &middle);
    hat.Ball("Bell", 0.026f, gold, {0, 0.15f, 0}, Finish::Metal, &top);
}

void BunnyEars(HatMaker& hat)
{
    const Color band = Color::Rgb(0xFF6FA8);
    // A band over the head from ear to ear, and the two ears standing up from it.
    Entity& arch = hat.Wedge("Band", hat.Ring(0.205f, 0.022f, 0), 0, 180, band);
    // The half ring is made lying flat; the turn of -90 degrees below stands it up, and its top
    // comes to -0.06 + 0.205 = 0.145.
    arch.SetLocalPosition({0, -0.06f, 0});
    arch.SetLocalRotation(FromEuler({-90, 0, 0}));
    for (const float side : {-1.0f, 1.0f}) {
        // The ear's foot lies on the band: at x 0.085 a ring of radius 0.205 is 0.187 high, and
        // less the 0.06 that is 0.127. The outer and inner parts hang from the ear, so one turn
        // leans both outwards.
        Entity& ear = hat.Hat().AddChild(side < 0 ? "EarL" : "EarR", {side * 0.085f, 0.13f, 0});
        ear.SetLocalRotation(FromEuler({0, 0, -side * 12}));
        Entity& outer = hat.Ball("Outer", 1, Color::Rgb(0xFFFFFF), {0, 0.13f, 0}, Finish::Matte, &ear);
        outer.SetLocalScale({0.06f, 0.16f, 0.035f});
        Entity& inner = hat.Ball("Inner", 1, Color::Rgb(0xFFB3CF), {0, 0.12f, 0.022f}, Finish::Matte, &ear);
        inner.SetLocalScale({0.035f, 0.12f, 0.018f});
    }
    if (!hat.HasDetails())
        return;
    // A bow between the ears.
    for (const float side : {-1.0f, 1.0f}) {
        // The loops lie 0.03 to either side of the knot, which sits slightly further forward to
        // cover where they meet.
        Entity& loop = hat.Ball("Bow", 1, Color::Rgb(0xFFD23F), {side * 0.03f, 0.155f, 0.03f});
        loop.SetLocalScale({0.032f, 0.022f, 0.014f});
    }
    hat.Ball("Knot", 0.014f, Color::Rgb(0xFFB400), {0, 0.155f, 0.035f});
}

} // namespace Game::Views::Gameplay::Hats
