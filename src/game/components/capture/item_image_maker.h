#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Components {

struct ItemImageMakerParts {
    /// Films the shown item; it draws to the screen until a capture borrows it.
    Engine::Camera& _camera;
    /// The items' templates, as the hats' low-poly makes.
    std::vector<std::shared_ptr<Engine::ObjectTemplate<Engine::Entity>>> _items;
};

/// A developer's tool that makes a picture of each item: it shows one item at a time under its own
/// entity; Left or A shows the previous one and Right or D the next, wrapping round, both on release;
/// Space draws the camera's view at the screen's size and writes it as a PNG named after the item, in
/// the data folder's Resources/HatsImages.
class ItemImageMaker : public Engine::WithParts<ItemImageMakerParts> {
public:
    using WithParts::WithParts;

    int CurrentIndex() const { return _currentIndex; }
    Engine::Entity* CurrentItem() const { return _currentItem.Get(); }
    /// Where the picture of the item named so goes.
    static std::string ImagePath(const std::string& name);
    /// Draws the current item into its file, which is written once the picture is back.
    void Capture();
    void Show(int index);

protected:
    void Started() override;
    void Update() override;

private:
    int _currentIndex = 0;
    Engine::Weak<Engine::Entity> _currentItem;
};

} // namespace Game::Components
