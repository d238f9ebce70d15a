/*
 * Builds the figure's animation clips from hand-written key poses. Specs lists each clip as timed
 * poses and named events, and the pose helpers compose those poses by adding turns and mirroring
 * sides. MakeClips then walks that list, runs Spline through the keys of each joint and stores
 * evenly spaced samples as tracks for the engine. Poses hold offsets from the rest pose, so a
 * joint that a pose leaves out stands at its rest turn. Nothing is kept between calls: the poses
 * are built afresh every time, and only the pelvis offsets depend on the build passed in.
 */
#include "stickman.h"

#include <algorithm>
#include <cmath>

namespace Stickman {
namespace {

using Turns = std::vector<std::pair<int, Vec3>>;

// Turns a written list into a pose. Joints that aren't listed get no entry, which MakeClips later
// reads as a zero turn, and a joint listed twice gets the sum of its turns. With an empty list and
// a pelvis argument the result is a pure shift of the body, which is how the calls of the form
// P({}, {...}) nudge an existing pose.
Pose P(const Turns& turns, Vec3 pelvis = {})
{
    Pose pose;
    for (const auto& [joint, turn] : turns)
        pose.turns[joint] += turn;
    pose.pelvis = pelvis;
    return pose;
}

/// The same pose with left and right swapped.
Pose Mirror(const Pose& pose)
{
    Pose mirrored;
    // A mirror across the body's middle plane keeps the forward bend (x) and flips twist (y) and
    // lean (z). Relaxed's left upper arm {-4, 0, 14} becomes a right upper arm of {-4, 0, -14}.
    // The result goes into a new pose because writing back into the source would overwrite the
    // other side before it had been read.
    for (const auto& [joint, turn] : pose.turns)
        mirrored.turns[MirrorJoint(joint)] = {turn.x, -turn.y, -turn.z};
    // Only the sideways shift changes sign: DodgeLeft's x of -0.18 becomes 0.18, while height and
    // depth stay.
    mirrored.pelvis = {-pose.pelvis.x, pose.pelvis.y, pose.pelvis.z};
    return mirrored;
}

/// Both poses at once; where both turn a joint, the turns add up.
Pose operator+(Pose a, const Pose& b)
{
    // The turns are added as plain Euler numbers, component by component, and not composed as
    // rotations. That makes the second pose a correction to the first, and the order of the
    // operands doesn't change the numbers. In IdleHero the left upper arm goes from {-4, 0, 14} to
    // {-1, 0, 11} when {3, 0, -3} is added. The left operand is taken by value, so the shared pose
    // it came from stays as it was.
    for (const auto& [joint, turn] : b.turns)
        a.turns[joint] += turn;
    a.pelvis += b.pelvis;
    return a;
}

/// Left-side pose, and the same done by the right side.
Pose Both(const Turns& leftTurns)
{
    // Pass turns of left-side joints only, as the callers here do with UpperArmL and ForearmL. A
    // joint that mirrors onto itself would meet its own reflection in the sum: its x would double
    // while y and z cancelled out.
    const Pose left = P(leftTurns);
    return left + Mirror(left);
}

// One pose at one moment of a clip. Values are written positionally as {time, pose}, so the field
// order matters to every table below.
struct Key {
    // Measured from the start of the clip, in the same unit as the clip's length and event times.
    // Spline searches the times in order, so they must rise from key to key.
    float time;
    Pose pose;
};

// The written form of a clip, before sampling. It is filled positionally, so a new or moved field
// has to be matched in every push_back in Specs and in PunchSpec.
struct Spec {
    std::string name;
    // Equals the time of the last key in every clip here. If it ran past that key, the clip would
    // stand in the last pose for the rest; if it fell short, the last keys would never be reached.
    float length;
    // A looping clip must end on the same pose it starts with, as Running does with stride(1) at 0
    // and at 0.64. Spline relies on this when it skips the duplicate at the seam.
    bool isLooping;
    // At least two keys are needed, the first at 0, because Spline always reads a pair of
    // neighbours.
    std::vector<Key> keys;
    // The times aren't tied to the keys by code. Where an event belongs to a pose, such as a blow
    // landing, its time has to be moved by hand together with the key. The events whose names end
    // in Completed sit shortly before the clip's length, for example at 0.56 of 0.6 in Hurt.
    std::vector<Engine::ClipEvent> events;
};

// Shared poses. Turns are Euler degrees about the rest pose's axes: x bends forward (arms and thighs
// swing forward with negative x), z leans, y twists toward the right.

/// Arms relaxed along the body, hands a little forward.
Pose Relaxed()
{
    // Many clips start from, end on or build upon this pose, so a change here moves all of them.
    // The right arm follows from the left through Both.
    return Both({{UpperArmL, {-4, 0, 14}}, {ForearmL, {-12, 0, 0}}});
}

/// Fists up before the chin, knees soft, the left side a little ahead.
Pose Guard()
{
    // The shared start and end of most fighting moves, which lets them follow one another without
    // a jump. The left leg's turns of -18, 22 and -4 add up to zero, so that foot stays level,
    // while the right leg's 6, 18 and -10 leave 14 degrees and tip the foot.
    return P({{Spine, {8, 12, 0}},
              {Chest, {4, 6, 0}},
              {Head, {-10, -14, 0}},
              {UpperArmL, {-70, 16, 26}},
              {ForearmL, {-120, 0, 0}},
              {HandL, {0, 0, 0}},
              {UpperArmR, {-62, -16, -24}},
              {ForearmR, {-126, 0, 0}},
              {ThighL, {-18, 0, -4}},
              {ShinL, {22, 0, 0}},
              {FootL, {-4, 0, 0}},
              {ThighR, {6, 0, 6}},
              {ShinR, {18, 0, 0}},
              {FootR, {-10, 0, 0}}},
             {0, -0.06f, 0});
}

/// Lying on the back, feet toward where it stood.
Pose Lying()
{
    // The pelvis carries the whole tilt onto the back, and its height offset brings the body down
    // to the ground. The offset is written at the hero's size and scaled in MakeClips. Fall,
    // GettingUp, Landing and WallLanding all use this pose with a further shift in z, so changing
    // its height means checking all four.
    return P({{Pelvis, {-90, 8, 0}},
              {Spine, {-6, 0, 0}},
              {Head, {-10, 12, 0}},
              {UpperArmL, {-20, 0, -62}},
              {ForearmL, {-30, 0, 0}},
              {UpperArmR, {10, 0, 70}},
              {ForearmR, {-20, 0, 0}},
              {ThighL, {-8, 0, -10}},
              {ShinL, {14, 0, 0}},
              {ThighR, {-30, 0, 8}},
              {ShinR, {50, 0, 0}},
              {FootL, {20, 0, 0}},
              {FootR, {20, 0, 0}}},
             {0, -0.76f, -0.25f});
}

/// One side's punch: wind-up, strike with the body behind it, recovery. `isLeft` punches with the left.
Spec PunchSpec(const std::string& name, bool isLeft)
{
    // Written for the left fist.
    const Pose windUp = P({{Spine, {-8, -46, 4}},
                           {Chest, {-6, -18, 0}},
                           {Head, {-6, 40, 0}},
                           {UpperArmL, {52, 0, 10}},
                           {ForearmL, {-135, 0, 0}},
                           {UpperArmR, {-50, 0, -14}},
                           {ForearmR, {-110, 0, 0}},
                           {ThighL, {-8, 0, -4}},
                           {ShinL, {28, 0, 0}},
                           {ThighR, {8, 0, 6}},
                           {ShinR, {26, 0, 0}}},
                          {0, -0.1f, -0.04f});
    // The trunk's twist reverses from -46 at the wind-up to 40 here, carrying the left shoulder
    // forward, while the head turns the opposite way in both poses so that it doesn't follow the
    // trunk. The pelvis moves from -0.04 to 0.12 in z, which puts the body behind the fist.
    const Pose strike = P({{Spine, {16, 40, 0}},
                           {Chest, {8, 16, 0}},
                           {Head, {-16, -40, 0}},
                           {UpperArmL, {-110, -6, 4}},
                           {ForearmL, {-4, 0, 0}},
                           {HandL, {0, 0, 0}},
                           {UpperArmR, {-10, 0, -20}},
                           {ForearmR, {-120, 0, 0}},
                           {ThighL, {-36, 0, -4}},
                           {ShinL, {30, 0, 0}},
                           {FootL, {-8, 0, 0}},
                           {ThighR, {22, 0, 6}},
                           {ShinR, {10, 0, 0}},
                           {FootR, {-6, 0, 0}}},
                          {0, -0.12f, 0.12f});
    // Slightly eased back from the strike: the forearm bends from -4 to -14 and the pelvis gives
    // up 0.02. It keeps the arm out until 0.36 rather than letting it fly back to the guard at
    // once.
    const Pose hold = P({{Spine, {14, 34, 0}},
                         {Chest, {6, 12, 0}},
                         {Head, {-14, -34, 0}},
                         {UpperArmL, {-102, -4, 6}},
                         {ForearmL, {-14, 0, 0}},
                         {UpperArmR, {-14, 0, -18}},
                         {ForearmR, {-118, 0, 0}},
                         {ThighL, {-32, 0, -4}},
                         {ShinL, {30, 0, 0}},
                         {ThighR, {20, 0, 6}},
                         {ShinR, {12, 0, 0}}},
                        {0, -0.11f, 0.1f});
    // Each key passes through this, the guard included. The right punch therefore begins and ends
    // in the mirrored guard, with the right side ahead, and not in the plain Guard() that Attack
    // uses.
    const auto side = [isLeft](const Pose& pose) { return isLeft ? pose : Mirror(pose); };
    // The damage event shares its time, 0.25, with the strike key, so a retimed strike needs both
    // numbers changed. The completion event comes at 0.5, while the arm is still on its way back
    // to the guard at 0.62.
    return {name,
            0.62f,
            false,
            {{0, side(Guard())},
             {0.16f, side(windUp)},
             {0.25f, side(strike)},
             {0.36f, side(hold)},
             {0.62f, side(Guard())}},
            {{0.25f, "OnPunchDamage"}, {0.5f, "OnPunchCompleted"}}};
}

// Builds the full list of clips in the order MakeClips returns them. Each block keeps its poses
// local, so names such as crouch can be used again with other values. Poses derived from another
// one with + follow any change made to their base.
std::vector<Spec> Specs()
{
    std::vector<Spec> specs;
    // An empty pose: all turns and the pelvis offset are zero, so it stands for the rest pose
    // itself. Push uses it as its first key.
    const Pose rest = P({});

    // Standing about: breathing, a slow sway of the arms.
    {
        const Pose in = Relaxed() + P({{Chest, {-3, 0, 0}}, {Head, {-3, 0, 0}}});
        const Pose out =
            Relaxed() +
            P({{Chest, {2, 0, 0}}, {Head, {2, 0, 0}}, {UpperArmL, {3, 0, -3}}, {UpperArmR, {-3, 0, 3}}},
              {0, -0.015f, 0});
        // The first pose is repeated at 2.4 to close the loop. On either side of the seam the
        // neighbouring key is out, so the movement passes through it without a kink.
        specs.push_back({"IdleHero", 2.4f, true, {{0, in}, {1.2f, out}, {2.4f, in}}, {}});
    }
    // The boss waits heavily: wide legs, fists low and ready, shoulders rolling.
    {
        const Pose stance = P({{Spine, {10, 0, 0}},
                               {Head, {-12, 0, 0}},
                               {ThighL, {-6, 0, -10}},
                               {ShinL, {14, 0, 0}},
                               {ThighR, {-6, 0, 10}},
                               {ShinR, {14, 0, 0}},
                               {FootL, {-6, 0, 8}},
                               {FootR, {-6, 0, -8}}},
                              {0, -0.07f, 0}) +
                            Both({{UpperArmL, {-20, 10, 18}}, {ForearmL, {-70, 0, 0}}});
        // The two variations share everything but the side: the chest twists 6 one way or the
        // other and the matching arm comes forward by 6. Both sink the pelvis by 0.03, from -0.07
        // to -0.1, so the body dips twice in each cycle.
        const Pose low = stance + P({{Chest, {4, 6, 0}}, {UpperArmL, {-6, 0, 0}}}, {0, -0.03f, 0});
        const Pose other = stance + P({{Chest, {4, -6, 0}}, {UpperArmR, {-6, 0, 0}}}, {0, -0.03f, 0});
        specs.push_back({"IdleBoss",
                         2.0f,
                         true,
                         {{0, stance}, {0.5f, low}, {1.0f, stance}, {1.5f, other}, {2.0f, stance}},
                         {}});
    }
    // Running: leaning in, long strides, arms pumping against the legs.
    {
        // The parameter must be 1 or -1. It scales the swing of thighs and arms directly, but only
        // its sign selects the knee and foot bends, since a forward and a trailing leg bend by
        // different amounts. With 1 the left thigh goes to -50 with the shin at 20, and the right
        // to 50 with the shin at 95; the left arm swings to 50, against its own leg.
        const auto stride = [](float s) { // s = 1: left leg forward
            return P({{Spine, {18, -6 * s, 0}},
                      {Chest, {6, -8 * s, 0}},
                      {Head, {-20, 12 * s, 0}},
                      {ThighL, {-50 * s, 0, 0}},
                      {ThighR, {50 * s, 0, 0}},
                      {ShinL, {s > 0 ? 20.0f : 95.0f, 0, 0}},
                      {ShinR, {s > 0 ? 95.0f : 20.0f, 0, 0}},
                      {FootL, {s > 0 ? -10.0f : 30.0f, 0, 0}},
                      {FootR, {s > 0 ? 30.0f : -10.0f, 0, 0}},
                      {UpperArmL, {50 * s, 0, 10}},
                      {UpperArmR, {-50 * s, 0, -10}},
                      {ForearmL, {-80, 0, 0}},
                      {ForearmR, {-80, 0, 0}}},
                     {0, -0.05f, 0});
        };
        // Here too only the sign of the parameter counts. The pelvis stands at 0.04, against -0.05
        // in stride, so the body rises and falls twice per cycle.
        const auto passing = [](float s) { // s = 1: left leg passing under, right swinging through
            return P({{Spine, {18, 0, 0}},
                      {Chest, {6, 0, 0}},
                      {Head, {-20, 0, 0}},
                      {ThighL, {s > 0 ? 5.0f : -45.0f, 0, 0}},
                      {ThighR, {s > 0 ? -45.0f : 5.0f, 0, 0}},
                      {ShinL, {s > 0 ? 20.0f : 110.0f, 0, 0}},
                      {ShinR, {s > 0 ? 110.0f : 20.0f, 0, 0}},
                      {UpperArmL, {0, 0, 10}},
                      {UpperArmR, {0, 0, -10}},
                      {ForearmL, {-85, 0, 0}},
                      {ForearmR, {-85, 0, 0}}},
                     {0, 0.04f, 0});
        };
        // Both halves of the cycle take 0.32, and each footstep event comes 0.02 after a stride
        // key. A change of speed has to scale the keys, the events and the length together.
        specs.push_back({"Running",
                         0.64f,
                         true,
                         {{0, stride(1)},
                          {0.16f, passing(-1)},
                          {0.32f, stride(-1)},
                          {0.48f, passing(1)},
                          {0.64f, stride(1)}},
                         {{0.02f, "OnFootStep"}, {0.34f, "OnFootStep"}}});
    }
    // The fighting stance, bouncing on bent knees and weaving from side to side behind the fists.
    {
        // Adds to the guard, so the fists stay up. The extra leg turns cancel out (-14 + 26 - 12 =
        // 0), which bends the knees and keeps the feet at the pitch they have in the guard. The
        // sign of the parameter picks the side for the lean, the head's counter-lean and the 0.04
        // shift of the pelvis.
        const auto weave = [](float side) {
            return Guard() + P({{Spine, {4, 0, 7 * side}},
                                {Head, {0, 0, -5 * side}},
                                {UpperArmL, {-6, 0, 0}},
                                {UpperArmR, {-6, 0, 0}},
                                {ThighL, {-14, 0, 0}},
                                {ShinL, {26, 0, 0}},
                                {FootL, {-12, 0, 0}},
                                {ThighR, {-14, 0, 0}},
                                {ShinR, {26, 0, 0}},
                                {FootR, {-12, 0, 0}}},
                               {0.04f * side, -0.07f, 0});
        };
        specs.push_back(
            {"Attack",
             0.8f,
             true,
             {{0, Guard()}, {0.2f, weave(1)}, {0.4f, Guard()}, {0.6f, weave(-1)}, {0.8f, Guard()}},
             {}});
    }
    specs.push_back(PunchSpec("PunchLeft", true));
    specs.push_back(PunchSpec("PunchRight", false));
    // Hit: the head snaps back, the body folds back, a step back, then the guard again.
    {
        const Pose snap = P({{Spine, {-22, 10, 6}},
                             {Chest, {-10, 0, 0}},
                             {Head, {-34, 16, 0}},
                             {UpperArmL, {-30, 0, -40}},
                             {ForearmL, {-40, 0, 0}},
                             {UpperArmR, {-20, 0, 50}},
                             {ForearmR, {-50, 0, 0}},
                             {ThighL, {-28, 0, 0}},
                             {ShinL, {20, 0, 0}},
                             {ThighR, {10, 0, 0}},
                             {ShinR, {30, 0, 0}}},
                            {0, -0.06f, -0.16f});
        // The chest isn't listed here, so it returns from the snap's -10 to zero by this key. The
        // pelvis reaches its furthest point back, -0.2, and the final guard brings it to zero
        // again, so the clip by itself leaves the figure where it began.
        const Pose sag = P({{Spine, {20, 0, 0}},
                            {Head, {14, 0, 0}},
                            {ThighL, {-20, 0, 0}},
                            {ShinL, {34, 0, 0}},
                            {ThighR, {-14, 0, 0}},
                            {ShinR, {30, 0, 0}}},
                           {0, -0.1f, -0.2f}) +
                         Both({{UpperArmL, {-10, 0, 6}}, {ForearmL, {-40, 0, 0}}});
        specs.push_back({"Hurt",
                         0.6f,
                         false,
                         {{0, Guard()}, {0.08f, snap}, {0.3f, sag}, {0.6f, Guard()}},
                         {{0.56f, "OnHurtCompleted"}}});
    }
    // Knocked down: a stagger, feet off the ground, a hard landing on the back, a roll over the shoulders
    // and a flop.
    {
        const Pose stagger = P({{Spine, {-26, 0, 0}},
                                {Head, {-30, 0, 0}},
                                {UpperArmL, {-60, 0, -50}},
                                {UpperArmR, {-70, 0, 40}},
                                {ForearmL, {-30, 0, 0}},
                                {ForearmR, {-30, 0, 0}},
                                {ThighL, {-40, 0, 0}},
                                {ShinL, {30, 0, 0}},
                                {ThighR, {-10, 0, 0}},
                                {ShinR, {40, 0, 0}}},
                               {0, -0.05f, -0.25f});
        // No forearms are listed, which means straight arms and not a continuation of the stagger:
        // they go from -30 to 0 here and back to -30 on impact, through Lying. To hold a turn over
        // several keys it has to be repeated in each of them.
        const Pose airborne = P({{Pelvis, {-50, 0, 0}},
                                 {Spine, {-10, 0, 0}},
                                 {Head, {20, 0, 0}},
                                 {UpperArmL, {-120, 0, -40}},
                                 {UpperArmR, {-110, 0, 50}},
                                 {ThighL, {-70, 0, 0}},
                                 {ShinL, {40, 0, 0}},
                                 {ThighR, {-50, 0, 0}},
                                 {ShinR, {60, 0, 0}}},
                                {0, -0.25f, -0.45f});
        // Added to Lying, this gives a pelvis offset of {0, -0.78, -0.15}, a little lower than the
        // resting pose and further forward. The raised thighs show the legs still following
        // through.
        const Pose impact =
            Lying() +
            P({{Spine, {10, 0, 0}}, {Head, {24, 0, 0}}, {ThighL, {-40, 0, 0}}, {ThighR, {-30, 0, 0}}},
              {0, -0.02f, 0.1f});
        const Pose rollOver = P({{Pelvis, {-140, 10, 0}},
                                 {Spine, {20, 0, 0}},
                                 {Head, {30, 0, 0}},
                                 {UpperArmL, {-60, 0, -70}},
                                 {UpperArmR, {-50, 0, 70}},
                                 {ThighL, {-70, 0, -10}},
                                 {ShinL, {60, 0, 0}},
                                 {ThighR, {-80, 0, 10}},
                                 {ShinR, {70, 0, 0}}},
                                {0, -0.42f, -0.45f});
        const Pose flop = Lying() + P({{ThighL, {-10, 0, 0}}}, {0, 0.03f, -0.05f});
        // Must stay equal to the lying pose that opens GettingUp, with its pelvis at -0.30 in z.
        // If one of them is moved alone, the body jumps when one clip follows the other.
        const Pose settled = Lying() + P({}, {0, 0, -0.05f});
        // OnFalling is timed to the impact key at 0.52 and not to the start of the fall; Landing
        // does the same with its hit at 0.2. The settled pose is given twice to leave the body
        // lying from 1.1 to the end.
        specs.push_back({"Fall",
                         1.5f,
                         false,
                         {{0, Guard()},
                          {0.12f, stagger},
                          {0.34f, airborne},
                          {0.52f, impact},
                          {0.7f, rollOver},
                          {0.92f, flop},
                          {1.1f, settled},
                          {1.5f, settled}},
                         {{0.52f, "OnFalling"}, {1.45f, "OnFallingCompleted"}}});
    }
    // Up again from lying on the back: sit up, gather the legs, push up, stand.
    {
        const Pose lying = Lying() + P({}, {0, 0, -0.05f});
        const Pose sit = P({{Pelvis, {-20, 0, 0}},
                            {Spine, {34, 0, 0}},
                            {Head, {-10, 0, 0}},
                            {ThighL, {-70, 0, -8}},
                            {ShinL, {110, 0, 0}},
                            {ThighR, {-80, 0, 8}},
                            {ShinR, {60, 0, 0}},
                            {UpperArmL, {40, 0, -10}},
                            {UpperArmR, {40, 0, 10}},
                            {ForearmL, {-10, 0, 0}},
                            {ForearmR, {-10, 0, 0}}},
                           {0, -0.74f, -0.2f});
        // The leg turns almost cancel on both sides (-100 + 140 - 30 and -80 + 120 - 30 both give
        // 10), so the feet are nearly flat under the body before it pushes up. When a knee is
        // changed, the thigh and foot need to share the difference.
        const Pose crouch = P({{Pelvis, {0, 0, 0}},
                               {Spine, {40, 0, 0}},
                               {Head, {-30, 0, 0}},
                               {ThighL, {-100, 0, -6}},
                               {ShinL, {140, 0, 0}},
                               {FootL, {-30, 0, 0}},
                               {ThighR, {-80, 0, 6}},
                               {ShinR, {120, 0, 0}},
                               {FootR, {-30, 0, 0}},
                               {UpperArmL, {-40, 0, 6}},
                               {UpperArmR, {-30, 0, -6}},
                               {ForearmL, {-30, 0, 0}},
                               {ForearmR, {-30, 0, 0}}},
                              {0, -0.44f, -0.1f});
        const Pose rising = P({{Spine, {20, 0, 0}},
                               {Head, {-10, 0, 0}},
                               {ThighL, {-40, 0, 0}},
                               {ShinL, {60, 0, 0}},
                               {ThighR, {-30, 0, 0}},
                               {ShinR, {50, 0, 0}},
                               {FootL, {-14, 0, 0}},
                               {FootR, {-14, 0, 0}}},
                              {0, -0.2f, -0.05f}) +
                            Relaxed();
        // Ends in Relaxed and not in the guard, which is also where Victory starts. The pelvis
        // climbs from -0.76 through -0.74, -0.44 and -0.2 to 0.
        specs.push_back({"GettingUp",
                         1.4f,
                         false,
                         {{0, lying}, {0.35f, sit}, {0.7f, crouch}, {1.05f, rising}, {1.4f, Relaxed()}},
                         {}});
    }
    // Victory: a crouch, a jump with both fists high, a fist pump.
    {
        const Pose crouch = P({{Spine, {20, 0, 0}},
                               {ThighL, {-60, 0, 0}},
                               {ShinL, {90, 0, 0}},
                               {FootL, {-30, 0, 0}},
                               {ThighR, {-60, 0, 0}},
                               {ShinR, {90, 0, 0}},
                               {FootR, {-30, 0, 0}}},
                              {0, -0.3f, -0.05f}) +
                            Both({{UpperArmL, {30, 0, 20}}, {ForearmL, {-60, 0, 0}}});
        // An arm is lifted out to the side by a negative z on the left and a positive one on the
        // right. Both supplies the right arm's 150 from the -150 written here. The pelvis offset
        // of 0.35 is the jump itself; no other part of the clip raises the body.
        const Pose jump = P({{Spine, {-10, 0, 0}},
                             {Head, {-20, 0, 0}},
                             {ThighL, {-20, 0, -6}},
                             {ShinL, {50, 0, 0}},
                             {ThighR, {-10, 0, 6}},
                             {ShinR, {70, 0, 0}},
                             {FootL, {30, 0, 0}},
                             {FootR, {30, 0, 0}}},
                            {0, 0.35f, 0}) +
                          Both({{UpperArmL, {-20, 0, -150}}, {ForearmL, {-10, 0, 0}}});
        // The crouch again, but only 0.18 below standing instead of 0.3, which makes the landing
        // softer than the take-off.
        const Pose land = crouch + P({}, {0, 0.12f, 0});
        const Pose pumpUp = Relaxed() + P({{UpperArmR, {-20, 0, 150}},
                                           {ForearmR, {-20, 0, 0}},
                                           {Head, {-14, 10, 0}},
                                           {Spine, {-6, 0, 0}},
                                           {UpperArmL, {0, 0, -30}},
                                           {ForearmL, {-90, 0, 0}}});
        // A correction to pumpUp, so the two differ only in the right arm and 0.04 of height. The
        // arm's z drops from 136 (Relaxed's -14 plus 150) to 106, and the forearm folds from -32
        // to -102.
        const Pose pumpDown =
            pumpUp + P({{UpperArmR, {30, 0, -30}}, {ForearmR, {-70, 0, 0}}}, {0, -0.04f, 0});
        // The clip doesn't loop and its last key is pumpUp, so it finishes with the fist raised.
        specs.push_back({"Victory",
                         2.2f,
                         false,
                         {{0, Relaxed()},
                          {0.25f, crouch},
                          {0.55f, jump},
                          {0.85f, land},
                          {1.15f, pumpUp},
                          {1.4f, pumpDown},
                          {1.65f, pumpUp},
                          {1.9f, pumpDown},
                          {2.2f, pumpUp}},
                         {{2.15f, "OnVictoryCompleted"}}});
    }
    // A front kick with the right leg: lean back and chamber the knee, snap the leg out high.
    {
        const Pose chamber = P({{Spine, {-12, 10, 0}},
                                {Head, {6, 0, 0}},
                                {ThighR, {-95, 0, 0}},
                                {ShinR, {120, 0, 0}},
                                {FootR, {30, 0, 0}},
                                {ThighL, {-6, 0, 0}},
                                {ShinL, {20, 0, 0}},
                                {UpperArmL, {-50, 0, -20}},
                                {ForearmL, {-100, 0, 0}},
                                {UpperArmR, {30, 0, 30}},
                                {ForearmR, {-60, 0, 0}}},
                               {0, -0.04f, -0.05f});
        const Pose snapOut = P({{Spine, {-30, 14, 0}},
                                {Head, {16, 0, 0}},
                                {ThighR, {-110, 0, 0}},
                                {ShinR, {4, 0, 0}},
                                {FootR, {-20, 0, 0}},
                                {ThighL, {10, 0, 0}},
                                {ShinL, {10, 0, 0}},
                                {UpperArmL, {-40, 0, -50}},
                                {ForearmL, {-60, 0, 0}},
                                {UpperArmR, {50, 0, 50}},
                                {ForearmR, {-30, 0, 0}}},
                               {0, -0.02f, 0.08f});
        // The leg is held out between two equal keys, 0.38 and 0.55, and the event at 0.4 falls
        // inside that hold. The chamber pose is used again on the way back, so the knee folds
        // before the foot comes down.
        specs.push_back({"Kick",
                         0.95f,
                         false,
                         {{0, Guard()},
                          {0.25f, chamber},
                          {0.38f, snapOut},
                          {0.55f, snapOut},
                          {0.75f, chamber},
                          {0.95f, Guard()}},
                         {{0.4f, "OnFatalityDamage"}}});
    }
    // The finishing uppercut: crouch deep with the right fist low and far back, then explode upward.
    {
        // The right arm starts at an x of 60, behind the body, and ends at -170 in the blow.
        // Spline blends these numbers directly, so the fist sweeps 230 degrees down through zero
        // and up in front. Writing the end as 190 would name the same angle but send the arm the
        // other way round.
        const Pose load = P({{Spine, {34, -40, 0}},
                             {Chest, {10, -14, 0}},
                             {Head, {-30, 36, 0}},
                             {UpperArmR, {60, 0, 30}},
                             {ForearmR, {-70, 0, 0}},
                             {UpperArmL, {-60, 0, -10}},
                             {ForearmL, {-110, 0, 0}},
                             {ThighL, {-70, 0, 0}},
                             {ShinL, {90, 0, 0}},
                             {FootL, {-20, 0, 0}},
                             {ThighR, {-20, 0, 10}},
                             {ShinR, {80, 0, 0}},
                             {FootR, {-30, 0, 0}}},
                            {0, -0.32f, -0.08f});
        const Pose blow = P({{Spine, {-14, 36, 0}},
                             {Chest, {-8, 10, 0}},
                             {Head, {-24, -20, 0}},
                             {UpperArmR, {-170, 0, -10}},
                             {ForearmR, {-20, 0, 0}},
                             {UpperArmL, {10, 0, -30}},
                             {ForearmL, {-90, 0, 0}},
                             {ThighL, {-30, 0, 0}},
                             {ShinL, {20, 0, 0}},
                             {FootL, {30, 0, 0}},
                             {ThighR, {10, 0, 0}},
                             {ShinR, {30, 0, 0}},
                             {FootR, {40, 0, 0}}},
                            {0, 0.22f, 0.12f});
        // The second load key sinks the body by another 0.02, so the wind-up keeps moving before
        // the release. The blow then takes only 0.1, from 0.52 to 0.62, and the event is set on
        // its arrival.
        specs.push_back({"Fatality",
                         1.3f,
                         false,
                         {{0, Guard()},
                          {0.42f, load},
                          {0.52f, load + P({}, {0, -0.02f, 0})},
                          {0.62f, blow},
                          {0.85f, blow + P({}, {0, 0.04f, 0})},
                          {1.3f, Guard()}},
                         {{0.62f, "OnFatalityDamage"}}});
    }
    // Dodges: a quick duck and lean to one side, the guard kept up.
    {
        // Built on the guard, whose arm turns aren't touched, so the fists stay up. The spine and
        // chest lean by 24 and 10 while the head gives 12 back, and the pelvis moves 0.18 sideways
        // and 0.14 further down.
        const Pose lean = Guard() + P({{Spine, {14, 0, 24}},
                                       {Chest, {4, 0, 10}},
                                       {Head, {0, 0, -12}},
                                       {ThighL, {-10, 0, -24}},
                                       {ThighR, {-20, 0, 6}},
                                       {ShinR, {30, 0, 0}}},
                                      {-0.18f, -0.14f, 0});
        specs.push_back(
            {"DodgeLeft", 0.5f, false, {{0, Guard()}, {0.14f, lean}, {0.3f, lean}, {0.5f, Guard()}}, {}});
        // Mirrors the guard keys along with the lean. Mirroring only the lean would mix two
        // different stances and make the feet change places during the dodge.
        specs.push_back(
            {"DodgeRight",
             0.5f,
             false,
             {{0, Mirror(Guard())}, {0.14f, Mirror(lean)}, {0.3f, Mirror(lean)}, {0.5f, Mirror(Guard())}},
             {}});
    }
    // Tired: bent over, hands on the knees, heaving.
    {
        const Pose bent = P({{Spine, {40, 0, 0}},
                             {Chest, {14, 0, 0}},
                             {Head, {-24, 0, 0}},
                             {ThighL, {-30, 0, -6}},
                             {ShinL, {40, 0, 0}},
                             {ThighR, {-30, 0, 6}},
                             {ShinR, {40, 0, 0}},
                             {FootL, {-10, 0, 0}},
                             {FootR, {-10, 0, 0}}},
                            {0, -0.12f, -0.1f}) +
                          Both({{UpperArmL, {-46, 0, 10}}, {ForearmL, {-16, 0, 0}}});
        // The breath raises the spine from 40 to 32 and the pelvis by 0.03. The arms and legs
        // aren't listed in the correction, so they keep the turns of bent.
        const Pose heave = bent + P({{Spine, {-8, 0, 0}}, {Head, {-12, 0, 0}}}, {0, 0.03f, 0});
        specs.push_back({"Tired", 1.2f, true, {{0, bent}, {0.6f, heave}, {1.2f, bent}}, {}});
    }
    // Beaten: dazed, swaying on wobbly knees, arms hanging, head lolling.
    {
        // The sign of the parameter sends the lean, the head and the pelvis to one side or the
        // other, and the knees give in turn: with 1 the left shin bends 46 and the right 26, with
        // -1 the other way round. The arms hang the same in both.
        const auto wobble = [](float s) {
            return P({{Spine, {10, 8 * s, 10 * s}},
                      {Chest, {6, 0, 6 * s}},
                      {Head, {18, -10 * s, -22 * s}},
                      {ThighL, {-20, 0, -6}},
                      {ShinL, {36 + 10 * s, 0, 0}},
                      {ThighR, {-20, 0, 6}},
                      {ShinR, {36 - 10 * s, 0, 0}}},
                     {0.05f * s, -0.12f, 0}) +
                   Both({{UpperArmL, {10, 0, 4}}, {ForearmL, {-10, 0, 0}}});
        };
        specs.push_back({"Beaten", 1.6f, true, {{0, wobble(1)}, {0.8f, wobble(-1)}, {1.6f, wobble(1)}}, {}});
    }
    // Retreat: thrown back by a blow, two stumbling steps, the guard again.
    {
        const Pose thrown = P({{Spine, {-20, 0, 0}},
                               {Head, {-26, 0, 0}},
                               {UpperArmL, {-40, 0, -30}},
                               {UpperArmR, {-40, 0, 30}},
                               {ThighL, {-40, 0, 0}},
                               {ShinL, {20, 0, 0}},
                               {ThighR, {0, 0, 0}},
                               {ShinR, {50, 0, 0}}},
                              {0, -0.04f, -0.2f});
        // A correction to the guard: the right thigh goes from 6 to -24 and its shin from 18 to
        // 58, with the pelvis at -0.14 in height. It still lies 0.1 back, halfway between thrown's
        // -0.2 and the closing guard's zero.
        const Pose step = Guard() + P({{Spine, {10, 0, 0}}, {ThighR, {-30, 0, 0}}, {ShinR, {40, 0, 0}}},
                                      {0, -0.08f, -0.1f});
        specs.push_back({"Retreat",
                         0.75f,
                         false,
                         {{0, Guard()}, {0.1f, thrown}, {0.38f, step}, {0.75f, Guard()}},
                         {{0.72f, "OnRetreatCompleted"}}});
    }
    // Pushing into a wall with a shoulder, legs driving.
    {
        const Pose push = P({{Spine, {34, -20, 0}},
                             {Chest, {10, -10, 0}},
                             {Head, {-30, 14, 0}},
                             {UpperArmL, {-80, 0, -20}},
                             {ForearmL, {-60, 0, 0}},
                             {UpperArmR, {-60, 0, 10}},
                             {ForearmR, {-100, 0, 0}},
                             {ThighL, {-40, 0, 0}},
                             {ShinL, {40, 0, 0}},
                             {ThighR, {30, 0, 0}},
                             {ShinR, {20, 0, 0}},
                             {FootR, {-20, 0, 0}}},
                            {0, -0.14f, 0.05f});
        // Brings the thighs towards each other, the left from -40 to -16 and the right from 30 to
        // 6, while the trunk and arms hold the push. The clip returns to push afterwards, so the
        // legs work once in each direction.
        const Pose drive = push + P({{ThighL, {24, 0, 0}}, {ThighR, {-24, 0, 0}}}, {0, 0.02f, 0.04f});
        specs.push_back({"Push",
                         0.9f,
                         false,
                         {{0, rest}, {0.15f, push}, {0.45f, drive}, {0.7f, push}, {0.9f, Relaxed()}},
                         {}});
    }
    // Rage: chest up, arms flexed out wide, a roar to the sky.
    {
        const Pose gather = P({{Spine, {30, 0, 0}},
                               {Head, {10, 0, 0}},
                               {ThighL, {-30, 0, -10}},
                               {ShinL, {40, 0, 0}},
                               {ThighR, {-30, 0, 10}},
                               {ShinR, {40, 0, 0}}},
                              {0, -0.12f, 0}) +
                            Both({{UpperArmL, {-30, 0, 20}}, {ForearmL, {-100, 0, 0}}});
        const Pose roar = P({{Spine, {-20, 0, 0}},
                             {Chest, {-10, 0, 0}},
                             {Head, {-40, 0, 0}},
                             {ThighL, {-10, 0, -16}},
                             {ThighR, {-10, 0, 16}},
                             {ShinL, {10, 0, 0}},
                             {ShinR, {10, 0, 0}}},
                            {0, -0.04f, 0}) +
                          Both({{UpperArmL, {0, 0, -80}}, {ForearmL, {-100, 0, 0}}});
        // The roar is held from 0.55 to 0.9 with the chest bending back by another 4 degrees,
        // which keeps the long pose from looking frozen.
        specs.push_back({"Rage",
                         1.3f,
                         false,
                         {{0, Guard()},
                          {0.3f, gather},
                          {0.55f, roar},
                          {0.9f, roar + P({{Chest, {-4, 0, 0}}})},
                          {1.3f, Guard()}},
                         {{1.25f, "OnRageCompleted"}}});
    }
    // The giant's punch: the right fist raised high behind the head, then slammed down ahead.
    {
        const Pose raise = P({{Spine, {-16, -20, 0}},
                              {Chest, {-8, -10, 0}},
                              {Head, {-20, 16, 0}},
                              {UpperArmR, {-150, 0, 30}},
                              {ForearmR, {-70, 0, 0}},
                              {UpperArmL, {-40, 0, -20}},
                              {ForearmL, {-80, 0, 0}},
                              {ThighL, {-20, 0, 0}},
                              {ShinL, {20, 0, 0}},
                              {ThighR, {10, 0, 0}},
                              {ShinR, {20, 0, 0}}},
                             {0, 0, -0.06f});
        // The spine goes from -16 to 50 and the arm from -150 to -60, so most of the drop comes
        // from the trunk and shoulder together. The pelvis sinks 0.24 and moves 0.16 ahead to
        // follow the fist.
        const Pose slam = P({{Spine, {50, 20, 0}},
                             {Chest, {16, 10, 0}},
                             {Head, {-40, -10, 0}},
                             {UpperArmR, {-60, 0, 0}},
                             {ForearmR, {-6, 0, 0}},
                             {UpperArmL, {10, 0, -30}},
                             {ForearmL, {-60, 0, 0}},
                             {ThighL, {-50, 0, 0}},
                             {ShinL, {60, 0, 0}},
                             {ThighR, {20, 0, 0}},
                             {ShinR, {30, 0, 0}}},
                            {0, -0.24f, 0.16f});
        // Three events follow the keys: damage as the fist arrives at 0.72, release at 1.05 when
        // the figure begins to straighten, and completion just before the end. Between the first
        // two the spine eases by only 4 degrees.
        specs.push_back({"Punch",
                         1.5f,
                         false,
                         {{0, Guard()},
                          {0.55f, raise},
                          {0.72f, slam},
                          {1.05f, slam + P({{Spine, {-4, 0, 0}}})},
                          {1.5f, Guard()}},
                         {{0.72f, "OnPunchDamage"}, {1.05f, "OnPunchRelease"}, {1.45f, "OnPunchCompleted"}}});
    }
    // Launched by the finishing blow: folded around the middle, then flailing through the air.
    {
        const Pose folded = P({{Spine, {40, 0, 0}},
                               {Head, {30, 0, 0}},
                               {ThighL, {-50, 0, 0}},
                               {ThighR, {-60, 0, 0}},
                               {ShinL, {40, 0, 0}},
                               {ShinR, {50, 0, 0}},
                               {UpperArmL, {-100, 0, -20}},
                               {UpperArmR, {-110, 0, 20}}},
                              {0, 0.05f, 0});
        specs.push_back(
            {"FlyingStart", 0.35f, false, {{0, Relaxed()}, {0.15f, folded}, {0.35f, folded}}, {}});
        // Arms and legs swing against each other on both sides. With 1 the left arm is at -110 and
        // the right at -170, while the left thigh is at -10 and the right at -70. There is no
        // pelvis offset, so the clip moves the limbs and rolls the body by 10 degrees either way,
        // but doesn't carry it along.
        const auto flail = [](float s) {
            return P({{Pelvis, {-20, 0, 10 * s}},
                      {Spine, {-20, 0, 0}},
                      {Head, {-20, 0, 10 * s}},
                      {UpperArmL, {-140 + 30 * s, 0, -40}},
                      {UpperArmR, {-140 - 30 * s, 0, 40}},
                      {ForearmL, {-40, 0, 0}},
                      {ForearmR, {-40, 0, 0}},
                      {ThighL, {-40 + 30 * s, 0, -10}},
                      {ThighR, {-40 - 30 * s, 0, 10}},
                      {ShinL, {60, 0, 0}},
                      {ShinR, {60, 0, 0}}});
        };
        specs.push_back(
            {"FlyingProgress", 0.6f, true, {{0, flail(1)}, {0.3f, flail(-1)}, {0.6f, flail(1)}}, {}});
    }
    // Landing after the flight: a bounce on the back, a roll, stillness.
    {
        // The opening pose of both Landing and WallLanding, so a change affects the two clips
        // alike. It holds the pelvis 0.2 above its standing height.
        const Pose flying =
            P({{Pelvis, {-40, 0, 0}}, {UpperArmL, {-120, 0, -40}}, {UpperArmR, {-120, 0, 40}}}, {0, 0.2f, 0});
        const Pose hit =
            Lying() + P({{Head, {20, 0, 0}}, {ThighL, {-40, 0, 0}}, {ThighR, {-30, 0, 0}}}, {0, 0, 0.2f});
        const Pose bounce = Lying() + P({{Pelvis, {-30, 0, 0}}, {ThighL, {-40, 0, 0}}, {ThighR, {-50, 0, 0}}},
                                        {0, 0.25f, 0.5f});
        // Lying's -0.25 plus 0.9 puts the pelvis at 0.65 in z. With hit at -0.05 and bounce at
        // 0.25, the body travels steadily one way while it comes to rest, and it ends away from
        // where it stood.
        const Pose still = Lying() + P({}, {0, 0, 0.9f});
        specs.push_back({"Landing",
                         1.2f,
                         false,
                         {{0, flying}, {0.2f, hit}, {0.45f, bounce}, {0.75f, still}, {1.2f, still}},
                         {{0.2f, "OnFalling"}, {1.15f, "OnFallingCompleted"}}});
        const Pose splat = P({{Pelvis, {10, 0, 0}},
                              {Head, {-10, 0, 0}},
                              {UpperArmL, {-160, 0, -60}},
                              {UpperArmR, {-160, 0, 60}},
                              {ThighL, {0, 0, -20}},
                              {ThighR, {0, 0, 20}}},
                             {0, 0.3f, 0});
        const Pose slide = P({{Pelvis, {30, 0, 0}},
                              {Spine, {20, 0, 0}},
                              {UpperArmL, {-120, 0, -30}},
                              {UpperArmR, {-120, 0, 30}},
                              {ThighL, {-60, 0, 0}},
                              {ThighR, {-60, 0, 0}},
                              {ShinL, {90, 0, 0}},
                              {ShinR, {90, 0, 0}}},
                             {0, -0.45f, -0.1f});
        // The body sticks to the wall from 0.15 to 0.35, then slides down. Each of the first two
        // events is set on the key it belongs to: the smash on the first splat key and OnFalling
        // on slide. The final rest lies at -0.55 in z (-0.25 - 0.3), unlike the ends of Fall and
        // Landing.
        specs.push_back({"WallLanding",
                         1.4f,
                         false,
                         {{0, flying},
                          {0.15f, splat},
                          {0.35f, splat},
                          {0.75f, slide},
                          {1.0f, Lying() + P({}, {0, 0, -0.3f})},
                          {1.4f, Lying() + P({}, {0, 0, -0.3f})}},
                         {{0.15f, "OnWallSmash"}, {0.75f, "OnFalling"}, {1.35f, "OnFallingCompleted"}}});
    }
    // The ragdoll rig's pose of flight.
    specs.push_back({"RagdollFlying",
                     1.0f,
                     false,
                     {{0, P({{Spine, {-20, 0, 0}},
                             {UpperArmL, {-100, 0, -40}},
                             {UpperArmR, {-100, 0, 40}},
                             {ThighL, {-30, 0, 0}}})},
                      {1.0f, P({{Spine, {-30, 0, 0}},
                                {UpperArmL, {-150, 0, -30}},
                                {UpperArmR, {-150, 0, 30}},
                                {ThighL, {-60, 0, 0}}})}},
                     {}});
    // Mobs: cheering on the spot, and crumpling when collected.
    {
        // The arm lift is added to Relaxed, so the left z is 14 - 120 = -106 here and 14 - 80 =
        // -66 in cheerDown.
        const Pose cheerUp = Relaxed() + P({{UpperArmL, {-10, 0, -120}},
                                            {UpperArmR, {-10, 0, 120}},
                                            {ForearmL, {-30, 0, 0}},
                                            {ForearmR, {-30, 0, 0}},
                                            {Head, {-10, 0, 0}}},
                                           {0, 0.02f, 0});
        const Pose cheerDown = Relaxed() + P({{UpperArmL, {-10, 0, -80}},
                                              {UpperArmR, {-10, 0, 80}},
                                              {ForearmL, {-60, 0, 0}},
                                              {ForearmR, {-60, 0, 0}},
                                              {ThighL, {-10, 0, 0}},
                                              {ShinL, {20, 0, 0}},
                                              {ThighR, {-10, 0, 0}},
                                              {ShinR, {20, 0, 0}}},
                                             {0, -0.04f, 0});
        specs.push_back({"Idle_Mob", 0.8f, true, {{0, cheerUp}, {0.4f, cheerDown}, {0.8f, cheerUp}}, {}});
        const Pose squash = P({{Spine, {50, 0, 0}},
                               {Head, {30, 0, 0}},
                               {ThighL, {-110, 0, -20}},
                               {ShinL, {150, 0, 0}},
                               {ThighR, {-110, 0, 20}},
                               {ShinR, {150, 0, 0}}},
                              {0, -0.7f, 0}) +
                            Both({{UpperArmL, {-30, 0, -40}}, {ForearmL, {-40, 0, 0}}});
        // A hop of 0.08 comes first, then the body folds down by 0.7. The clip ends in that heap
        // and has no event to mark its end.
        specs.push_back({"Collapse",
                         0.45f,
                         false,
                         {{0, Relaxed()}, {0.12f, Relaxed() + P({}, {0, 0.08f, 0})}, {0.45f, squash}},
                         {}});
    }
    return specs;
}

/// Catmull-Rom through the keys; a looping clip wraps, a single one holds its ends.
Vec3 Spline(const std::vector<Vec3>& values, const std::vector<float>& times, float t, bool isLooping,
            float length)
{
    // Expects at least two values and as many times as values. With fewer, the reads of times[i +
    // 1] below would run past the end.
    const size_t count = values.size();
    size_t i = 0;
    // Finds the pair of keys around t. The search stops at the second to last key, so i + 1 stays
    // valid even when t equals the length. A time exactly on a key belongs to the segment that
    // starts there.
    while (i + 2 < count && times[i + 1] <= t)
        ++i;
    const float span = times[i + 1] - times[i];
    // The clamp holds the end poses when rounding puts t just outside the keys. Two keys with the
    // same time would give a zero span, and the check avoids dividing by it.
    const float u = span > 0 ? std::clamp((t - times[i]) / span, 0.0f, 1.0f) : 0;
    // Supplies the neighbours beyond either end. In a looping clip the last key repeats the first,
    // so the duplicate is skipped: before the first comes count - 2, and after the last comes
    // index 1. With IdleHero's three keys both are index 1, the out pose. Otherwise the end key
    // stands in for its missing neighbour.
    const auto at = [&](int k) -> Vec3 {
        if (k < 0)
            return isLooping ? values[count - 2] : values[0];
        if (k >= static_cast<int>(count))
            return isLooping ? values[1] : values[count - 1];
        return values[k];
    };
    (void)length;
    const Vec3 p0 = at(static_cast<int>(i) - 1), p1 = at(static_cast<int>(i)),
               p2 = at(static_cast<int>(i) + 1), p3 = at(static_cast<int>(i) + 2);
    // Gives exactly p1 at u = 0 and p2 at u = 1, so the curve passes through every key. Two equal
    // keys don't freeze the pose, because the outer neighbours still bend the curve between them.
    // In Fall the left thigh goes from flop's -18 to settled's -8, then drifts to about -7.3
    // before returning to -8. The spacing of the keys isn't weighed in, so unequal gaps change the
    // speed at a key.
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u * u +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u * u * u);
}

} // namespace

// Samples every spec for one figure. Turns are used unchanged for any build; only the pelvis
// offsets are scaled, so a figure whose pelvis stands half as high as the hero's sinks by 0.38 in
// Lying where the hero sinks by 0.76. Lengths and event times don't depend on the build.
std::vector<Engine::AnimationClip> MakeClips(const Build& build)
{
    // Offsets were written for the hero; a longer or shorter figure moves in proportion.
    const float scale = build.joints[Pelvis].y / Hero().joints[Pelvis].y;
    std::vector<Engine::AnimationClip> clips;
    for (const Spec& spec : Specs()) {
        Engine::AnimationClip clip;
        clip.name = spec.name;
        clip.length = spec.length;
        clip.isLooping = spec.isLooping;
        clip.events = spec.events;
        std::vector<float> times;
        for (const Key& key : spec.keys)
            times.push_back(key.time);
        // About 30 samples per unit of time, plus one so that both ends are included: 2.4 gives
        // 73. The minimum of two keeps the division by frames - 1 valid. Samples needn't fall on
        // keys: a punch of 0.62 gets 20 of them, about 0.033 apart, and its strike at 0.25 lies
        // between two.
        const int frames = std::max(2, static_cast<int>(std::lround(spec.length * 30)) + 1);
        for (int joint = 0; joint < JointCount; ++joint) {
            std::vector<Vec3> turns;
            bool isMoved = false;
            for (const Key& key : spec.keys) {
                const auto found = key.pose.turns.find(joint);
                // Keeps the list as long as the list of times, with a zero turn where the pose
                // doesn't mention the joint. Skipping the entry instead would pair the later turns
                // with the wrong times.
                turns.push_back(found == key.pose.turns.end() ? Vec3(0) : found->second);
                isMoved = isMoved || turns.back() != Vec3(0);
            }
            // Tracks refer to joints by name, so the names in Joints have to match those of the
            // skeleton the clip is played on.
            Engine::ClipTrack track{.target = Joints[joint].name};
            for (int f = 0; f < frames; ++f) {
                const float t = spec.length * static_cast<float>(f) / static_cast<float>(frames - 1);
                track.rotationTimes.push_back(t);
                // The spline runs on Euler turns and only the finished sample becomes a rotation.
                // This keeps the direction written in the poses for turns beyond 180 degrees, such
                // as the arm of Fatality.
                track.rotations.push_back(
                    Engine::FromEuler(Spline(turns, times, t, spec.isLooping, spec.length)));
                if (joint == Pelvis) {
                    std::vector<Vec3> offsets;
                    for (const Key& key : spec.keys)
                        offsets.push_back(key.pose.pelvis);
                    track.positionTimes.push_back(t);
                    // Positions are stored as the build's rest position plus the scaled offset,
                    // not as bare offsets. Only the pelvis gets them; the other joints have
                    // rotations alone.
                    track.positions.push_back(build.joints[Pelvis] +
                                              Spline(offsets, times, t, spec.isLooping, spec.length) * scale);
                }
            }
            // Joints that stay at zero in all keys get no track, such as the legs in IdleHero, and
            // an explicit {0, 0, 0} counts as zero too. The pelvis is always kept, since its track
            // also carries the position.
            if (isMoved || joint == Pelvis)
                clip.tracks.push_back(std::move(track));
        }
        // Called once the tracks, events and length are all in place, and before the clip is moved
        // into the result.
        clip.Finish();
        clips.push_back(std::move(clip));
    }
    return clips;
}

} // namespace Stickman
