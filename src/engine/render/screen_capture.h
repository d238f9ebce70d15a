#pragma once

#include <string>
#include <vector>

/// Pictures of the screen, as PNG files.
namespace Engine::ScreenCapture {

/// Writes the screen, as this frame draws it, to the file at the end of the frame's drawing. Without a
/// window there is no screen: it says so in a warning and returns false. A file that cannot be
/// written is logged as an error.
bool Save(const std::string& path);

// For the renderer.

void SetScreenExists(bool exists);
std::vector<std::string> TakeRequests();

} // namespace Engine::ScreenCapture
