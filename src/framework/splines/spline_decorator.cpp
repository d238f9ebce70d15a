/*
 * Spreads copies of a template along a spline at even steps of t. Redraw first brings the number
 * of copies to `_frequency`, reusing live ones, then places each one.
 */
#include "framework/splines/spline_decorator.h"

namespace Corvix::Splines::Components {

void SplineDecorator::Created()
{
    if (!_realtimeMode)
        Redraw();
}

void SplineDecorator::Redraw()
{
    if (_frequency < 1 || !_template)
        return;
    // Copies destroyed elsewhere are dropped first, so that the count is right and the dereference
    // below finds a live entity.
    std::erase_if(_items, [](const Engine::Weak<Engine::Entity>& item) { return !item; });
    while (static_cast<int>(_items.size()) < _frequency) {
        Engine::Entity& item = _template.Instantiate(&GetEntity());
        item.SetTag(UnselectableTag);
        _items.emplace_back(&item);
    }
    while (static_cast<int>(_items.size()) > _frequency) {
        _items.back()->Destroy();
        _items.pop_back();
    }

    // On a loop t = 1 is the start again, so 4 items take steps of 1/4; an open spline uses 1/3 to
    // reach both ends.
    const int steps = _spline.Loop() ? _frequency : _frequency - 1;
    const float step = steps > 0 ? 1.0f / static_cast<float>(steps) : 0.0f;
    for (size_t i = 0; i < _items.size(); ++i) {
        const float t = static_cast<float>(i) * step;
        const Engine::Vec3 position = _spline.GetPoint(t);
        Engine::Entity& item = *_items[i];
        item.SetLocalPosition(GetEntity().WorldToLocal(position));
        if (_lookForward)
            item.LookAt(position + _spline.GetDirection(t));
    }
}

void SplineDecorator::Clear()
{
    // Collected beforehand so that no child is destroyed during the walk over Children.
    std::vector<Engine::Entity*> children;
    for (const auto& child : GetEntity().Children())
        children.push_back(child.get());
    for (Engine::Entity* child : children)
        child->DestroyNow();
    _items.clear();
}

} // namespace Corvix::Splines::Components
