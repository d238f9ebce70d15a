#pragma once

#include "engine/math/gradient.h"
#include "engine/render/texture.h"
#include "engine/storage/record.h"

#include <memory>

/// A colour gradient to bake into a texture, for the authoring tool: a strip 8 texels thick along the
/// gradient, or a square. The gradient runs left to right for the horizontal kinds, and bottom to top
/// for the vertical ones.
namespace Engine::Helpers {

class GradientTextureMaker {
public:
    static constexpr int SmallSideSize = 8;

    enum class Size {
        Size_16 = 0,
        Size_32 = 1,
        Size_64 = 2,
        Size_128 = 3,
        Size_256 = 4,
        Size_512 = 5,
        Size_1024 = 6
    };
    enum class Type { HorisontalLine = 0, VerticalLine = 1, HorisontalSquare = 2, VerticalSquare = 3 };

    Gradient _gradient;
    Size _size = Size::Size_16;
    Type _type = Type::HorisontalLine;

    RECORD_FIELDS(_gradient, _size, _type)

    /// Texels along the gradient: 16 for Size_16 and for any value that is not a size.
    static int GetSize(Size size);
    std::shared_ptr<Texture> Generate() const;
};

} // namespace Engine::Helpers
