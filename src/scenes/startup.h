#pragma once

#include <string>

/// What the program hands the game at start: the build's flags and the stand-in host's answers.
namespace GameScenes {

struct StartupOptions {
    /// One of assets/hosts; empty for the default answers.
    std::string hostFile;
    bool isDeveloperBuild = false;
    bool isChineseEdition = true;
};

/// Sets the build's flags, installs the stand-in host, registers every scene, and returns the name of
/// the scene to start with. Throws Engine::FileError when a file it reads is missing or wrong.
std::string RegisterScenes(const StartupOptions& options);

} // namespace GameScenes
