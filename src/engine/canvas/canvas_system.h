#pragma once

#include "engine/canvas/canvas_draw_list.h"
#include "engine/canvas/pointer_events.h"

#include <functional>

namespace Engine::Ui {

class RectTransform;

/// What the Application asks of all canvases each frame: pointer events after input, and layout and
/// the draw list at the end of the frame.
namespace CanvasSystem {

/// The distance in pixels of the reference screen that a finger moves before a press becomes a drag.
constexpr float DragThreshold = 20;

void HandlePointers();
void LayOutAndDraw();

/// The topmost graphic under the point that takes pointers, or null: the one that a press there
/// reaches first.
Graphic* Raycast(Vec2 screenPoint);

/// Lays out a rectangle and everything below it now, as the end of the frame would.
void RebuildLayout(RectTransform& rect);

/// Every graphic that would be drawn, in drawing order, with what the groups and masks above it
/// allow.
struct Drawn {
    Graphic& graphic;
    float alpha;
    Rect clip;
    bool blocksRaycasts;
};
void VisitDrawn(const std::function<void(const Drawn&)>& visit);

} // namespace CanvasSystem
} // namespace Engine::Ui
