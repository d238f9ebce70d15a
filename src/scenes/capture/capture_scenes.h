#pragma once

namespace GameScenes {

inline constexpr const char* HatIconsSceneName = "HatIcons";
inline constexpr const char* RagdollSceneName = "Ragdoll";
inline constexpr const char* WallSceneName = "Wall";

/// Registers the developers' capture scenes: the hat-icon maker, the ragdoll rig and the brick wall
/// rig. They stand apart from the game's flow and are opened by name from the authoring tool.
void RegisterCaptureScenes();

} // namespace GameScenes
