#pragma once

#include "engine/model/model.h"

#include <map>
#include <string>
#include <vector>

/// The stickman generator's pieces: the body of each build, its surface turned into skinned meshes,
/// the clips, and the writer of model files. Everything is in engine space (x right, y up, z forward,
/// metres of the game), with the feet on y = 0 and the figure facing +z.
namespace Stickman {

using Engine::Quat;
using Engine::Vec3;

enum Joint {
    Pelvis,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmL,
    ForearmL,
    HandL,
    UpperArmR,
    ForearmR,
    HandR,
    ThighL,
    ShinL,
    FootL,
    ThighR,
    ShinR,
    FootR,
    JointCount
};

struct JointInfo {
    const char* name;
    int parent;
};
extern const JointInfo Joints[JointCount];

/// The joint of the other side, or the joint itself.
int MirrorJoint(int joint);

/// A rounded piece of the body: a capsule from a to b whose radius goes from ra to rb, moved by one
/// joint.
struct Part {
    int joint;
    Vec3 a, b;
    float ra, rb;
};

/// One figure: where its joints stand at rest and what flesh they carry. Rest turns are all zero, so a
/// clip's angles are turns about the world's axes of the rest pose.
struct Build {
    std::string name;
    Vec3 joints[JointCount];
    std::vector<Part> parts;
    /// How much the pieces melt into each other, in metres.
    float blend = 0.05f;
    /// The crown of the head, where hats and crowns sit: a node "HeadTop" below "Head".
    Vec3 headTop;
};

Build Hero();
Build Boss();
Build BigBoss();

struct MeshOptions {
    std::string name;
    /// Edge of the sampling grid, in metres.
    float cell;
};

/// One smooth, closed, skinned surface around all the parts, with two submeshes: "Skin" (the head)
/// and "Body" (the rest).
Engine::ModelMesh MakeMesh(const Build& build, const MeshOptions& options);

/// A still of the whole figure: a turn for each joint (Euler degrees, z then x then y) and how far the
/// pelvis has moved from rest.
struct Pose {
    std::map<int, Vec3> turns;
    Vec3 pelvis;
};

/// Makes the clips for a build. Heights scale with the build's legs.
std::vector<Engine::AnimationClip> MakeClips(const Build& build);

/// Writes a .glb with the skeleton, the meshes and the clips.
void WriteModel(const std::string& path, const Build& build, const std::vector<Engine::ModelMesh>& meshes,
                const std::vector<Engine::AnimationClip>& clips);

/// Draws strips of frames of every clip of the model file to PNG files in the folder, read back
/// through the engine's own loader.
void WritePreviews(const std::string& modelPath, const std::string& folder, int framesPerClip);

/// The same strips drawn by the game's own renderer, skinned on the graphics card, off screen.
void WriteShots(const std::string& assetsFolder, const std::string& folder, int framesPerClip);

} // namespace Stickman
