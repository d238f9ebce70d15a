#pragma once

/// The build's flags, which the program's options set once at the start: by default the release for
/// Android phones in the Chinese edition, not a developer build.
namespace Game::DataTypes {

class GameFlags {
public:
    static inline bool IsDevVersion = false;
    static inline bool IsReleaseVersion = true;
    static inline bool IsAndroid = true;
    static inline bool IsIOS = false;
    static inline bool IsChineseVersion = true;

    /// Set by the level editor's context; false again in every new run.
    static bool& IsLevelEditorMode();
};

} // namespace Game::DataTypes
