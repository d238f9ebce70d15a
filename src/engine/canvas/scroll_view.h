#pragma once

#include "engine/canvas/pointer_events.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/signal.h"

#include <vector>

namespace Engine::Ui {

/// A content rectangle dragged within a viewport (which a RectMask usually clips), along x or y. Let
/// go, it glides and settles back within the viewport; a view that snaps to pages settles instead
/// with one of the content's active children centred: the nearest, or the next one in the direction
/// of a quick flick. Motion runs on unscaled time, so it works while the game stands still.
///
///     auto& shop = pages.Add<ScrollView>();
///     shop.viewport = &RectOf(pages);
///     shop.content = &RectOf(strip);
///     shop.snapsToPages = true;
///     shop.PageChanged.AddListener(this, &ShopView::ShowIndicator);
class ScrollView : public Component, public DragHandler {
public:
    using Component::Component;

    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    /// 0 scrolls along x, 1 along y.
    int axis = 0;
    bool snapsToPages = false;
    /// Canvas units per second; a faster release turns the page.
    float flickSpeed = 800;
    /// Seconds for the glide to cover most of the way.
    float settleTime = 0.12f;
    /// How much of the velocity remains after one second of gliding.
    float decelerationRate = 0.135f;

    Signal<int> PageChanged;

    int PageCount() const;
    /// The page it shows or is settling on.
    int CurrentPage() const { return _page; }
    void GoToPage(int page, bool immediate = false);
    bool IsSettling() const { return _isSettling; }

    void BeginDrag(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void EndDrag(const PointerEvent& event) override;

protected:
    void Update() override;

private:
    std::vector<RectTransform*> Pages() const;
    /// The content position, on the scroll axis, that centres the page.
    float PagePosition(int page) const;
    float Position() const;
    void SetPosition(float position);
    /// How far the content lies beyond its bounds; 0 within them.
    float Overshoot(float position) const;
    float Scale() const;
    void ChoosePage(int page);

    bool _isDragging = false;
    bool _isSettling = false;
    float _velocity = 0;
    float _dragStart = 0;
    float _pointerStart = 0;
    float _target = 0;
    int _page = 0;
    int _pressPage = 0;
};

} // namespace Engine::Ui
