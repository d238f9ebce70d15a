#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/entity.h"

namespace Game::Views::Canvas {

struct FeedbackViewParts {
    Engine::Ui::Image& _emoji;
    Engine::Ui::Text& _text;
};

/// An emoji and "+1" or "-1" over the hero as it grows or shrinks. The game scene does not use it.
class FeedbackView : public Engine::WithParts<FeedbackViewParts> {
public:
    using WithParts::WithParts;

    void Show(bool isGrowth)
    {
        _text.SetText(isGrowth ? "+1" : "-1");
        GetEntity().SetActive(true);
    }
};

} // namespace Game::Views::Canvas
