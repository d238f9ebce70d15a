/*
 * Bakes a colour gradient into four-byte RGBA texels and wraps them in a texture. Generate takes
 * the length along the gradient from GetSize, evaluates one colour per step and repeats it across
 * the other side.
 */
#include "framework/helpers/gradient_texture_maker.h"

#include <algorithm>
#include <cmath>

namespace Engine::Helpers {
namespace {

uint8_t ToByte(float channel)
{
    // Clamping first keeps channels outside 0..1 from wrapping in the byte; 0.5 gives 127.5, which
    // rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

} // namespace

int GradientTextureMaker::GetSize(Size size)
{
    const int index = static_cast<int>(size);
    // The range check also keeps the shift valid for a stray enum value; Size_128 is 3, and 16 <<
    // 3 = 128.
    return index >= 1 && index <= 6 ? 16 << index : 16;
}

std::shared_ptr<Texture> GradientTextureMaker::Generate() const
{
    const int side = GetSize(_size);
    const bool isHorizontal = _type == Type::HorisontalLine || _type == Type::HorisontalSquare;
    const bool isSquare = _type == Type::HorisontalSquare || _type == Type::VerticalSquare;
    const int across = isSquare ? side : SmallSideSize;
    const int width = isHorizontal ? side : across;
    const int height = isHorizontal ? across : side;

    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int i = 0; i < side; ++i) {
        // Samples start at 0 and stop one step short of 1: with 16 texels the last is 15/16.
        const Color color = _gradient.Evaluate(static_cast<float>(i) / static_cast<float>(side));
        for (int k = 0; k < across; ++k) {
            const int x = isHorizontal ? i : k;
            const int y = isHorizontal ? k : i;
            uint8_t* texel =
                &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            texel[0] = ToByte(color.r);
            texel[1] = ToByte(color.g);
            texel[2] = ToByte(color.b);
            texel[3] = ToByte(color.a);
        }
    }
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

} // namespace Engine::Helpers
