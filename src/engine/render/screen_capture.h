#pragma once

#include <string>
#include <vector>

namespace Engine {
class Texture;
}

/// Pictures of the screen, as PNG files.
namespace Engine::ScreenCapture {

/// Writes the screen, as this frame draws it, to the file at the end of the frame's drawing. Without a
/// window there is no screen: it says so in a warning and returns false. A file that cannot be
/// written is logged as an error.
bool Save(const std::string& path);

/// Writes a picture read back from the graphics card (rows from the bottom) as a PNG file, making its
/// folder. Throws FileError when it cannot be written.
void WritePng(const Texture& picture, const std::string& path);

// For the renderer.

void SetScreenExists(bool exists);
std::vector<std::string> TakeRequests();

} // namespace Engine::ScreenCapture
