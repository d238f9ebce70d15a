#pragma once

#include "engine/canvas/atlas.h"

#include <memory>
#include <string>

namespace Engine::Ui {

/// A picture in the interface atlas. Its size is in canvas units: one pixel of the file is one unit. The
/// border, in pixels from the left, bottom, right and top, marks the corners that a sliced image keeps
/// unstretched.
///
///     auto play = Resources::Load<Sprite>("buttons/play");   // assets/sprites/buttons/play.svg or .png
///     auto icon = Sprite::LoadSvg("icons/video", 96, 96);
class Sprite {
public:
    AtlasRegion region;
    Vec2 size;
    Vec4 border;

    /// An SVG at its own size, or a PNG, from the sprites folder; throws FileError naming the file. The
    /// SVG is drawn with as many pixels as the screen shows it with, its size staying its own.
    static std::shared_ptr<Sprite> LoadResource(const std::string& path);
    /// An SVG drawn at the given pixel size, once for each size.
    static std::shared_ptr<Sprite> LoadSvg(const std::string& path, int width, int height);
    static std::shared_ptr<Sprite> FromPixels(int width, int height, const uint8_t* rgba);
};

} // namespace Engine::Ui
