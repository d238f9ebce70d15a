/*
 * Builds six hats by adding turned profiles, rings, wedges and balls to the HatMaker it is given.
 * Some calls return the new piece as an entity, which the function then moves, turns or stretches,
 * or uses as the parent of further pieces. In the wedge angles used here 0 degrees points along +x
 * and 90 along +z, the hat's front. Each function adds its main shapes first and returns early
 * when HasDetails() is false, so whatever the light make needs must stand above that check. The
 * functions keep nothing between calls and are reached by name through the table in toy_hats.cpp.
 */
#include "engine/math/numbers.h"
#include "game/world/hats/hat_makers.h"

#include <cmath>

namespace Game::Views::Gameplay::Hats {

using namespace Engine;

namespace {

constexpr Color Gold = Color::Rgb(0xFFC529);
constexpr Color Steel = Color::Rgb(0xB4BFCC);

} // namespace

void VikingHelmet(HatMaker& hat)
{
    hat.Lathe("Dome", hat.Dome(0.225f, 0.22f, -0.03f), Color::Rgb(0xA9B4C2), Finish::Metal);
    hat.Lathe("Rim", hat.Roll(0.225f, 0.035f, -0.02f), Color::Rgb(0xE0A526), Finish::Metal);
    // Each pair is a radius and a height: the horn narrows from 0.05 at its foot to nothing at
    // 0.245. The last radius must be 0, or the tip stays open.
    const auto horn =
        std::vector<Vec2>{{0.05f, 0}, {0.04f, 0.1f}, {0.022f, 0.18f}, {0.004f, 0.24f}, {0, 0.245f}};
    for (const float side : {-1.0f, 1.0f}) {
        Entity& piece = hat.Lathe(side < 0 ? "HornL" : "HornR", horn, Color::Rgb(0xFFF4D6), Finish::Gloss,
                                  {side * 0.2f, 0.06f, 0});
        // The minus sign leans each horn outward: on the +x side the turn is -62 degrees about z,
        // which carries the horn's upward axis toward +x, and the other side mirrors it.
        piece.SetLocalRotation(FromEuler({0, 0, -side * 62}));
    }
    if (!hat.HasDetails())
        return;
    // Rivets round the rim, a ridge over the top and a guard for the nose.
    hat.Around("Rivet", 14, 0.255f, -0.02f, 0.012f, Color::Rgb(0xFFE08A), 13, Finish::Metal);
    // The ridge's half ring runs from the back over to the front: turned up onto its side.
    Entity& ridge =
        hat.Wedge("Ridge", hat.Ring(0.226f, 0.016f, 0), -90, 90, Color::Rgb(0xE0A526), Finish::Metal);
    // The half ring is centred on its own origin, so it goes down to -0.03, the height at which
    // the dome starts.
    ridge.SetLocalPosition({0, -0.03f, 0});
    // The scale acts before the turn, when the ring's x is still what becomes its height: 0.226 *
    // 0.97 is about 0.219, which brings the ridge down to the dome's height of 0.22.
    ridge.SetLocalScale({0.97f, 1, 1});
    ridge.SetLocalRotation(FromEuler({0, 0, 90}));
    // The ball has size 1 so that the scale alone gives its size on each axis; the other stretched
    // balls in these hats work the same way.
    Entity& guard = hat.Ball("NoseGuard", 1, Color::Rgb(0xE0A526), {0, -0.045f, 0.25f}, Finish::Metal);
    guard.SetLocalScale({0.022f, 0.05f, 0.014f});
}

void KnightHelmet(HatMaker& hat)
{
    // A round steel helm down over the ears, a dark slit in front and a red plume on top.
    hat.Lathe("Helm", hat.Dome(0.232f, 0.25f, -0.1f), Steel, Finish::Metal);
    hat.Lathe("Rim", hat.Roll(0.232f, 0.022f, -0.1f), Color::Rgb(0x8F9BAA), Finish::Metal);
    // The wedge is centred on 90 degrees, the front, and spans 70 degrees of the rim's circle.
    hat.Wedge("Slit", hat.Roll(0.229f, 0.02f, -0.03f), 55, 125, Color::Rgb(0x1C2030), Finish::Matte);
    // The count must stay above 1, because t below divides by plumes - 1.
    const int plumes = hat.HasDetails() ? 7 : 4;
    for (int i = 0; i < plumes; ++i) {
        // t runs from 0 at the first ball to 1 at the last, so either count covers the same arc of
        // 100 degrees: seven balls stand about 17 degrees apart, four about 33.
        const float t = static_cast<float>(i) / static_cast<float>(plumes - 1);
        const float a = Radians(60 + 100 * t);
        // The sine swells the plume toward its middle: the end balls have size 0.05, and the
        // middle one of seven has 0.07.
        hat.Ball("Plume", 0.05f + 0.02f * std::sin(t * Pi), Color::Rgb(0xE53950),
                 {0, -0.04f + 0.27f * std::sin(a) + 0.04f, 0.26f * std::cos(a) * -1}, Finish::Matte);
    }
    if (!hat.HasDetails())
        return;
    // Breathing holes and rivets.
    for (int i = 0; i < 3; ++i)
        hat.Ball("Hole", 0.009f, Color::Rgb(0x1C2030),
                 {0.16f, -0.07f + 0.025f * static_cast<float>(i), 0.165f}, Finish::Matte);
    hat.Around("Rivet", 12, 0.254f, -0.1f, 0.011f, Color::Rgb(0xE6EAF0), 15, Finish::Metal);
    hat.Lathe("Crest", hat.Roll(0.03f, 0.012f, 0.15f), Gold, Finish::Metal);
}

void RoyalCrown(HatMaker& hat)
{
    hat.Lathe("Velvet", hat.Dome(0.185f, 0.14f, 0.05f), Color::Rgb(0xC3173A), Finish::Matte);
    // The profile goes up the outside, across the top and down the inside, which gives the band a
    // wall about 0.016 thick and leaves the velvet visible in the middle.
    hat.Lathe("Band", {{0.2f, 0}, {0.202f, 0.1f}, {0.186f, 0.1f}, {0.184f, 0}}, Gold, Finish::Metal);
    hat.Lathe("Fur", hat.Roll(0.2f, 0.028f, 0.0f), Color::Rgb(0xFFFFFF), Finish::Matte);
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 degrees puts the points at 22.5, 67.5, 112.5 and so on, which
        // leaves the front at 90 degrees free for a gem.
        const float a = Radians(45.0f * static_cast<float>(i) + 22.5f);
        // The foot lies at 0.095, just below the band's top edge at 0.1, so no gap shows under a
        // point.
        const Vec3 at(0.193f * std::cos(a), 0.095f, 0.193f * std::sin(a));
        hat.Lathe("Point", hat.Cone(0.036f, 0.09f, 0), Gold, Finish::Metal, at);
        if (hat.HasDetails())
            hat.Ball("Pearl", 0.016f, Color::Rgb(0xFFF8EC), at + Vec3(0, 0.092f, 0));
    }
    const Color gems[] = {Color::Rgb(0xE8203A), Color::Rgb(0x2A7BFF), Color::Rgb(0x22C05E),
                          Color::Rgb(0x2A7BFF)};
    for (int i = 0; i < 4; ++i) {
        // The angle goes with the index into gems: 90, 180, 270 and 360 degrees, so the red gem is
        // in front, the green one behind and a blue one on each side. The loop bound must match
        // the array's length.
        const float a = Radians(90 + 90.0f * static_cast<float>(i));
        hat.Ball("Gem", 0.026f, gems[i], {0.205f * std::cos(a), 0.055f, 0.205f * std::sin(a)}, Finish::Metal);
    }
    hat.Ball("Orb", 0.03f, Gold, {0, 0.2f, 0}, Finish::Metal);
    if (!hat.HasDetails())
        return;
    // A cross on the orb and small stones between the big ones.
    Entity& upright = hat.Ball("Cross", 1, Gold, {0, 0.245f, 0}, Finish::Metal);
    upright.SetLocalScale({0.008f, 0.03f, 0.008f});
    Entity& across = hat.Ball("Cross", 1, Gold, {0, 0.25f, 0}, Finish::Metal);
    across.SetLocalScale({0.022f, 0.008f, 0.008f});
    hat.Around("Stone", 8, 0.204f, 0.055f, 0.011f, Color::Rgb(0xFFFFFF), 45, Finish::Metal);
}

void AstronautHelmet(HatMaker& hat)
{
    // A round white helmet round the whole head, a gold visor in front, an aerial on top.
    hat.Lathe("Shell",
              {{0.2f, -0.33f},
               {0.26f, -0.28f},
               {0.3f, -0.16f},
               {0.305f, -0.06f},
               {0.29f, 0.05f},
               {0.24f, 0.15f},
               {0.16f, 0.22f},
               {0.06f, 0.25f},
               {0, 0.255f}},
              Color::Rgb(0xF4F6FA));
    hat.Lathe("Collar", hat.Roll(0.215f, 0.04f, -0.33f), Color::Rgb(0x9AA6B8), Finish::Metal);
    // The rim is wider and taller than the visor but its centre lies 0.015 farther back, so it
    // shows only as a frame around the visor.
    Entity& rim = hat.Ball("VisorRim", 1, Color::Rgb(0xF2B134), {0, -0.05f, 0.215f}, Finish::Metal);
    rim.SetLocalScale({0.215f, 0.165f, 0.12f});
    Entity& visor = hat.Ball("Visor", 1, Color::Rgb(0x27406E), {0, -0.05f, 0.23f}, Finish::Metal);
    visor.SetLocalScale({0.19f, 0.14f, 0.115f});
    // The aerial's foot at 0.24 starts inside the shell, whose top is at 0.255, so the two join
    // without a gap.
    hat.Lathe("Aerial", {{0.01f, 0.24f}, {0.008f, 0.34f}, {0, 0.34f}}, Color::Rgb(0x9AA6B8), Finish::Metal);
    hat.Ball("Light", 0.025f, Color::Rgb(0xFF4040), {0, 0.35f, 0}, Finish::Glow);
    if (!hat.HasDetails())
        return;
    // A shine on the visor, lamps at the sides and a badge.
    Entity& shine = hat.Ball("Shine", 1, Color::Rgb(0xFFF6D8), {-0.07f, 0.0f, 0.335f}, Finish::Glow);
    shine.SetLocalScale({0.035f, 0.02f, 0.01f});
    for (const float side : {-1.0f, 1.0f})
        hat.Ball("Lamp", 0.03f, Color::Rgb(0x7FE3FF), {side * 0.3f, -0.05f, 0.02f}, Finish::Glow);
    hat.Piece("Badge", std::make_shared<Mesh>(StarMesh(0.035f, 0.012f)), Color::Rgb(0x3D7BFF), Finish::Gloss,
              {0.12f, 0.13f, 0.2f})
        .SetLocalRotation(FromEuler({-30, -30, 0}));
}

void UnicornHorn(HatMaker& hat)
{
    const Color band = Color::Rgb(0xB58CFF);
    Entity& arch = hat.Wedge("Band", hat.Ring(0.205f, 0.02f, 0), 0, 180, band);
    arch.SetLocalPosition({0, -0.06f, 0});
    // The half ring lies flat from side to side through the front. Turning it -90 degrees about x
    // lifts its front to the top, so it arches over the head from ear to ear.
    arch.SetLocalRotation(FromEuler({-90, 0, 0}));
    Entity& horn = hat.Lathe("Horn", hat.Cone(0.052f, 0.28f, 0), Color::Rgb(0xFFF3C4), Finish::Gloss,
                             {0, 0.115f, 0.06f});
    // A positive turn about x tips the horn's point forward, toward +z.
    horn.SetLocalRotation(FromEuler({18, 0, 0}));
    const int rings = hat.HasDetails() ? 6 : 3;
    for (int i = 0; i < rings; ++i) {
        // The half step centres each ring in its share of the horn: with three rings t is 1/6, 1/2
        // and 5/6.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(rings);
        // Radius and height both use 0.9 * t, so a ring always lies on the cone's surface: at t =
        // 0.5 the radius is 0.0286 at height 0.126. The horn is the parent, so the rings lean with
        // it. A change to the cone's 0.052 or 0.28 must be repeated here.
        hat.Lathe("Twist", hat.Roll(0.052f * (1 - t * 0.9f), 0.009f, 0.28f * t * 0.9f), Gold, Finish::Metal,
                  {}, &horn);
    }
    for (const float side : {-1.0f, 1.0f}) {
        Entity& ear = hat.Lathe("Ear", hat.Cone(0.04f, 0.1f, 0), Color::Rgb(0xFFFFFF), Finish::Matte,
                                {side * 0.13f, 0.09f, 0});
        ear.SetLocalRotation(FromEuler({0, 0, -side * 30}));
    }
    if (!hat.HasDetails())
        return;
    // Flowers at the horn's foot.
    const Color petals[] = {Color::Rgb(0xFF6FA8), Color::Rgb(0xFFD23F), Color::Rgb(0x7FE3FF)};
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1) * 0.07f;
        // The outer flowers sit lower, following the curve of the band: x = 0.07 gives y = 0.092,
        // against 0.12 in the middle.
        const Vec3 at(x, 0.12f - std::abs(x) * 0.4f, 0.1f);
        for (int p = 0; p < 5; ++p) {
            const float a = Radians(72.0f * static_cast<float>(p));
            hat.Ball("Petal", 0.014f, petals[i], at + Vec3(0.018f * std::cos(a), 0.018f * std::sin(a), 0.01f),
                     Finish::Matte);
        }
        hat.Ball("Heart", 0.01f, Color::Rgb(0xFFFFFF), at + Vec3(0, 0, 0.018f));
    }
}

void GoldenHalo(HatMaker& hat)
{
    // It floats a hand's breadth over the head, as a halo does, a little tipped forward.
    Entity& ring =
        hat.Lathe("Ring", hat.Ring(0.17f, 0.032f, 0), Color::Rgb(0xFFD54A), Finish::Glow, {0, 0.22f, 0});
    ring.SetLocalRotation(FromEuler({8, 0, 0}));
    if (!hat.HasDetails())
        return;
    // Sparkles round it.
    for (int i = 0; i < 5; ++i) {
        // The sparkles are children of the ring, so the angles, the radius of 0.24 and the heights
        // are in its tipped space. The third harmonic varies the heights: 18 degrees gives about
        // 0.024, 90 degrees gives -0.03.
        const float a = Radians(72.0f * static_cast<float>(i) + 18);
        // The yaw of 90 minus the angle points each star's z axis outward from the centre; at 90
        // degrees, in front, it needs no turn.
        hat.Piece("Sparkle", std::make_shared<Mesh>(StarMesh(0.022f, 0.008f)), Color::Rgb(0xFFF3B0),
                  Finish::Glow, {0.24f * std::cos(a), 0.03f * std::sin(a * 3), 0.24f * std::sin(a)}, &ring)
            .SetLocalRotation(FromEuler({0, 90 - Degrees(a), 0}));
    }
}

} // namespace Game::Views::Gameplay::Hats
