#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/text_picture.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace Engine {

/// A line of text on a card in the world, as a label on the road: centred on its entity, reading along
/// its +x with its +y up, and seen from the side its −z faces. The text is drawn to a picture of its own
/// when the text or the style has changed and the card is next drawn, so with no window it costs
/// nothing. It is drawn with the transparent items and casts no shadow.
///
///     auto& label = segment.AddChild("Multiplier", {0, 0.05f, 0}).Add<WorldText>();
///     label.text = "x1.2";
///     label.style.face = FontFace::Heading;
///     label.height = 1.5f;
class WorldText : public Component, public DrawSource {
public:
    using Component::Component;

    std::string text;
    TextStyle style;
    /// Of the card, in metres; its width follows the text.
    float height = 1;

    /// The text as drawn, made now if it is out of date.
    const Texture& Picture() const;
    /// Of the card, in metres.
    Vec2 Size() const;

    void Collect(const DrawView& view, DrawList& list) const override;

private:
    void Activated() override;
    void Deactivated() override;

    void Refresh() const;

    mutable std::shared_ptr<Texture> _picture;
    mutable MaterialProperties _properties;
    mutable std::string _drawnText;
    mutable TextStyle _drawnStyle;
};

} // namespace Engine
