/*
 * Drives the canvases through a frame in two separate steps. HandlePointers turns touches into
 * press, drag and click events, finding the graphic under a finger with Raycast. LayOutAndDraw
 * sizes and places the rectangles and then refills the draw list. Both Raycast and drawing go
 * through VisitDrawn, so what is hit and what is seen agree on order, masks and groups. The state
 * of the fingers and the draw list are kept for the run through PerRun.
 */
#include "engine/canvas/canvas_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/rect_mask.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/scene/entity.h"

#include <algorithm>
#include <map>

namespace Engine::Ui {
namespace {

struct Frame {
    CanvasDrawList list;
};

// Rectangles that don't meet give a size of 0, not a negative one: for 0..100 and 150..200, low is
// 150 and high is raised from 100 to 150.
Rect Intersect(Rect a, Rect b)
{
    const Vec2 low = glm::max(a.min, b.min);
    const Vec2 high = glm::max(low, glm::min(a.Max(), b.Max()));
    return {low, high - low};
}

bool StartsDrawGroup(const Canvas& canvas)
{
    return canvas.IsRunning() && (canvas.IsRoot() || canvas.OverridesSorting());
}

/// The canvases that draw apart from their parents, lowest sorting order first.
std::vector<Canvas*> DrawGroups()
{
    std::vector<Canvas*> groups;
    for (Canvas* canvas : Canvas::Running())
        if (StartsDrawGroup(*canvas))
            groups.push_back(canvas);
    // The sort isn't stable, so the serial is what keeps canvases of equal order from changing
    // places between frames.
    std::ranges::sort(groups, [](const Canvas* a, const Canvas* b) {
        return a->SortingOrder() != b->SortingOrder() ? a->SortingOrder() < b->SortingOrder()
                                                      : a->Serial() < b->Serial();
    });
    return groups;
}

// Visits an entity's graphics and then its children, depth first. Alpha, blocks and clip are
// passed by value, so what one branch changes doesn't reach its siblings.
void Walk(Entity& entity, float alpha, bool blocks, Rect clip,
          const std::function<void(const CanvasSystem::Drawn&)>& visit)
{
    if (!entity.IsActiveInHierarchy())
        return;
    // Groups are read in a loop of their own before the graphics, so a group also acts on graphics
    // that come before it among the components.
    for (const auto& component : entity.Components()) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->IsOn()) {
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
            blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
        }
    }
    for (const auto& component : entity.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsRunning())
            visit({*graphic, alpha, clip, blocks});
    // The clip narrows after the entity's own graphics were visited, so a mask cuts its children
    // but not its own picture.
    if (const RectMask* mask = entity.Get<RectMask>(); mask && mask->IsOn())
        if (const RectTransform* rect = entity.Get<RectTransform>())
            clip = Intersect(clip, rect->ScreenRect());
    for (size_t i = 0; i < entity.Children().size(); ++i) {
        Entity& child = *entity.Children()[i];
        // DrawGroups lists this canvas separately; walking into it here would draw it twice. A
        // canvas that isn't running doesn't start a group, and is walked as part of its parent.
        if (const Canvas* canvas = child.Get<Canvas>(); canvas && StartsDrawGroup(*canvas))
            continue;
        Walk(child, alpha, blocks, clip, visit);
    }
}

// One of two passes. With sizes, children come before the fitter of their parent, which can then
// measure sizes that are settled. Without, a group arranges its children before they arrange
// theirs, because those depend on the rectangles just given. The sizes pass has to run first.
void LayOut(Entity& entity, bool sizes)
{
    if (!entity.IsActiveInHierarchy())
        return;
    if (!sizes)
        if (LayoutGroup* group = entity.Get<LayoutGroup>(); group && group->IsOn())
            group->Arrange();
    for (size_t i = 0; i < entity.Children().size(); ++i)
        LayOut(*entity.Children()[i], sizes);
    if (sizes)
        if (ContentSizeFitter* fitter = entity.Get<ContentSizeFitter>(); fitter && fitter->IsOn())
            fitter->Fit();
}

// Pointers

/// The first entity, from the hit graphic upward, with a running component that takes the event.
template <class Handler>
Entity* TakerAbove(Graphic* hit)
{
    for (Entity* at = hit ? &hit->GetEntity() : nullptr; at; at = at->Parent())
        for (const auto& component : at->Components())
            if (dynamic_cast<Handler*>(component.get()) && component->IsRunning())
                return at;
    return nullptr;
}

/// Gives the event to every running component of the entity that takes it, as long as it lives.
template <class Handler, class Call>
void SendTo(const Weak<Entity>& taker, Call call)
{
    // A handler may destroy the entity or change its components, so the weak reference and the
    // count are checked again at every step, and an index is used where an iterator could be left
    // dangling.
    for (size_t i = 0; taker && i < taker->Components().size(); ++i) {
        Component* component = taker->Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsRunning())
            Log::CatchErrors([&] { call(*handler); });
    }
}

// What one finger is doing between touching and lifting. The entities are held weakly, since they
// may be destroyed while the finger is down; events for them are then dropped.
struct Finger {
    PointerEvent event;
    Weak<Entity> press;
    Weak<Entity> click;
    Weak<Entity> drag;
    bool isDragging = false;
};

struct Pointers {
    std::map<int, Finger> fingers;
};

void Press(Finger& finger)
{
    Graphic* hit = finger.event.hit;
    Entity* down = TakerAbove<PointerDownHandler>(hit);
    finger.click = TakerAbove<PointerClickHandler>(hit);
    // With nobody to take the press, the click's taker stands in, so that it still hears of the
    // release.
    finger.press = down ? Weak<Entity>(down) : finger.click;
    finger.drag = TakerAbove<DragHandler>(hit);
    const PointerEvent& event = finger.event;
    SendTo<PointerDownHandler>(finger.press,
                               [&](PointerDownHandler& handler) { handler.PointerDown(event); });
}

void Release(Finger& finger, bool isCancelled)
{
    const PointerEvent& event = finger.event;
    SendTo<PointerUpHandler>(finger.press, [&](PointerUpHandler& handler) { handler.PointerUp(event); });
    // A click needs the finger to lift over something that leads up to the same taker as the press
    // did. Sliding off a button before lifting therefore cancels it, while moving between two
    // children of the button does not.
    if (!isCancelled && !finger.isDragging && finger.click &&
        TakerAbove<PointerClickHandler>(event.hit) == finger.click.Get())
        SendTo<PointerClickHandler>(finger.click,
                                    [&](PointerClickHandler& handler) { handler.PointerClick(event); });
    if (finger.isDragging)
        SendTo<DragHandler>(finger.drag, [&](DragHandler& handler) { handler.EndDrag(event); });
}

void Move(Finger& finger)
{
    if (!finger.drag)
        return;
    const PointerEvent& event = finger.event;
    if (!finger.isDragging) {
        // The threshold follows the screen: at 540×960 the scale is 0.5, so a drag begins after 10
        // pixels. It is measured from where the press began, so slow movement adds up.
        const float threshold = CanvasSystem::DragThreshold * CanvasScaleFor(Device::Get().screenSize);
        if (glm::distance(event.position, event.pressPosition) < threshold)
            return;
        finger.isDragging = true;
        // A press that a drag takes over ends without a click.
        if (finger.press.Get() != finger.drag.Get())
            SendTo<PointerUpHandler>(finger.press,
                                     [&](PointerUpHandler& handler) { handler.PointerUp(event); });
        // With both cleared, Release sends neither PointerUp nor a click after a drag, just
        // EndDrag.
        finger.press = {};
        finger.click = {};
        SendTo<DragHandler>(finger.drag, [&](DragHandler& handler) { handler.BeginDrag(event); });
    }
    SendTo<DragHandler>(finger.drag, [&](DragHandler& handler) { handler.Drag(event); });
}

} // namespace

const CanvasDrawList& CanvasDrawList::Current()
{
    return PerRun<Frame>().list;
}

void CanvasSystem::VisitDrawn(const std::function<void(const Drawn&)>& visit)
{
    const Rect screen{{0, 0}, Device::Get().screenSize};
    for (Canvas* canvas : DrawGroups()) {
        // A canvas that draws apart still fades with the groups above it.
        const Entity* parent = canvas->GetEntity().Parent();
        // The state starts at the parent because Walk applies the canvas's own groups; starting at
        // the canvas would count an alpha of 0.5 twice, as 0.25. Masks above aren't carried over:
        // the clip is the whole screen again.
        const GroupState state = canvas->IsRoot() || !parent ? GroupState{} : GroupStateOf(*parent);
        Walk(canvas->GetEntity(), state.alpha, state.blocksRaycasts, screen, visit);
    }
}

Graphic* CanvasSystem::Raycast(Vec2 point)
{
    Graphic* top = nullptr;
    VisitDrawn([&](const Drawn& drawn) {
        // Later graphics are drawn over earlier ones, so the last match is the topmost and the
        // visit has to run to the end. Whether a group is interactable plays no part here.
        if (drawn.blocksRaycasts && drawn.graphic.IsRaycastTarget() && drawn.clip.Contains(point) &&
            drawn.graphic.GetRect().ContainsScreenPoint(point))
            top = &drawn.graphic;
    });
    return top;
}

void CanvasSystem::HandlePointers()
{
    auto& fingers = PerRun<Pointers>().fingers;
    for (const Touch& touch : Input::Touches()) {
        Finger& finger = fingers[touch.finger];
        PointerEvent& event = finger.event;
        event.finger = touch.finger;
        event.delta = touch.position - event.position;
        event.position = touch.position;
        // A resting finger keeps its last hit, which saves a walk over all the canvases.
        if (touch.phase != TouchPhase::Stationary)
            event.hit = Raycast(touch.position);
        switch (touch.phase) {
        case TouchPhase::Began:
            // Starts the finger afresh, dropping any takers left from before. The delta is cleared
            // because it was measured from a position that isn't part of this touch.
            finger = {event};
            finger.event.delta = {};
            finger.event.pressPosition = touch.position;
            Press(finger);
            break;
        case TouchPhase::Moved: Move(finger); break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            Release(finger, touch.phase == TouchPhase::Canceled);
            fingers.erase(touch.finger);
            break;
        }
    }
}

void CanvasSystem::RebuildLayout(RectTransform& rect)
{
    rect.Refresh();
    LayOut(rect.GetEntity(), true);
    LayOut(rect.GetEntity(), false);
}

void CanvasSystem::LayOutAndDraw()
{
    const auto groups = DrawGroups();
    for (Canvas* canvas : groups) {
        // The root takes its size from the screen before the passes below it, which build on that
        // size.
        if (canvas->IsRoot())
            canvas->FitScreen();
        LayOut(canvas->GetEntity(), true);
        LayOut(canvas->GetEntity(), false);
    }

    CanvasDrawList& list = PerRun<Frame>().list;
    // Clearing keeps the vectors' memory, so a frame of similar size needs no new allocation.
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    list.screenSize = Device::Get().screenSize;
    Painter painter(list);
    VisitDrawn([&](const Drawn& drawn) {
        if (drawn.clip.size.x <= 0 || drawn.clip.size.y <= 0)
            return;
        painter.Begin(drawn.graphic.GetEntity().WorldMatrix(), drawn.alpha, drawn.clip);
        Log::CatchErrors([&] { drawn.graphic.Paint(painter); });
    });
    // A last batch that received no triangles is dropped, so the renderer isn't handed an empty
    // draw.
    if (!list.batches.empty() && list.batches.back().indexCount == 0)
        list.batches.pop_back();
}

} // namespace Engine::Ui
