/*
 * Moves a content rectangle along one axis, by the pointer during a drag and by Update afterwards.
 * Drag places the content and smooths a velocity from its steps; EndDrag then leaves that velocity
 * to Update or, when snapping, has ChoosePage store a target that Update approaches. `_isDragging`
 * and `_isSettling` decide who moves the content, and Update does nothing unless it is settling.
 * Positions are in canvas units, while pointer and rectangle distances are on the screen, so Scale
 * converts between them.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"

#include <cmath>

namespace Engine::Ui {

std::vector<RectTransform*> ScrollView::Pages() const
{
    std::vector<RectTransform*> pages;
    if (content)
        for (const auto& child : content->GetEntity().Children())
            if (child->IsActiveSelf())
                if (RectTransform* rect = child->Get<RectTransform>())
                    pages.push_back(rect);
    return pages;
}

int ScrollView::PageCount() const
{
    return static_cast<int>(Pages().size());
}

float ScrollView::Scale() const
{
    const Canvas* canvas = GetEntity().FindInParents<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

float ScrollView::Position() const
{
    return content ? content->AnchoredPosition()[axis] : 0;
}

void ScrollView::SetPosition(float position)
{
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = position;
    content->SetAnchoredPosition(anchored);
}

// Adds the gap between the two centres to the present position, so the result holds while the
// content moves. At position -100 and scale 1.5, a page centred 300 to the right of the viewport's
// centre gives -100 - 200 = -300.
float ScrollView::PagePosition(int page) const
{
    const auto pages = Pages();
    if (!viewport || pages.empty())
        return Position();
    const RectTransform& target = *pages[Clamp<size_t>(page, 0, pages.size() - 1)];
    const float gap = viewport->ScreenRect().Center()[axis] - target.ScreenRect().Center()[axis];
    return Position() + gap / Scale();
}

// Shifts a copy of the content's rectangle, so a position can be tried without moving anything. At
// scale 1, with a view from 0 to 400, content from 50 to 1050 gives 50 and content from -700 to
// 300 gives -100; subtracting the result closes the gap.
float ScrollView::Overshoot(float position) const
{
    if (!viewport || !content)
        return 0;
    const float shift = (position - Position()) * Scale();
    const Rect view = viewport->ScreenRect();
    Rect inner = content->ScreenRect();
    inner.min[axis] += shift;
    const float low = inner.min[axis] - view.min[axis];
    const float high = inner.Max()[axis] - view.Max()[axis];
    if (inner.size[axis] <= view.size[axis])
        return low / Scale(); // a short content rests at the start
    return (low > 0 ? low : high < 0 ? high : 0) / Scale();
}

void ScrollView::ChoosePage(int page)
{
    const int count = PageCount();
    page = count == 0 ? 0 : Clamp(page, 0, count - 1);
    _target = PagePosition(page);
    _isSettling = true;
    // `_page` is already the new page when listeners run, and choosing the same page again raises
    // nothing.
    if (std::exchange(_page, page) != page)
        PageChanged.Invoke(page);
}

void ScrollView::GoToPage(int page, bool immediate)
{
    if (!content)
        return;
    ChoosePage(page);
    if (immediate) {
        SetPosition(_target);
        _isSettling = false;
    }
}

void ScrollView::BeginDrag(const PointerEvent& event)
{
    if (!content)
        return;
    _isDragging = true;
    _isSettling = false;
    _velocity = 0;
    _dragStart = Position();
    _pointerStart = event.position[axis];
    _pressPage = _page;
}

void ScrollView::Drag(const PointerEvent& event)
{
    if (!_isDragging)
        return;
    // Measured from the start of the drag, so the halving below does not compound from event to
    // event. If 60 units are wanted and 40 of them lie beyond the end, the content moves 40.
    float wanted = _dragStart + (event.position[axis] - _pointerStart) / Scale();
    // Beyond the ends the content follows at half the pace.
    wanted -= Overshoot(wanted) * 0.5f;
    const float step = wanted - Position();
    const float seconds = Time::UnscaledDeltaTime();
    if (seconds > 0)
        _velocity = LerpUnclamped(_velocity, step / seconds, 0.5f);
    SetPosition(wanted);
}

void ScrollView::EndDrag(const PointerEvent&)
{
    if (!_isDragging)
        return;
    _isDragging = false;
    if (!snapsToPages) {
        _isSettling = true;
        return;
    }
    // The nearest page, or the next one in the direction of a flick.
    const int count = PageCount();
    int nearest = 0;
    // On a tie the earlier page stays; without pages the loop is skipped.
    for (int page = 1; page < count; ++page)
        if (std::abs(PagePosition(page) - Position()) < std::abs(PagePosition(nearest) - Position()))
            nearest = page;
    if (std::abs(_velocity) > flickSpeed) {
        // Content moving toward lower positions brings later pages in.
        const bool laterIsLower = PagePosition(count - 1) < PagePosition(0);
        const int direction = (laterIsLower ? _velocity < 0 : _velocity > 0) ? 1 : -1;
        // Counts from the page at the press. Pressed on 2, a forward flick gives 3, but 4 if the
        // drag already came nearest to 4. ChoosePage clamps a step past either end.
        const int next = _pressPage + direction;
        nearest = direction > 0 ? std::max(nearest, next) : std::min(nearest, next);
    }
    ChoosePage(nearest);
}

void ScrollView::Update()
{
    if (!content || _isDragging || !_isSettling)
        return;
    const float seconds = Time::UnscaledDeltaTime();
    // The share of the distance left after this frame. Being exponential, two frames of 0.01 s
    // leave as much as one of 0.02 s.
    const float keep = settleTime > 0 ? std::exp(-seconds / settleTime) : 0;
    float position = Position();
    if (snapsToPages) {
        position = _target + (position - _target) * keep;
        if (std::abs(position - _target) < 0.5f) {
            position = _target;
            _isSettling = false;
        }
    } else {
        position += _velocity * seconds;
        _velocity *= std::pow(decelerationRate, seconds);
        const float over = Overshoot(position);
        // Past an end the glide stops and the content eases back, closing the last half unit at
        // once.
        if (over != 0) {
            position -= over * (1 - keep);
            _velocity = 0;
            if (std::abs(Overshoot(position)) < 0.5f)
                position -= Overshoot(position);
        }
        if (std::abs(_velocity) < 1 && Overshoot(position) == 0)
            _isSettling = false;
    }
    SetPosition(position);
}

} // namespace Engine::Ui
