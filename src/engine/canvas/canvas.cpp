/*
 * Lists the running canvases and fits root canvases to the screen. A root's size is the screen
 * divided by its scale factor, which the entity's local scale multiplies back to pixels; a nested
 * canvas only has its rectangle refreshed. The screen size is read when FitScreen runs, so a new
 * size takes effect at the next call.
 */
#include "engine/canvas/canvas.h"

#include "engine/core/device.h"
#include "engine/core/per_run.h"
#include "engine/scene/entity.h"

#include <algorithm>

namespace Engine::Ui {
namespace {

// Shared by all runs, so serials go on counting from one run to the next.
long nextSerial = 0;

struct RunningCanvases {
    std::vector<Canvas*> canvases;
};

} // namespace

Canvas::Canvas(Entity& entity) : Component(entity), _serial(++nextSerial)
{
    // Comes before FitScreen, which does nothing for an entity without a RectTransform.
    RectOf(entity);
    FitScreen();
}

const std::vector<Canvas*>& Canvas::Running()
{
    return PerRun<RunningCanvases>().canvases;
}

void Canvas::Activated()
{
    PerRun<RunningCanvases>().canvases.push_back(this);
}

void Canvas::Deactivated()
{
    std::erase(PerRun<RunningCanvases>().canvases, this);
}

bool Canvas::IsRoot() const
{
    for (const Entity* above = GetEntity().Parent(); above; above = above->Parent())
        if (above->Get<Canvas>())
            return false;
    return true;
}

const Canvas& Canvas::RootCanvas() const
{
    const Canvas* root = this;
    for (const Entity* above = GetEntity().Parent(); above; above = above->Parent())
        if (const Canvas* canvas = above->Get<Canvas>())
            root = canvas;
    return *root;
}

void Canvas::FitScreen()
{
    RectTransform* rect = GetEntity().Get<RectTransform>();
    if (!rect || !IsRoot()) {
        if (rect)
            rect->Refresh();
        return;
    }
    const Vec2 screen = Device::Get().screenSize;
    _scaleFactor = CanvasScaleFor(screen, _referenceSize);
    rect->_size = screen / _scaleFactor;
    rect->_pivot = {0.5f, 0.5f};
    Entity& entity = GetEntity();
    const Vec3 position(screen * 0.5f, 0);
    const Vec3 scale(_scaleFactor, _scaleFactor, 1);
    if (entity.LocalPosition() != position || entity.LocalScale() != scale)
        entity.SetLocalPose(position, Quat(), scale);
    rect->RefreshChildren();
}

void Canvas::SetReferenceSize(Vec2 size)
{
    _referenceSize = size;
    FitScreen();
}

float CanvasScaleFor(Vec2 screenSize, Vec2 referenceSize)
{
    // The smaller ratio lets the whole reference fit: 1920×1080 over 800×600 gives 2.4 and 1.8, so
    // 1.8, and a canvas about 1067×600.
    const float scale = std::min(screenSize.x / referenceSize.x, screenSize.y / referenceSize.y);
    return scale > 0 ? scale : 1;
}

Rect FromTopLeft(Rect screenRect, Vec2 screenSize)
{
    // On a screen 100 high, a rect from y 10 to 30 gets its min y at 70.
    return {{screenRect.min.x, screenSize.y - screenRect.Max().y}, screenRect.size};
}

} // namespace Engine::Ui
