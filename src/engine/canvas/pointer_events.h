#pragma once

#include "engine/math/vectors.h"

namespace Engine::Ui {

class Graphic;

/// One finger on the interface. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event of this finger.
    Vec2 delta;
    /// The graphic that the finger is over now, or null.
    Graphic* hit = nullptr;
};

/// A component takes pointer events by deriving from these. An event goes to the first entity, from
/// the topmost raycast target under the finger upward, with a component that takes it.
class PointerDownHandler {
public:
    virtual void PointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// To what took the press, when the finger lifts, leaves for a drag or is cancelled.
class PointerUpHandler {
public:
    virtual void PointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// A press and a release over the same taker, with no drag between.
class PointerClickHandler {
public:
    virtual void PointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// A finger that moves further than the drag threshold from where it went down.
class DragHandler {
public:
    virtual void BeginDrag(const PointerEvent& event) = 0;
    virtual void Drag(const PointerEvent& event) = 0;
    virtual void EndDrag(const PointerEvent& event) = 0;

protected:
    ~DragHandler() = default;
};

} // namespace Engine::Ui
