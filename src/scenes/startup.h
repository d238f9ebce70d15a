#pragma once

#include "engine/math/vectors.h"

#include <string>

/// What the program hands the game at start: the build's flags and the stand-in host's answers.
namespace GameScenes {

struct StartupOptions {
    /// One of assets/hosts; empty for the default answers.
    std::string hostFile;
    bool isDeveloperBuild = false;
    bool isChineseEdition = true;
    /// The level editor's program: the editor's scenes are registered too, and a level database that
    /// the game would refuse is only warned about, so that the designer can open it and mend it.
    bool isAuthoringTool = false;
};

/// Where a program keeps its preferences and log unless told otherwise: $XDG_DATA_HOME/<program>, else
/// ~/.local/share/<program>, else a folder of that name here.
std::string DefaultDataFolder(const std::string& program);

/// The checks that the game and the automatic player make of their command lines: a size "WxH" in
/// pixels, an assets folder that exists, and a host file, when one is named, that exists. The first
/// problem as one line for the terminal, or empty, with the size in `pixels`.
std::string CheckCommandLine(const std::string& size, const std::string& assetsFolder,
                             const std::string& hostFile, Engine::Vec2& pixels);

/// Takes the data folder for this run, making it when needed: a second copy of a program on the same
/// folder would write over the first one's save and log. The problem as one line, or empty.
std::string ClaimDataFolder(const std::string& folder);

/// Sets the build's flags, installs the stand-in host, registers every scene, and returns the name of
/// the game's first scene. Throws Engine::FileError when a file it reads is missing or wrong.
std::string RegisterScenes(const StartupOptions& options);

} // namespace GameScenes
