#pragma once

/// The build's flags, fixed when the program starts: this build is the release for Android phones in
/// the Chinese edition, not a developer build.
namespace Game::DataTypes {

class GameFlags {
public:
    static inline bool IsDevVersion = false;
    static inline bool IsReleaseVersion = true;
    static inline bool IsAndroid = true;
    static inline bool IsIOS = false;
    static inline bool IsChineseVersion = true;
    /// Set by the level editor's context.
    static inline bool IsLevelEditorMode = false;
};

} // namespace Game::DataTypes
