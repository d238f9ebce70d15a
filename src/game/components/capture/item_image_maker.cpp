/*
 * Keeps at most one instance of the item templates on show and photographs it on request. Started
 * shows the first item, and Update turns keys into calls of Show and Capture. Capture points the
 * camera at a texture and asks for its pixels; the callback that receives them gives the camera
 * back to the screen and writes the file.
 */
#include "game/components/capture/item_image_maker.h"

#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_capture.h"

namespace Game::Components {

using namespace Engine;

namespace {

/// The name of an instance without the mark that a copy of a template may carry.
std::string ItemName(const Entity& item)
{
    std::string name = item.Name();
    // The mark with the space goes first: "Hat (Clone)" becomes "Hat", where the shorter mark
    // would leave a space at the end of the file's name.
    for (const std::string mark : {" (Clone)", "(Clone)"})
        if (name.ends_with(mark))
            name.erase(name.size() - mark.size());
    return name;
}

} // namespace

std::string ItemImageMaker::ImagePath(const std::string& name)
{
    return Device::Get().dataFolder + "/Resources/HatsImages/" + name + ".png";
}

void ItemImageMaker::Started()
{
    Show(0);
}

void ItemImageMaker::Update()
{
    const int count = static_cast<int>(_items.size());
    if (count == 0)
        return;
    // With three items, left from index 0 shows 2, and right from 2 shows 0.
    if (Input::WentUp(Key::LeftArrow) || Input::WentUp(Key('a')))
        Show(_currentIndex == 0 ? count - 1 : _currentIndex - 1);
    else if (Input::WentUp(Key::RightArrow) || Input::WentUp(Key('d')))
        Show(_currentIndex == count - 1 ? 0 : _currentIndex + 1);
    if (Input::WentDown(Key::Space))
        Capture();
}

void ItemImageMaker::Show(int index)
{
    // The old item goes at once, so that it does not stand in the view together with the new one.
    if (Entity* current = _currentItem.Get())
        current->DestroyNow();
    _currentItem = {};
    // An index out of range leaves nothing on show, while _currentIndex keeps its last value; an
    // empty list ends here too.
    if (index < 0 || index >= static_cast<int>(_items.size()))
        return;
    _currentIndex = index;
    Log::Info("Item {} instantiated.", index);
    _currentItem = &_items[index]->Instantiate(&GetEntity());
}

void ItemImageMaker::Capture()
{
    const Entity* item = _currentItem.Get();
    if (!item)
        return;
    // Taken now, because another item may be on show when the callback runs.
    const std::string name = ItemName(*item);
    const Vec2 screen = Device::Get().screenSize;
    auto target = std::make_shared<RenderTexture>(static_cast<int>(screen.x), static_cast<int>(screen.y), 4);
    _camera.targetTexture = target;
    // Held weakly, as the camera may be gone when the picture comes. The callback also compares
    // textures, so that an earlier picture does not take the camera away from a later capture.
    Weak<Camera> camera(&_camera);
    // The camera holds the texture until the picture is back; a second capture before then replaces it.
    target->ReadPixels(
        [camera, texture = std::weak_ptr<RenderTexture>(target), name](const Texture& picture) {
            // The camera draws to the screen again.
            if (Camera* filming = camera.Get(); filming && filming->targetTexture == texture.lock())
                filming->targetTexture = nullptr;
            Log::CatchErrors([&] {
                ScreenCapture::WritePng(picture, ImagePath(name));
                Log::Info("<color=yellow>{}.png created.</color>", name);
            });
        });
}

} // namespace Game::Components
