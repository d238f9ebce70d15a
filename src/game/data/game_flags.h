#pragma once

namespace Game::Configs {
struct DebugSettings;
}

/// The build's flags, which the program's options set once at the start: by default the release for
/// Android phones in the Chinese edition, not a developer build. The developer modes hold only in a
/// developer build that was handed its debug settings.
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

    /// For the rest of the run; the settings must live as long.
    static void Initialize(const Configs::DebugSettings* settings);

    static bool IsCreativeMode();
    static bool IsDevNoAdsMode();
    static bool DisableBossAttack();
};

} // namespace Game::DataTypes
